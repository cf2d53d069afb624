/*
 * Carries a promotional loan's inputs between the form's controls and the engine's raw texts, and
 * ties the engine's field rules to the focus changes of the line edits. The caller fills the
 * controls with setzen and reads them back with bezeichnung and eingaben. In between, eventFilter
 * passes a checked field's focus changes to feldBetreten and feldVerlassen, which write the rules'
 * text back into the field. OkClick puts all inputs through FoerdereingabenPruefen before it
 * accepts. Both ways stand still while FeldAblehnungLaeuft reports a rejection in progress.
 */
#include "ui/Foerderdialog.h"

#include "teile/Feldtext.h"
#include "ui_Foerderdialog.h"

#include "engine/moduletx.h"
#include "teile/Abbau.h"
#include "teile/Aussehen.h"
#include "teile/Feldablehnung.h"
#include "teile/FokusSperre.h"
#include "teile/Zahltexte.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>

using namespace Qt::StringLiterals;

namespace {

std::string Roh(const QLineEdit* feld)
{
    return feld->text().toStdString();
}

} // namespace

Foerderdialog::Foerderdialog(QWidget* eltern) : QDialog(eltern), m_ui(std::make_unique<Ui::Foerderdialog>())
{
    m_ui->setupUi(this);
    setObjectName(u"Foerderdialog"_s);
    setWindowModality(Qt::WindowModal);

    // The list index is the month less one: MonatsName(3) stands at index 2. setzen and eingaben
    // use that index as StartMonat without converting it, so the list must stay complete and in
    // this order.
    for (uint8_t monat = 1; monat <= 12; ++monat)
        m_ui->FeldAuszahlungsmonat->addItem(Text(MonatsName(monat)));
    m_ui->FeldAuszahlungsjahr->setRange(ErstesJahr, LetztesJahr);
    // The order is fixed: setzen and eingaben take index 1 for quarterly and index 0 for monthly.
    m_ui->FeldZahlweise->addItem(Text(ZahlweiseText(Zahlweise::Monatlich)));
    m_ui->FeldZahlweise->addItem(Text(ZahlweiseText(Zahlweise::Vierteljaehrlich)));

    // The checked fields speak their captions, as the rules word them.
    for (int i = 0; i < FoerderfelderAnzahl; ++i) {
        const auto f = static_cast<Foerderfeld>(i);
        QLineEdit* feld = feldFuer(f);
        feld->setAccessibleName(Text(Foerderbeschriftung(f)));
        feld->installEventFilter(this);
    }
    // The Bezeichnung has no Foerderfeld, so the filter gives it only the Enter key's behaviour;
    // its focus changes run no check.
    m_ui->FeldBezeichnung->installEventFilter(this);

    connect(m_ui->Ok, &QPushButton::clicked, this, &Foerderdialog::OkClick);
    connect(m_ui->Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

Foerderdialog::~Foerderdialog()
{
    // From here on the controls call none of this dialog's handlers, and a
    // field losing the focus in the teardown is checked no more.
    KinderVerbindungenTrennen(this);
    // The line edits live until the base class destructor deletes them, after m_ui is gone. The
    // search may also find line edits inside other controls; removing a filter that was never
    // installed does nothing.
    for (QLineEdit* feld : findChildren<QLineEdit*>())
        feld->removeEventFilter(this);
}

QLineEdit* Foerderdialog::feldFuer(Foerderfeld f) const
{
    // The last case leaves the switch for the final return, so every path yields a field and
    // callers need no null check.
    switch (f) {
    case Foerderfeld::Darlehensbetrag:
        return m_ui->FeldDarlehensbetrag;
    case Foerderfeld::Auszahlungskurs:
        return m_ui->FeldAuszahlungskurs;
    case Foerderfeld::Sollzins:
        return m_ui->FeldSollzins;
    case Foerderfeld::Laufzeit:
        return m_ui->FeldLaufzeit;
    case Foerderfeld::TilgungsfreieJahre:
        return m_ui->FeldTilgungsfreieJahre;
    case Foerderfeld::Zinsbindung:
        return m_ui->FeldZinsbindung;
    case Foerderfeld::Anschlusszins:
        break;
    }
    return m_ui->FeldAnschlusszins;
}

std::optional<Foerderfeld> Foerderdialog::feldArt(const QObject* feld) const
{
    // Searches by pointer through feldFuer, so the mapping is written down only once. A control
    // without a rule, such as FeldBezeichnung, gives nullopt.
    for (int i = 0; i < FoerderfelderAnzahl; ++i)
        if (feldFuer(static_cast<Foerderfeld>(i)) == feld)
            return static_cast<Foerderfeld>(i);
    return std::nullopt;
}

void Foerderdialog::setzen(const QString& bezeichnung, const Foerdereingaben& e)
{
    // Setting the texts runs no rule: they stand as given until a field is entered or left, or OK
    // is clicked.
    m_ui->FeldBezeichnung->setText(bezeichnung);
    const Foerdertexte& t = e.Felder;
    m_ui->FeldDarlehensbetrag->setText(Text(t.Darlehensbetrag));
    m_ui->FeldAuszahlungskurs->setText(Text(t.Auszahlungskurs));
    m_ui->FeldSollzins->setText(Text(t.Sollzins));
    m_ui->FeldLaufzeit->setText(Text(t.Laufzeit));
    m_ui->FeldTilgungsfreieJahre->setText(Text(t.TilgungsfreieJahre));
    m_ui->FeldZinsbindung->setText(Text(t.Zinsbindung));
    m_ui->FeldAnschlusszins->setText(Text(t.Anschlusszins));
    m_ui->FeldZahlweise->setCurrentIndex(e.Zahlweise == Zahlweise::Vierteljaehrlich ? 1 : 0);
    m_ui->FeldAuszahlungsmonat->setCurrentIndex(e.StartMonat);
    m_ui->FeldAuszahlungsjahr->setValue(e.StartJahr);
    // Each opening starts at the first field.
    m_ui->FeldBezeichnung->setFocus(Qt::OtherFocusReason);
    m_ui->FeldBezeichnung->selectAll();
}

QString Foerderdialog::bezeichnung() const
{
    return m_ui->FeldBezeichnung->text();
}

Foerdertexte Foerderdialog::texte() const
{
    Foerdertexte t;
    t.Darlehensbetrag = Roh(m_ui->FeldDarlehensbetrag);
    t.Auszahlungskurs = Roh(m_ui->FeldAuszahlungskurs);
    t.Sollzins = Roh(m_ui->FeldSollzins);
    t.Laufzeit = Roh(m_ui->FeldLaufzeit);
    t.TilgungsfreieJahre = Roh(m_ui->FeldTilgungsfreieJahre);
    t.Zinsbindung = Roh(m_ui->FeldZinsbindung);
    t.Anschlusszins = Roh(m_ui->FeldAnschlusszins);
    return t;
}

Foerdereingaben Foerderdialog::eingaben() const
{
    Foerdereingaben e;
    e.Felder = texte();
    // Relies on setzen having been given a StartMonat from 0 to 11: an index outside the list
    // clears the selection, and the cast would turn the resulting -1 into 65535.
    e.StartMonat = static_cast<uint16_t>(m_ui->FeldAuszahlungsmonat->currentIndex());
    e.StartJahr = static_cast<uint16_t>(m_ui->FeldAuszahlungsjahr->value());
    e.Zahlweise =
        m_ui->FeldZahlweise->currentIndex() == 1 ? Zahlweise::Vierteljaehrlich : Zahlweise::Monatlich;
    return e;
}

void Foerderdialog::OkClick()
{
    if (FeldAblehnungLaeuft())
        return;
    // Needed besides the checks on leaving, since a field that was never entered has not been
    // checked in this dialog. Only the one reported field is answered, and the dialog stays open.
    if (const std::optional<Foerderfehler> fehler = FoerdereingabenPruefen(eingaben())) {
        FeldAblehnen(feldFuer(fehler->Feld), Text(fehler->Meldung), Qt::OtherFocusReason);
        return;
    }
    accept();
}

bool Foerderdialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* feld = qobject_cast<QLineEdit*>(watched);
    if (!feld)
        return QDialog::eventFilter(watched, event);
    const std::optional<Foerderfeld> art = feldArt(feld);
    switch (event->type()) {
    case QEvent::FocusIn:
        // A rejection puts the focus back into its field; without the last condition that return
        // would count as a fresh entry and run the entry rule in the middle of the sequence.
        if (art && IstFeldwechsel(static_cast<QFocusEvent*>(event)->reason()) && !FeldAblehnungLaeuft())
            feldBetreten(feld);
        break;
    case QEvent::FocusOut:
        // Leaving for "Abbrechen" checks nothing: the inputs are dropped.
        if (art && IstFeldwechsel(static_cast<QFocusEvent*>(event)->reason()) && !FeldAblehnungLaeuft() &&
            QApplication::focusWidget() != m_ui->Abbrechen) {
            // The field's own handling first (it drops its selection), then
            // the check, whose rejection selects the text again.
            feld->event(event);
            feldVerlassen(feld, static_cast<QFocusEvent*>(event)->reason());
            // The field has already had this event through the direct call, which bypasses event
            // filters. Passing it on would handle the loss of focus twice.
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // Enter moves on, as in the main window's fields; OK is a button of its own.
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // Moving the focus sends the field its FocusOut, so the value is checked on the way
            // out. Consuming the key keeps it from QDialog, which would press the default button.
            focusNextPrevChild(true);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Foerderdialog::feldBetreten(QLineEdit* feld)
{
    const std::optional<Foerderfeld> art = feldArt(feld);
    if (!art)
        return;
    if (const std::optional<std::string> text = FoerderTextBeimBetreten(*art, Roh(feld)))
        SetzeText(feld, Text(*text));
    // Comes after the text is set, because setting a line edit's text drops its selection. Without
    // a text from the rule the field keeps its own and is still selected.
    feld->selectAll();
}

void Foerderdialog::feldVerlassen(QLineEdit* feld, Qt::FocusReason grund)
{
    const std::optional<Foerderfeld> art = feldArt(feld);
    if (!art)
        return;
    // The rule also gets the texts of all fields, read before this one is rewritten, so it can
    // judge the value against the others.
    const Feldurteil urteil = FoerderfeldVerlassen(*art, Roh(feld), texte());
    // Written for a rejected value too, before the message appears; textNachMeldung is handed to
    // the rejection separately.
    SetzeText(feld, Text(urteil.text));
    if (!urteil.angenommen)
        FeldAblehnen(feld, Text(urteil.meldung), grund, Text(urteil.textNachMeldung));
}
