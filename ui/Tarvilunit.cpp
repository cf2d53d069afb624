// The frame of the main window: its size, the regions with their captions,
// the menu, the disclaimer strip and the notes panel, and the defaults the
// window sets when it is created.
#include "ui/Tarvilunit.h"
#include "ui_Tarvilunit.h"

#include "engine/Arbeitsdatei.h"
#include "engine/Ausblick.h"
#include "report/TarvilDrucken.h"
#include "teile/Abbau.h"
#include "teile/Aussehen.h"
#include "teile/Bildschirmplatz.h"
#include "teile/CurrencyEdit.h"
#include "teile/Gruppenrahmen.h"
#include "teile/Hinweise.h"
#include "teile/SpinEdit.h"
#include "teile/Zugang.h"
#include "ui/BalkenStreifen.h"
#include "ui/Info.h"

#include <QAction>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The client area below the menu bar.
constexpr int ClientBreite = 790;
constexpr int ClientHoehe = 533;
// The window's outer height, frame, caption and menu bar included.
constexpr int AussenHoehe = 580;

const QString DisclaimerZeile1 =
    u"Bitte beachten Sie : Aus rechtlichen Gründen möchten wir Sie darauf hinweisen, "_s;
const QString DisclaimerZeile2 = u"daß für die Richtigkeit der genannten Zahlen sowie die Korrektheit der "
                                 u"Berechnung keinerlei Gewähr übernommen werden kann."_s;

// The border of a panel inside its bevel, in which the panel's own colour
// shows. QFrame keeps its frame width in the contents margins; setting them
// replaces it, so the border is added to the bevel here.
void Rand(QFrame* tafel, int rand)
{
    const int innen = tafel->frameWidth() + rand;
    tafel->setContentsMargins(innen, innen, innen, innen);
}

void Einfaerben(QWidget* w, const QColor& farbe)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, farbe);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// A memo's text area in the button-face colour.
void MemoAussehen(QAbstractScrollArea* memo)
{
    QPalette palette = memo->palette();
    const QColor knopf = palette.color(QPalette::Button);
    palette.setColor(QPalette::Base, knopf);
    palette.setColor(QPalette::Window, knopf);
    memo->setPalette(palette);
}

} // namespace

TRechnerForm::TRechnerForm(QWidget* parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::RechnerForm>())
{
    // Before any drop-down list exists: they are announced by their names.
    AuswahllistenMitNamen();
    // The month selector moved by a screen reader shows its month too.
    SchiebereglerWieVomNutzer();
    // A single fixed border with a system menu and a minimise button, no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The window font, before the controls exist; the start sequence gives
    // the application the same.
    setFont(Fensterschrift());
    m_ui->setupUi(this);
    richteRahmenEin();
    richteVorgabenEin();
    richteErgebnisseEin();
    richteSondertilgungEin();
    richteAussetzungEin();
    richteAusblickEin();
    richteDateiEin();
    Zugangsnamen();
    FormCreate();

    // The focus is in the loan amount field when the window first shows.
    m_ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void TRechnerForm::Zugangsnamen()
{
    // What a screen reader speaks for the controls whose caption is no text
    // of their own: a glyph, a sentence beside them, or nothing at all. (A
    // control without one would be announced by its group's caption or its
    // current item.) Nothing of it shows on the screen.
    const std::pair<QWidget*, QString> namen[] = {
        {m_ui->SpeedButton3, u"Taschenrechner"_s},
        {m_ui->SpeedButton4, u"Zulagenrechner"_s},
        {m_ui->ComboBox4, u"Auszahlungsmonat"_s},
        {m_ui->RxSpinEdit3, u"Auszahlungsjahr"_s},
        {m_ui->TB1, u"Monatsauswahl"_s},
        {m_ui->Paintbox1, u"Zahlungsstreifen"_s},
        {m_ui->Chart1, u"Diagramm Darlehensrestbetrag"_s},
        {m_ui->PageControl1, u"Ergebnisseiten"_s},
        {m_ui->Memo6, u"Hinweise"_s},
        {m_ui->Memo7, u"Haftungshinweis"_s},
        {m_ui->CurrencyEdit1, u"Betrag der Sondertilgung"_s},
        {m_ui->SpeedButton1, u"Taschenrechner"_s},
        {m_ui->SpeedButton2, u"Zulagenrechner"_s},
        {m_ui->CheckBox1, u"Regelmäßige Sondertilgung"_s},
        {m_ui->ComboBox2, u"Monat der regelmäßigen Sondertilgung"_s},
        {m_ui->ComboBox3, u"Sondertilgung erst ab Monat"_s},
        {m_ui->RxSpinEdit1, u"Sondertilgung erst ab Jahr"_s},
        {m_ui->RxSpinEdit2, u"Anzahl der Kalenderjahre"_s},
        {m_ui->RadioButton1, u"Tilgung im gewählten Monat aussetzen"_s},
        {m_ui->RadioButton2, u"Tilgung für eine Anzahl Monate aussetzen"_s},
        {m_ui->RxSpinEdit5, u"Anzahl der Monate ohne Tilgung"_s},
        {m_ui->RadioButton3, u"Tilgung für eine Anzahl Jahre aussetzen"_s},
        {m_ui->RxSpinEdit4, u"Anzahl der Jahre ohne Tilgung"_s},
        {m_ui->RadioButton4, u"Tilgung während der gesamten Zinsbindungsfrist aussetzen"_s},
    };
    for (const auto& [control, name] : namen)
        control->setAccessibleName(name);
}

TRechnerForm::~TRechnerForm()
{
    // The tracker would otherwise still hear of the controls being taken down.
    delete m_hinweise;
    m_hinweise = nullptr;
    // From here on the controls call none of this window's handlers.
    KinderVerbindungenTrennen(this);
}

void TRechnerForm::richteRahmenEin()
{
    connect(m_ui->Beenden1, &QAction::triggered, this, &TRechnerForm::Beenden1Click);
    connect(m_ui->Berechnungdrucken1, &QAction::triggered, this, &TRechnerForm::Berechnungdrucken1Click);
    connect(m_ui->ber1, &QAction::triggered, this, &TRechnerForm::ber1Click);

    // Each value label keeps the box the form gives it as its designed one.
    for (Wertfeld* wert : findChildren<Wertfeld*>())
        wert->setEntwurf(wert->x(), wert->y(), wert->width(), wert->height());

    // The group frames of the window.
    for (QGroupBox* gruppe : {m_ui->GroupBox1, m_ui->GroupBox2, m_ui->GroupBox5, m_ui->GroupBox4})
        gruppe->setStyle(Gruppenrahmen::stil());
    // The panels that show a border of their own colour inside their bevel.
    Rand(m_ui->Panel17, 3);
    Rand(m_ui->Panel15, 3);
    Rand(m_ui->Panel18, 3);
    Rand(m_ui->Panel6, 2);
    // The disclaimer strip at the bottom: the maroon panel shows as a frame
    // around the memo, with a lowered bevel at the inner edge of its border.
    Einfaerben(m_ui->Panel17, Farbe::Maroon);
    Einfaerben(m_ui->Panel16, Farbe::Silber);

    MemoAussehen(m_ui->Memo7);
    m_ui->Memo7->document()->setDocumentMargin(1);
    m_ui->Memo7->setPlainText(DisclaimerZeile1 + u'\n' + DisclaimerZeile2);
    {
        QTextCursor alles(m_ui->Memo7->document());
        alles.select(QTextCursor::Document);
        QTextBlockFormat mitte;
        mitte.setAlignment(Qt::AlignHCenter);
        alles.mergeBlockFormat(mitte);
        m_ui->Memo7->setTextCursor(QTextCursor(m_ui->Memo7->document()));
    }
    MemoAussehen(m_ui->Memo6);
    m_ui->Memo6->document()->setDocumentMargin(2);

    // The tab "Sondertilgung / Tilgungsaussetzung" shows first.
    m_ui->PageControl1->setCurrentWidget(m_ui->TabSheet3);

    // Fixed size: the menu bar and the client area.
    m_entwurfsHoehe = m_ui->MainMenu1->sizeHint().height() + ClientHoehe;
    setFixedSize(ClientBreite, m_entwurfsHoehe);
}

bool TRechnerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (vorgabenEreignis(watched, event))
        return true;
    if (anzeigeEreignis(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TRechnerForm::FormCreate()
{
    // The window's height.
    HoeheHalten();

    // The scale of the bar strip follows the track bar.
    BalkenskalaSetzen();

    // Today's month in both month boxes, this year in both year fields.
    const QDate heute = QDate::currentDate();
    m_ui->ComboBox4->setCurrentIndex(heute.month() - 1);
    m_ui->ComboBox2->setCurrentIndex(heute.month() - 1);
    const int jahr = std::clamp(heute.year(), ErstesJahr, LetztesJahr);
    m_ui->RxSpinEdit1->setValue(jahr);
    m_ui->RxSpinEdit3->setValue(jahr);

    // The notes panel follows the mouse from now on.
    if (!m_hinweise) {
        m_hinweise = new Hinweise(this);
        connect(m_hinweise, &Hinweise::hinweisGeaendert, this, &TRechnerForm::ZeigeHinweis);
    }

    // The first calculation, on the still empty inputs.
    Button2Click();
}

void TRechnerForm::HoeheHalten()
{
    // The window is built as high as its menu bar and its client area; with
    // the usual frame and caption that is the outer height of 580. Grown
    // beyond 580 outside, it goes back to that height. Less than 580 is left
    // alone, and the client area is never cut: where the window system's
    // frame is higher, the window keeps its built height.
    if (m_entwurfsHoehe == 0)
        return;
    if (frameGeometry().height() > AussenHoehe && height() > m_entwurfsHoehe)
        setFixedSize(ClientBreite, m_entwurfsHoehe);
}

void TRechnerForm::FormResize()
{
    HoeheHalten();
}

void TRechnerForm::FormPaint()
{
    HoeheHalten();
}

void TRechnerForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TRechnerForm::paintEvent(QPaintEvent* event)
{
    FormPaint();
    QMainWindow::paintEvent(event);
}

void TRechnerForm::showEvent(QShowEvent* event)
{
    // The window opens centred on the screen. Its frame is known once the
    // window system's window exists, which it does by now. On a screen
    // smaller than the fixed window the client area goes into a scroll area
    // and the window takes the free area, its menu bar at the top.
    if (!m_gezeigt && !event->spontaneous()) {
        m_gezeigt = true;
        clientflaecheRollbar();
        BildschirmMitte(this);
    }
    QMainWindow::showEvent(event);
}

void TRechnerForm::clientflaecheRollbar()
{
    const QRect frei = FreieFlaeche(this);
    const QSize aussen = frameGeometry().size();
    if (frei.isEmpty() || centralWidget() != m_ui->Clientflaeche ||
        (aussen.width() <= frei.width() && aussen.height() <= frei.height()))
        return;
    // The client area keeps its designed size inside; the window may now be
    // smaller than it, never larger.
    auto* rollbereich = new QScrollArea(this);
    rollbereich->setObjectName(u"Rollbereich"_s);
    rollbereich->setFrameShape(QFrame::NoFrame);
    // The Tab key passes it by; it scrolls to the control that takes the focus.
    rollbereich->setFocusPolicy(Qt::NoFocus);
    rollbereich->setWidget(takeCentralWidget());
    setCentralWidget(rollbereich);
    setMinimumSize(1, 1);
    setMaximumSize(ClientBreite, m_entwurfsHoehe);
}

void TRechnerForm::Beenden1Click()
{
    close();
}

void TRechnerForm::Berechnungdrucken1Click()
{
    // Reports what the last calculation left in Berechnung: a field being
    // typed into is not left, so its value is not taken.
    if (TDF* df = m_helfer.DF())
        df->BerichtErstellen(anschlussvorgaben());
}

void TRechnerForm::ber1Click()
{
    if (TInfoForm* info = m_helfer.InfoForm())
        info->Anzeigen();
}

void TRechnerForm::ZeigeHinweis(const QString& hinweis)
{
    m_hinweis = hinweis;
    if (!m_ui->Memo6)
        return;
    // The texts break their lines with CR LF; the memo wants LF.
    QString text = hinweis;
    text.replace(u"\r\n"_s, u"\n"_s);
    m_ui->Memo6->setPlainText(text);
}
