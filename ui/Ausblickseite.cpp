#include "ui/Ausblickseite.h"

#include "teile/Feldtext.h"
#include "ui_Ausblickseite.h"

#include "engine/Feldpruefung.h"
#include "teile/Feldablehnung.h"
#include "teile/FokusSperre.h"
#include "teile/Zahltexte.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <initializer_list>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

Ausblickseite::Ausblickseite(QWidget* eltern) : QWidget(eltern), m_ui(std::make_unique<Ui::Ausblickseite>())
{
    m_ui->setupUi(this);
    // A value label keeps the designed box as its least width and grows to
    // the left for a longer text.
    for (Wertfeld* wert : findChildren<Wertfeld*>())
        wert->setEntwurf(wert->x(), wert->y(), wert->width(), wert->height());
    m_ui->LabelHinweis->hide();
    m_ui->LabelAnschlusshinweis->hide();

    const Ui::Ausblickseite& u = *m_ui;
    m_bloecke = {
        {{u.LabelAuszahlungsbetrag, u.WertAuszahlungsbetrag, &Ausblicktexte::Auszahlungsbetrag},
         {u.LabelDisagio, u.WertDisagio, &Ausblicktexte::Disagio},
         {u.LabelEffektiverJahreszins, u.WertEffektiverJahreszins, &Ausblicktexte::EffektiverJahreszins}},
        {{u.LabelAnschlussrate, u.WertAnschlussrate, &Ausblicktexte::Anschlussrate},
         {u.LabelSchuldenfreiIm, u.WertSchuldenfreiIm, &Ausblicktexte::SchuldenfreiIm},
         {u.LabelGesamtlaufzeit, u.WertGesamtlaufzeit, &Ausblicktexte::Gesamtlaufzeit},
         {u.LabelLetzteRate, u.WertLetzteRate, &Ausblicktexte::LetzteRate}},
        {{u.LabelZinsenNachZinsbindung, u.WertZinsenNachZinsbindung, &Ausblicktexte::ZinsenNachZinsbindung},
         {u.LabelZinsenInsgesamt, u.WertZinsenInsgesamt, &Ausblicktexte::ZinsenInsgesamt}},
    };
    for (auto& block : m_bloecke)
        for (Zeile& zeile : block)
            zeile.oben = zeile.wert->y();

    for (QLineEdit* feld : {m_ui->Anschlusszinsfeld, m_ui->Anschlusstilgungsfeld})
        feld->installEventFilter(this);
    connect(m_ui->VergleichKnopf, &QPushButton::clicked, this, &Ausblickseite::vergleichGewuenscht);
    connect(m_ui->PlanKnopf, &QPushButton::clicked, this, &Ausblickseite::planGewuenscht);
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

void Ausblickseite::zeigen(const TBerechnung& b)
{
    const Ausblick ausblick = AusblickBerechnen(b, vorgaben());
    const Ausblicktexte t = AusblicktexteBerechnen(ausblick);

    // The empty follow-up rate stands for the nominal rate, shown greyed.
    m_ui->Anschlusszinsfeld->setPlaceholderText(
        ausblick.Art != Ausblicksart::Leer ? TextWennPositiv(Zahltext(b.Nominalzins, u" %"_s)) : QString());

    // No follow-up: the sentence in place of its inputs.
    const QString anschlusshinweis = Text(t.Anschlusshinweis);
    const bool mitAnschluss = anschlusshinweis.isEmpty();
    m_ui->LabelAnschlusshinweis->setText(anschlusshinweis);
    m_ui->LabelAnschlusshinweis->setVisible(!mitAnschluss);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_ui->LabelAnschlusszins, m_ui->Anschlusszinsfeld,
                                         m_ui->LabelAnschlusstilgung, m_ui->Anschlusstilgungsfeld})
        w->setVisible(mitAnschluss);

    for (const auto& block : m_bloecke) {
        std::size_t platz = 0;
        for (const Zeile& zeile : block) {
            const std::string& text = t.*zeile.text;
            const QString neu = Text(text);
            if (zeile.wert->text() != neu)
                zeile.wert->setText(neu);
            // A reader speaks the caption with its value; an empty value says nothing.
            const QString name = neu.isEmpty() ? QString() : zeile.beschriftung->text() + u' ' + neu;
            if (zeile.wert->accessibleName() != name)
                zeile.wert->setAccessibleName(name);
            const bool gezeigt = AusblickzeileGezeigt(t, text);
            if (gezeigt) {
                const int oben = block[platz++].oben;
                zeile.beschriftung->move(zeile.beschriftung->x(), oben);
                zeile.wert->move(zeile.wert->x(), oben);
            }
            zeile.beschriftung->setVisible(gezeigt);
            zeile.wert->setVisible(gezeigt);
        }
        // The rule above the totals goes with them.
        if (&block == &m_bloecke.back())
            m_ui->LinieAnschluss3->setVisible(platz > 0);
    }

    // The sentence takes the place of the payoff figures.
    const QString hinweis = Text(t.Hinweis);
    m_ui->LabelHinweis->setText(hinweis);
    m_ui->LabelHinweis->setVisible(!hinweis.isEmpty());
}

bool Ausblickseite::eventFilter(QObject* watched, QEvent* event)
{
    auto* feld = qobject_cast<QLineEdit*>(watched);
    if (!feld)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (IstFeldwechsel(static_cast<QFocusEvent*>(event)->reason()) && !FeldAblehnungLaeuft())
            feldBetreten(feld);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        // A field hidden for want of a follow-up holds nothing to check.
        if (IstFeldwechsel(grund) && !FeldAblehnungLaeuft() && !feld->isHidden()) {
            // The field's own handling first (it drops its selection), then
            // the check, whose rejection selects the text again.
            feld->event(event);
            feldVerlassen(feld, grund);
            return true;
        }
        break;
    }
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

bool Ausblickseite::eingabeAbschliessen()
{
    QWidget* fokus = focusWidget();
    auto* feld = fokus == m_ui->Anschlusszinsfeld || fokus == m_ui->Anschlusstilgungsfeld
                     ? static_cast<QLineEdit*>(fokus)
                     : nullptr;
    if (!feld || feld->isHidden())
        return true;
    if (!feldVerlassen(feld, Qt::OtherFocusReason))
        return false;
    // The focus stays in the field, ready to be typed over as when entered.
    feldBetreten(feld);
    return true;
}

bool Ausblickseite::feldVerlassen(QLineEdit* feld, Qt::FocusReason grund)
{
    const Feld art = feld == m_ui->Anschlusszinsfeld ? Feld::Anschlusszins : Feld::AnschlussTilgung;
    const Feldurteil urteil = FeldVerlassen(art, feld->text().toStdString(), Zinsbezug{});
    // A value that reads as 0 is no value: the field shows its hint again.
    SetzeText(feld, urteil.angenommen && Zahl(Text(urteil.text)) == 0.0 ? QString() : Text(urteil.text));
    if (!urteil.angenommen)
        FeldAblehnen(feld, Text(urteil.meldung), grund);
    // Accepted, the new value; rejected, the value counts as not given, as
    // the report and an offer read it.
    emit vorgabenGeaendert();
    return urteil.angenommen;
}
