// The main window of the loan calculator.
//
// Data path: an input field of the group "Vorgaben" is left -> Edit1Exit
// formats and checks it -> Button2Click copies every field into the global
// record `Berechnung` and runs the engine (BerechnungAusfuehren) -> the
// summary labels -> AnzeigeAktualisieren redraws the bar strip and the
// balance chart -> TB1Change shows the chosen month in the detail panel and
// fits the special-repayment and suspension controls to it.
//
// The window keeps no loan data of its own: the inputs live as texts in the
// fields, everything else in `Berechnung`. What it shows is computed below
// it, in engine/ (the field rules, the copy of the inputs, the month's
// figures, special repayments, suspensions, the subsidy); the handlers read
// their controls, call there and show the result. They are split by region:
//   Tarvilunit.cpp                frame, menu, notes panel, window height, start defaults
//   Tarvilunit_Vorgaben.cpp       input controls, focus movement, Enter/Escape
//   Tarvilunit_Vorgaben_Werte.cpp entry and exit formats, checks, calculator buttons
//   Tarvilunit_Berechnung.cpp     the calculate operation and the summary
//   Tarvilunit_Anzeige.cpp        month selector, bar strip, legend, chart
//   Tarvilunit_Detail.cpp         month detail panel (TB1Change)
//   Tarvilunit_Sonder.cpp         special repayments
//   Tarvilunit_Aussetzung.cpp     repayment suspensions
#pragma once

#include "teile/Bausteine.h"

#include <QMainWindow>
#include <QString>

struct Monatsdetail;
struct Restlaufzeit;
struct TMonatszeile;
struct Zinsbezug;

class BalkenStreifen;
class CurrencyEdit;
class QAction;
class QButtonGroup;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QFocusEvent;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSplitter;
class QTabWidget;
class QToolButton;
class QWidget;
class SpinEdit;
class Taschenrechner;
class TDF;
class TInfoForm;
class TVorSchauForm;
class TZulageForm;

// The windows the main window opens on demand. They are created after it
// and owned by the start sequence, which hands them over in one go.
struct Helferfenster
{
    TZulageForm* ZulageForm = nullptr;
    TInfoForm* InfoForm = nullptr;
    TDF* DF = nullptr;                     // the report
    TVorSchauForm* VorSchauForm = nullptr; // its print preview
};

class TRechnerForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TRechnerForm(QWidget* parent = nullptr);
    ~TRechnerForm() override;

    // The helper windows, handed over by the start sequence once they exist.
    void setHelferfenster(const Helferfenster& helfer) { m_helfer = helfer; }

    // The calculate operation: fields -> Berechnung -> engine -> summary -> view.
    void Button2Click();

    // ---- Menu ---------------------------------------------------------
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Datei1 = nullptr;
    QAction* Beenden1 = nullptr;
    QMenu* Drucken1 = nullptr;
    QAction* Berechnungdrucken1 = nullptr;
    QMenu* Info1 = nullptr;
    QAction* ber1 = nullptr;

    // ---- Frame --------------------------------------------------------
    QFrame* Panel17 = nullptr;      // maroon disclaimer strip
    QTextEdit* Memo7 = nullptr;     // disclaimer text
    QFrame* Panel12 = nullptr;      // left column
    QGroupBox* GroupBox1 = nullptr; // "Vorgaben"
    QFrame* Panel14 = nullptr;      // spacer
    QGroupBox* GroupBox2 = nullptr; // summary
    QGroupBox* GroupBox5 = nullptr; // "Hinweise "
    QFrame* Panel15 = nullptr;
    QFrame* Panel18 = nullptr;
    QPlainTextEdit* Memo6 = nullptr; // notes memo fed by ZeigeHinweis
    QGroupBox* GroupBox4 = nullptr;  // results area
    QFrame* Panel6 = nullptr;
    QFrame* Panel8 = nullptr; // holds TB1
    QFrame* Panel4 = nullptr; // holds Paintbox1 and Indi
    QFrame* Panel7 = nullptr; // bottom row: Panel9, Panel5, Panel16
    QFrame* Panel9 = nullptr;
    QFrame* Panel5 = nullptr; // legend
    QFrame* Panel16 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet3 = nullptr; // "Sondertilgung / Tilgungsaussetzung"
    QWidget* TabSheet2 = nullptr; // "Darlehensverlauf"

    // ---- Inputs (group "Vorgaben") --------------------------------------
    QLineEdit* Edit1 = nullptr;              // loan amount
    QLineEdit* Edit9 = nullptr;              // payout rate
    QLineEdit* Edit2 = nullptr;              // fixed-interest years
    QLineEdit* Edit3 = nullptr;              // nominal rate
    QLineEdit* Edit4 = nullptr;              // initial repayment rate
    QLineEdit* Edit5 = nullptr;              // monthly payment
    QLineEdit* Edit6 = nullptr;              // yearly payment
    QComboBox* ComboBox4 = nullptr;          // payout month
    SpinEdit* RxSpinEdit3 = nullptr;         // payout year
    QToolButton* SpeedButton3 = nullptr;     // pocket calculator
    QToolButton* SpeedButton4 = nullptr;     // subsidy calculator
    Taschenrechner* RxCalculator1 = nullptr; // shared by SpeedButton3 and SpeedButton1

    // ---- Summary (group "Kurzübersicht der Berechnungsergebnisse") ------
    Wertfeld* Label34 = nullptr; // Nominalzins
    Wertfeld* Label20 = nullptr; // Tilgungssatz
    Wertfeld* Label32 = nullptr; // Restschuld, bold
    Wertfeld* Label33 = nullptr; // Zinssumme
    Wertfeld* Label24 = nullptr; // Tilgungssumme

    // ---- Month selector, bar strip, legend, chart -----------------------
    QSlider* TB1 = nullptr;
    BalkenStreifen* Paintbox1 = nullptr;
    QFrame* Indi = nullptr;
    QChartView* Chart1 = nullptr;
    QSplitter* Splitter1 = nullptr;

    // ---- Month detail panel ---------------------------------------------
    QFrame* Panel13 = nullptr;
    QLabel* Label73 = nullptr;
    QLabel* Label74 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label75 = nullptr;
    QLabel* Label91 = nullptr;
    Wertfeld* Label76 = nullptr;
    Wertfeld* Label77 = nullptr;
    Wertfeld* Label78 = nullptr;
    Wertfeld* Label79 = nullptr;
    Wertfeld* Label80 = nullptr;
    Wertfeld* Label81 = nullptr;
    Wertfeld* Label39 = nullptr;
    Wertfeld* Label66 = nullptr;
    Wertfeld* Label67 = nullptr;
    Wertfeld* Label68 = nullptr;
    Wertfeld* Label69 = nullptr;
    Wertfeld* Label70 = nullptr;
    Wertfeld* Label71 = nullptr;
    Wertfeld* Label72 = nullptr;
    Wertfeld* Label22 = nullptr;

    // ---- Special repayments (Panel10) ------------------------------------
    QFrame* Panel10 = nullptr;
    CurrencyEdit* CurrencyEdit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    SpinEdit* RxSpinEdit1 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    SpinEdit* RxSpinEdit2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button6 = nullptr;

    // ---- Repayment suspensions (Panel11) ---------------------------------
    QFrame* Panel11 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label13 = nullptr;
    SpinEdit* RxSpinEdit5 = nullptr; // months
    SpinEdit* RxSpinEdit4 = nullptr; // years
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;

    // ---- Bar strip geometry (pixels of the strip image's vertical axis) --
    int32_t BalkenOben = 0;
    int32_t BalkenSpanne = 0;
    int32_t BalkenBereich = 0;
    uint16_t BalkenHoehe = 0;
    int32_t BalkenOffset = 0;

    // ---- Handlers -------------------------------------------------------
    // Frame
    void FormCreate();
    void FormResize();
    void FormPaint();
    void Beenden1Click();
    void Berechnungdrucken1Click();
    void ber1Click();

    // Inputs
    void Edit1Enter(QLineEdit* feld, bool perTastatur);
    void Edit1Exit(QLineEdit* feld);
    void ComboBox1Exit();
    void RxSpinEdit3Exit();
    void SpeedButton3Click();
    void SpeedButton4Click();

    // Results view
    void AnzeigeAktualisieren();
    void TB1Change();
    void Panel8Resize();
    void Paintbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

    // Special repayments
    void CheckBox1Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Button4Click();
    void Button1Click();
    void Button6Click();
    void SondertilgungEintragen(bool Einzeln, uint16_t ImMonat, uint16_t AbMonat, uint16_t AbJahr,
                                uint16_t AnzahlJahre);

    // Repayment suspensions
    void RadioButton2Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();

    // The hint text of the control under the mouse, shown in Memo6.
    void ZeigeHinweis(const QString& hinweis);

    TZulageForm* zulageForm() const { return m_helfer.ZulageForm; }
    TDF* df() const { return m_helfer.DF; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Each region builds its own controls into the container the frame made.
    void baueRahmen();
    void baueVorgaben();      // into GroupBox1
    void baueUebersicht();    // into GroupBox2
    void baueErgebnisse();    // Panel8, Panel4, Panel7 legend, TabSheet2
    void baueSondertilgung(); // Panel10 into TabSheet3
    void baueAussetzung();    // Panel11 into TabSheet3
    void Zugangsnamen();      // names for screen readers where the caption gives none

    // Event filter parts of the regions; true when the event was consumed.
    bool vorgabenEreignis(QObject* watched, QEvent* event);
    bool anzeigeEreignis(QObject* watched, QEvent* event);

    Helferfenster m_helfer;
    QString m_hinweis;
    // -- Frame
    class Hinweise* m_hinweise = nullptr; // the hint tracker, from FormCreate on
    int m_entwurfsHoehe = 0;              // menu bar plus the 533-pixel client area
    bool m_gezeigt = false;               // shown once: placed on the screen
    void HoeheHalten();

    // Private state of the regions goes below, each in its block.
    // -- Inputs
    bool m_pruefungLaeuft = false;                           // a field's rejection message is on screen
    Qt::FocusReason m_austrittsGrund = Qt::OtherFocusReason; // how the field being left lost the focus
    QLineEdit* m_klickMarkieren = nullptr; // entered by a click: select its text once the click is through
    QWidgetList vorgabenReihe() const;     // the controls of the group in their focus order
    QWidget* eingabeVon(QObject* objekt) const;
    bool Edit7KeyPress(QWidget* feld, int taste);
    bool Edit1KeyPress(QWidget* feld, int taste);
    bool RxSpinEdit3KeyPress(QWidget* feld, int taste);
    void FokusWeiter(QWidget* von, bool vorwaerts);
    void FeldZurueckweisen(QLineEdit* feld, const QString& meldung, const QString& textDanach);
    bool VorgabeTaste(QWidget* control, QKeyEvent* taste);
    bool VorgabeBetreten(QLineEdit* feld, QFocusEvent* event);
    bool VorgabeVerlassen(QWidget* control, QLineEdit* feld, QFocusEvent* event);
    bool VorgabeKlick(QLineEdit* feld, QEvent* event);
    Zinsbezug ZinsDerFelder() const;               // the interest the payments are checked against
    void AndereRatenLeeren(const QLineEdit* feld); // the repayment fields other than `feld`
    void UebersichtZeigen();                       // fills or empties the summary after a run
    // -- Results view
    class Saldodiagramm* m_saldo = nullptr; // Chart1, as the chart it is
    bool m_tb1DurchNutzer = false;          // a user action on TB1 is moving it to a new month
    void baueMonatsdetails();               // Panel13, Splitter1 and Chart1 into TabSheet2
    void TB1Aktion(int aktion);
    void TB1Bewegt(int wert);
    double BalkenSchritt() const; // pixels per month
    double BalkenY1(int k) const; // top of month k's slot
    double BalkenY2(int k) const; // bottom of month k's slot
    void IndiPlatzieren();
    // The parts of TB1Change.
    void MonatsdetailZeigen(const Monatsdetail& d, const QString& monat);
    void AussetzungssaetzeZeigen(const QString& monat);
    void AussetzungsgrenzenSetzen(const Restlaufzeit& rest);
    void SondertilgungDesMonatsZeigen(const TMonatszeile& zeile);
    void AusstehendesZeichnen(); // paint what the window has queued, now
    // -- Special repayments
    QFrame* TafelImReiter(const QString& name, int hoehe); // a bevelled full-width panel of TabSheet3
    // -- Suspensions
    QButtonGroup* m_aussetzungsArt = nullptr; // RadioButton1..4
};
