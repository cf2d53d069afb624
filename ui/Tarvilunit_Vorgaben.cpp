// The group "Vorgaben": building its controls, and the focus and key
// handling of its input fields.
//
// The text of each field is the only store of its value. Entering a field
// shows the bare number ready to be overwritten; leaving it writes the
// display format, checks the value and runs the calculate operation, or
// answers a bad value with the rejection (Tarvilunit_Vorgaben_Werte.cpp).
// Only a focus change between the controls of this window enters or leaves
// a field: the window losing its activation to a message box or a dialog
// does not.
#include "ui/Tarvilunit.h"
#include "ui_Tarvilunit.h"

#include "engine/moduletx.h"
#include "teile/Aussehen.h"
#include "teile/Feldablehnung.h"
#include "teile/FokusSperre.h"
#include "teile/Glyphen.h"
#include "teile/SpinEdit.h"
#include "teile/Taschenrechner.h"
#include "ui/Ausblickseite.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QToolButton>

#include <cstdint>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString HinweisEdit1 = u"Geben Sie hier den benötigten Darlehensbetrag ein."_s;
const QString HinweisSpeedButton3 = u"Ein normaler Rechner (Taste F7)."_s;
const QString HinweisSpeedButton4 = u"staatl.Eigenheimförderungen-Rechner (F8)\r\n\r\n"
                                    u"Mit diesem Rechner können Sie die für\r\n"
                                    u"Ihren Fall konkret zutreffende Höhe der\r\n"
                                    u"staatlichen Eigenheimförderung errechnen.\r\n"
                                    u"Der Betrag wird mit der Förderungshöchst-\r\n"
                                    u"dauer von 8 Jahren multipliziert. "_s;
const QString HinweisEdit9 = u"Der Auszahlungskurs (100%-Disagio)"_s;
const QString HinweisEdit2 = u"Die Zinsbindungsfrist"_s;
const QString HinweisEdit3 = u"Der Nominalzinssatz\r\n\r\n"
                             u"Der Nominalzins sollte in einem\r\n"
                             u"Bereich zwischen 1% und 20 % liegen."_s;
const QString HinweisEdit4 = u"Der anfängliche Tilgungssatz"_s;
const QString HinweisEdit5 = u"Der Betrag, den Sie monatlich\r\nfür Zins und Tilgung bezahlen möchten."_s;
const QString HinweisEdit6 = u"Der Betrag, den Sie jährlich\r\nfür Zins und Tilgung bezahlen möchten."_s;
const QString HinweisAuszahlung = u"Geben Sie hier den Monat und das Jahr an, \r\n"
                                  u"in dem das Darlehen ausbezahlt wird, \r\n"
                                  u"bzw. den Monat und das Jahr in dem Zins- \r\n"
                                  u"und Tilgungszahlungen beginnen."_s;

constexpr int TasteEnter = 13;
constexpr int TasteEscape = 27;

// The control's own handling of an event, before the group's.
void SelbstBehandeln(QObject* control, QEvent* event)
{
    control->event(event);
}

} // namespace

Taschenrechner* TRechnerForm::taschenrechner()
{
    // The pocket calculator is not on the first frame: it is made when a
    // button first opens it, and then kept with its last value.
    if (!m_taschenrechner) {
        m_taschenrechner = new Taschenrechner(this);
        m_taschenrechner->setObjectName(u"RxCalculator1"_s);
    }
    return m_taschenrechner;
}

void TRechnerForm::richteVorgabenEin()
{
    for (uint8_t monat = 1; monat <= 12; ++monat)
        m_ui->ComboBox4->addItem(QString::fromUtf8(MonatsName(monat)));
    m_ui->RxSpinEdit3->setMaxValue(LetztesJahr);
    m_ui->RxSpinEdit3->setMinValue(ErstesJahr);

    m_ui->SpeedButton3->setIcon(RechnerGlyph());
    m_ui->SpeedButton4->setIcon(ZulageGlyph());
    connect(m_ui->SpeedButton3, &QToolButton::clicked, this, &TRechnerForm::SpeedButton3Click);
    connect(m_ui->SpeedButton4, &QToolButton::clicked, this, &TRechnerForm::SpeedButton4Click);

    // The glyph buttons take no focus; F7 and F8 open the two calculators
    // from the keyboard, for the field beside the pair the focus is at: the
    // special repayment's on its tab, the loan amount's everywhere else.
    const auto rechnerTaste = [this](Qt::Key taste, const char* name, QToolButton* vorgaben,
                                     QToolButton* sonder) {
        auto* aktion = new QAction(this);
        aktion->setObjectName(QString::fromLatin1(name));
        aktion->setShortcut(QKeySequence(taste));
        aktion->setShortcutContext(Qt::WindowShortcut);
        connect(aktion, &QAction::triggered, this, [this, vorgaben, sonder] {
            const QWidget* fokus = QApplication::focusWidget();
            QToolButton* knopf = fokus && m_ui->TabSheet3->isAncestorOf(fokus) ? sonder : vorgaben;
            if (knopf->isEnabled())
                knopf->click();
        });
        addAction(aktion);
    };
    rechnerTaste(Qt::Key_F7, "TaschenrechnerTaste", m_ui->SpeedButton3, m_ui->SpeedButton1);
    rechnerTaste(Qt::Key_F8, "ZulagenrechnerTaste", m_ui->SpeedButton4, m_ui->SpeedButton2);
    for (QToolButton* knopf : {m_ui->SpeedButton3, m_ui->SpeedButton1})
        knopf->setAccessibleDescription(u"Öffnet den Taschenrechner (Taste F7)"_s);
    for (QToolButton* knopf : {m_ui->SpeedButton4, m_ui->SpeedButton2})
        knopf->setAccessibleDescription(u"Öffnet den Zulagenrechner (Taste F8)"_s);

    const std::initializer_list<std::pair<QWidget*, const QString*>> hinweise = {
        {m_ui->Edit1, &HinweisEdit1},
        {m_ui->SpeedButton3, &HinweisSpeedButton3},
        {m_ui->SpeedButton4, &HinweisSpeedButton4},
        {m_ui->Edit9, &HinweisEdit9},
        {m_ui->Edit2, &HinweisEdit2},
        {m_ui->Edit3, &HinweisEdit3},
        {m_ui->Edit4, &HinweisEdit4},
        {m_ui->Edit5, &HinweisEdit5},
        {m_ui->Edit6, &HinweisEdit6},
        {m_ui->ComboBox4, &HinweisAuszahlung},
        {m_ui->RxSpinEdit3, &HinweisAuszahlung},
    };
    for (const auto& [control, hinweis] : hinweise)
        control->setProperty("hinweis", *hinweis);

    for (QWidget* control : vorgabenReihe())
        control->installEventFilter(this);
}

QWidgetList TRechnerForm::vorgabenReihe() const
{
    return {m_ui->Edit1, m_ui->Edit9, m_ui->Edit2,     m_ui->Edit3,      m_ui->Edit4,
            m_ui->Edit5, m_ui->Edit6, m_ui->ComboBox4, m_ui->RxSpinEdit3};
}

QWidget* TRechnerForm::eingabeVon(QObject* objekt) const
{
    for (QWidget* control : vorgabenReihe())
        if (control && control == objekt)
            return control;
    return nullptr;
}

bool TRechnerForm::vorgabenEreignis(QObject* watched, QEvent* event)
{
    const QEvent::Type typ = event->type();
    if (typ != QEvent::KeyPress && typ != QEvent::FocusIn && typ != QEvent::FocusOut &&
        typ != QEvent::MouseButtonPress)
        return false;
    QWidget* control = eingabeVon(watched);
    if (!control)
        return false;
    QLineEdit* feld = control == m_ui->ComboBox4 || control == m_ui->RxSpinEdit3
                          ? nullptr
                          : static_cast<QLineEdit*>(control);

    switch (typ) {
    case QEvent::KeyPress:
        return VorgabeTaste(control, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        return VorgabeBetreten(feld, static_cast<QFocusEvent*>(event));
    case QEvent::FocusOut:
        return VorgabeVerlassen(control, feld, static_cast<QFocusEvent*>(event));
    case QEvent::MouseButtonPress:
        return VorgabeKlick(feld, event);
    default:
        return false;
    }
}

bool TRechnerForm::VorgabeTaste(QWidget* control, QKeyEvent* taste)
{
    int zeichen = 0;
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
        zeichen = TasteEnter;
    else if (taste->key() == Qt::Key_Escape)
        zeichen = TasteEscape;
    if (zeichen == 0)
        return false;
    if (control == m_ui->Edit1)
        return Edit7KeyPress(control, zeichen);
    if (control == m_ui->RxSpinEdit3)
        return RxSpinEdit3KeyPress(control, zeichen);
    return Edit1KeyPress(control, zeichen);
}

bool TRechnerForm::VorgabeBetreten(QLineEdit* feld, QFocusEvent* event)
{
    const auto grund = event->reason();
    if (FeldAblehnungLaeuft() || !feld || !IstFeldwechsel(grund))
        return false;
    // The field's own handling first (caret, selection on Tab), then the
    // entry formatting.
    SelbstBehandeln(feld, event);
    const bool perTastatur = grund != Qt::MouseFocusReason;
    Edit1Enter(feld, perTastatur);
    // A click places the caret after the focus came; the fields that select
    // their text on entry select it once the click is through.
    m_klickMarkieren = !perTastatur && feld != m_ui->Edit9 ? feld : nullptr;
    return true;
}

bool TRechnerForm::VorgabeVerlassen(QWidget* control, QLineEdit* feld, QFocusEvent* event)
{
    const auto grund = event->reason();
    if (control == m_klickMarkieren)
        m_klickMarkieren = nullptr;
    if (FeldAblehnungLaeuft() || !IstFeldwechsel(grund))
        return false;
    // Leaving means moving to another control of this window; losing the
    // focus to nothing (the window closes) is not leaving.
    QWidget* neu = QApplication::focusWidget();
    if (!neu || neu == control || neu->window() != this)
        return false;
    // The control finishes its own focus-out first: the spin field brings a
    // typed year into its bounds, a text field hides its caret.
    SelbstBehandeln(control, event);
    m_austrittsGrund = grund;
    if (feld) {
        Edit1Exit(feld);
        // A text wider than the field shows from its start once it is left.
        if (!feld->hasFocus())
            feld->setCursorPosition(0);
    } else if (control == m_ui->ComboBox4)
        ComboBox1Exit();
    else
        RxSpinEdit3Exit();
    m_austrittsGrund = Qt::OtherFocusReason;
    return true;
}

bool TRechnerForm::VorgabeKlick(QLineEdit* feld, QEvent* event)
{
    if (!feld || feld != m_klickMarkieren)
        return false;
    m_klickMarkieren = nullptr;
    SelbstBehandeln(feld, event);
    feld->selectAll();
    return true;
}

void TRechnerForm::FokusWeiter(QWidget* von, bool vorwaerts)
{
    const QWidgetList reihe = vorgabenReihe();
    const qsizetype anzahl = reihe.size();
    const qsizetype stelle = reihe.indexOf(von);
    if (stelle < 0)
        return;
    // The ends are joined: past the last control comes the first again.
    const qsizetype schritt = vorwaerts ? 1 : anzahl - 1;
    for (qsizetype i = 1; i < anzahl; ++i) {
        QWidget* ziel = reihe[(stelle + i * schritt) % anzahl];
        if (ziel->isEnabled() && ziel->isVisibleTo(this)) {
            ziel->setFocus(vorwaerts ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool TRechnerForm::Edit1KeyPress(QWidget* feld, int taste)
{
    // Enter: the next control of the group; Escape: the previous one. The
    // key is used up either way.
    if (taste == TasteEnter)
        FokusWeiter(feld, true);
    else if (taste == TasteEscape)
        FokusWeiter(feld, false);
    else
        return false;
    return true;
}

bool TRechnerForm::Edit7KeyPress(QWidget* feld, int taste)
{
    // The loan amount is the first control: Escape goes round to the payout
    // year at the other end of the group.
    return Edit1KeyPress(feld, taste);
}

bool TRechnerForm::RxSpinEdit3KeyPress(QWidget* feld, int taste)
{
    // The payout year is the last control: Enter goes round to the loan amount.
    return Edit1KeyPress(feld, taste);
}

bool TRechnerForm::EingabeAbschliessen()
{
    if (FeldAblehnungLaeuft())
        return false;
    // The window keeps its focus widget while another window is active.
    QWidget* control = eingabeVon(focusWidget());
    if (!control)
        return m_ui->TabSheetAusblick->eingabeAbschliessen();
    if (control == m_ui->RxSpinEdit3) {
        m_ui->RxSpinEdit3->eingabeBegrenzen();
        RxSpinEdit3Exit();
        return true;
    }
    if (control == m_ui->ComboBox4) {
        ComboBox1Exit();
        return true;
    }
    auto* feld = static_cast<QLineEdit*>(control);
    if (!Edit1Exit(feld))
        return false;
    // The focus is still in the field: it shows its value ready to be typed
    // over, as when it is entered by keyboard.
    Edit1Enter(feld, true);
    return true;
}

void TRechnerForm::ComboBox1Exit()
{
    Button2Click();
}

void TRechnerForm::RxSpinEdit3Exit()
{
    Button2Click();
}
