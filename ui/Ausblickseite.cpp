#include "ui/Ausblickseite.h"

#include "ui_Ausblickseite.h"

#include "engine/Feldpruefung.h"
#include "teile/FokusSperre.h"
#include "teile/Meldung.h"
#include "teile/Zahltexte.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

void SetzeText(QLineEdit* feld, const QString& text)
{
    if (feld->text() != text)
        feld->setText(text);
}

} // namespace

Ausblickseite::Ausblickseite(QWidget* eltern) : QWidget(eltern), m_ui(std::make_unique<Ui::Ausblickseite>())
{
    m_ui->setupUi(this);
    // A value label keeps the designed box as its least width and grows to
    // the left for a longer text.
    for (Wertfeld* wert : findChildren<Wertfeld*>())
        wert->setEntwurf(wert->x(), wert->y(), wert->width(), wert->height());
    m_ui->LabelHinweis->hide();

    for (QLineEdit* feld : {m_ui->Anschlusszinsfeld, m_ui->Anschlusstilgungsfeld})
        feld->installEventFilter(this);
    connect(m_ui->VergleichKnopf, &QPushButton::clicked, this, &Ausblickseite::vergleichGewuenscht);
}

Ausblickseite::~Ausblickseite() = default;

Anschlussvorgaben Ausblickseite::vorgaben() const
{
    return AnschlussvorgabenAus(m_ui->Anschlusszinsfeld->text().toStdString(),
                                m_ui->Anschlusstilgungsfeld->text().toStdString());
}

QString Ausblickseite::anschlusszinsText() const
{
    return m_ui->Anschlusszinsfeld->text();
}

QString Ausblickseite::anschlusstilgungText() const
{
    return m_ui->Anschlusstilgungsfeld->text();
}

void Ausblickseite::setzeTexte(const QString& anschlusszins, const QString& anschlusstilgung)
{
    m_ui->Anschlusszinsfeld->setText(anschlusszins);
    m_ui->Anschlusstilgungsfeld->setText(anschlusstilgung);
}

bool Ausblickseite::eingabeAbschliessen()
{
    for (QLineEdit* feld : {m_ui->Anschlusszinsfeld, m_ui->Anschlusstilgungsfeld}) {
        if (!feld->hasFocus())
            continue;
        const Feld art = feld == m_ui->Anschlusszinsfeld ? Feld::Anschlusszins : Feld::AnschlussTilgung;
        const bool angenommen = FeldVerlassen(art, feld->text().toStdString(), Zinsbezug{}).angenommen;
        feldVerlassen(feld, Qt::OtherFocusReason);
        return angenommen;
    }
    return true;
}

void Ausblickseite::zeigen(const TBerechnung& b)
{
    const Ausblick ausblick = AusblickBerechnen(b, vorgaben());
    const Ausblicktexte t = AusblicktexteBerechnen(ausblick);

    // The empty follow-up rate stands for the nominal rate, shown greyed.
    m_ui->Anschlusszinsfeld->setPlaceholderText(
        ausblick.Art != Ausblicksart::Leer ? TextWennPositiv(Zahltext(b.Nominalzins, u" %"_s)) : QString());

    const std::initializer_list<std::pair<Wertfeld*, const std::string*>> werte = {
        {m_ui->WertAuszahlungsbetrag, &t.Auszahlungsbetrag},
        {m_ui->WertDisagio, &t.Disagio},
        {m_ui->WertEffektiverJahreszins, &t.EffektiverJahreszins},
        {m_ui->WertAnschlussrate, &t.Anschlussrate},
        {m_ui->WertSchuldenfreiIm, &t.SchuldenfreiIm},
        {m_ui->WertGesamtlaufzeit, &t.Gesamtlaufzeit},
        {m_ui->WertLetzteRate, &t.LetzteRate},
        {m_ui->WertZinsenNachZinsbindung, &t.ZinsenNachZinsbindung},
        {m_ui->WertZinsenInsgesamt, &t.ZinsenInsgesamt},
    };
    for (const auto& [wert, text] : werte) {
        const QString neu = Text(*text);
        if (wert->text() != neu)
            wert->setText(neu);
        // A reader speaks the caption with its value; an empty value says nothing.
        const auto* beschriftung = findChild<QLabel*>(u"Label"_s + wert->objectName().mid(4));
        const QString name = neu.isEmpty() || !beschriftung ? QString() : beschriftung->text() + u' ' + neu;
        if (wert->accessibleName() != name)
            wert->setAccessibleName(name);
    }

    // The sentence takes the place of the payoff figures.
    const QString hinweis = Text(t.Hinweis);
    const bool mitHinweis = !hinweis.isEmpty();
    m_ui->LabelHinweis->setText(hinweis);
    m_ui->LabelHinweis->setVisible(mitHinweis);
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->LabelSchuldenfreiIm, m_ui->WertSchuldenfreiIm, m_ui->LabelGesamtlaufzeit,
             m_ui->WertGesamtlaufzeit, m_ui->LabelLetzteRate, m_ui->WertLetzteRate, m_ui->LinieAnschluss3,
             m_ui->LabelZinsenNachZinsbindung, m_ui->WertZinsenNachZinsbindung, m_ui->LabelZinsenInsgesamt,
             m_ui->WertZinsenInsgesamt})
        w->setVisible(!mitHinweis);
}

bool Ausblickseite::eventFilter(QObject* watched, QEvent* event)
{
    auto* feld = qobject_cast<QLineEdit*>(watched);
    if (!feld)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (IstFeldwechsel(static_cast<QFocusEvent*>(event)->reason()) && !m_pruefungLaeuft)
            feldBetreten(feld);
        break;
    case QEvent::FocusOut:
        if (IstFeldwechsel(static_cast<QFocusEvent*>(event)->reason())) {
            // The field's own handling first (it drops its selection), then
            // the check, whose rejection selects the text again.
            feld->event(event);
            feldVerlassen(feld, static_cast<QFocusEvent*>(event)->reason());
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // Enter moves on, as in the group "Vorgaben".
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            focusNextPrevChild(true);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Ausblickseite::feldBetreten(QLineEdit* feld)
{
    const Feld art = feld == m_ui->Anschlusszinsfeld ? Feld::Anschlusszins : Feld::AnschlussTilgung;
    if (const std::optional<std::string> text = TextBeimBetreten(art, feld->text().toStdString()))
        SetzeText(feld, Text(*text));
    feld->selectAll();
}

void Ausblickseite::feldVerlassen(QLineEdit* feld, Qt::FocusReason grund)
{
    if (m_pruefungLaeuft)
        return;
    const Feld art = feld == m_ui->Anschlusszinsfeld ? Feld::Anschlusszins : Feld::AnschlussTilgung;
    const Feldurteil urteil = FeldVerlassen(art, feld->text().toStdString(), Zinsbezug{});
    // A value that reads as 0 is no value: the field shows its hint again.
    SetzeText(feld, urteil.angenommen && Zahl(Text(urteil.text)) == 0.0 ? QString() : Text(urteil.text));
    if (urteil.angenommen)
        emit vorgabenGeaendert();
    else
        zurueckweisen(feld, Text(urteil.meldung), grund);
}

void Ausblickseite::zurueckweisen(QLineEdit* feld, const QString& meldung, Qt::FocusReason grund)
{
    m_pruefungLaeuft = true;
    auto* sperre = new FokusSperre(window(), feld);
    ZeigeMeldung(feld, meldung);
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
    if (!window()->isActiveWindow())
        window()->activateWindow();
    m_pruefungLaeuft = false;
    if (grund == Qt::MouseFocusReason)
        sperre->klickVerwerfen();
    else
        delete sperre;
}
