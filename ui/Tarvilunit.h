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
//   Tarvilunit_Ausblick.cpp       the tab "Effektivzins" and the window's side of the comparison of offers
//   Tarvilunit_Datei.cpp          the menu "Datei": opening and saving the work as a file
#pragma once

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ui {
class RechnerForm;
}

struct Monatsdetail;
struct Restlaufzeit;
struct TMonatszeile;
struct Zinsbezug;

class QButtonGroup;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;
class Taschenrechner;
class TDF;
class TInfoForm;
class TVorSchauForm;
class TZulageForm;
class Angebotsvergleich;
struct Angebot;
struct Angebotseingaben;
struct Arbeitsstand;
struct Finanzierungsplan;
struct Planbausteineingaben;
class QCloseEvent;
struct Anschlussvorgaben;
struct Vorgabetexte;

// The way to a window the main window opens on demand: the window itself,
// or the way to make it when it is first needed.
template <class T> class Fensterzugang
{
public:
    Fensterzugang() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a window stands for its way.
    Fensterzugang(T* fenster) : m_holen([fenster](bool) { return fenster; }) {}
    // `holen(true)` makes the window if it is not yet, `holen(false)` not.
    explicit Fensterzugang(std::function<T*(bool)> holen) : m_holen(std::move(holen)) {}
    // The window, made now if it is not yet; none when no way was given.
    T* operator()() const { return m_holen ? m_holen(true) : nullptr; }
    // The window if it was made already; none otherwise.
    T* gemacht() const { return m_holen ? m_holen(false) : nullptr; }

private:
    std::function<T*(bool)> m_holen;
};

// The windows the main window opens on demand. They are owned by the start
// sequence, which hands over the ways to them in one go.
struct Helferfenster
{
    Fensterzugang<TZulageForm> ZulageForm{};
    Fensterzugang<Angebotsvergleich> Vergleich{}; // "Angebotsvergleich"
    // Opens the window "Finanzierungsplan", which is made the first time.
    std::function<void()> PlanOeffnen = {};
    // Closes the windows made beside the main window, when it closes.
    std::function<void()> NebenfensterSchliessen = {};
    Fensterzugang<TInfoForm> InfoForm{};
    Fensterzugang<TDF> DF{};                     // the report
    Fensterzugang<TVorSchauForm> VorSchauForm{}; // its print preview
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

    // The scale of the bar strip, in pixels of the strip image's vertical
    // axis: month 0's top, the span the months share, and the slot height
    // and offset taken at the last redraw.
    struct Balkenskala
    {
        int32_t oben = 0;
        int32_t spanne = 0;
        int32_t bereich = 0;
        uint16_t hoehe = 0;
        int32_t offset = 0;
    };
    Balkenskala balkenskala() const
    {
        return {BalkenOben, BalkenSpanne, BalkenBereich, BalkenHoehe, BalkenOffset};
    }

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
    bool Edit1Exit(QLineEdit* feld); // true when the value is accepted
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

    TZulageForm* zulageForm() const { return m_helfer.ZulageForm(); }
    TDF* df() const { return m_helfer.DF(); }

    // The control of the group "Vorgaben" that holds the window's focus is
    // finished as leaving it would finish it (a click into another window
    // leaves no field): its value checked, brought into its bounds or
    // rejected with the message and the focus back in it, and calculated
    // when accepted. True when every input of the group is accepted, so
    // that what the window holds may be taken elsewhere.
    bool EingabeAbschliessen();

    // The outlook tab and the comparison of offers.
    Anschlussvorgaben anschlussvorgaben() const;             // the follow-up inputs of the tab
    Angebot aktuellesAngebot() const;                        // the last calculation as an offer
    std::optional<Angebot> bestaetigtesAngebot();            // the same once the input is finished, else none
    void AngebotEinsetzen(const Angebotseingaben& eingaben); // puts an offer back and calculates it
    void VergleichZeigen();                                  // F3 and "Angebote vergleichen …"
    void PlanZeigen();                                       // F4 and "Finanzierungsplan …"

    // The work as a file (engine/Arbeitsdatei.h): the menu "Datei".
    void Oeffnen1Click();
    void Speichern1Click();
    void Speichernunter1Click();
    // Opens the file at `pfad` (from the menu or the command line): true
    // when every window shows its state. Otherwise the message box has
    // been shown and closed, and every window keeps its state.
    bool DateiOeffnen(const QString& pfad);
    // Saves the work as `pfad`; false, after the message box, when it was
    // not written (the old file then stays as it was).
    bool DateiSpeichern(const QString& pfad);
    Arbeitsstand arbeitsstand() const;               // what a file would hold now
    const QString& datei() const { return m_datei; } // the file in use; empty before any
    bool geaendert() const;                          // the work differs from the file in use
    void ZustandGeaendert();                         // the caption follows the work

    // The parts of the financing plan as its window holds them; while no
    // window is wired, the main window keeps the parts of a file it opened
    // and saves them again.
    struct Planzugang
    {
        std::function<Finanzierungsplan()> holen;
        std::function<void(const Finanzierungsplan&)> einsetzen;
    };
    void setPlanzugang(Planzugang zugang);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls with their designed places, captions and tab order come
    // from the form (ui/Tarvilunit.ui); each region then adds what is
    // behaviour: connections, event filters, glyphs, colours, list items,
    // bounds.
    std::unique_ptr<Ui::RechnerForm> m_ui;
    Taschenrechner* m_taschenrechner = nullptr; // RxCalculator1, shared by SpeedButton3 and SpeedButton1
    Taschenrechner* taschenrechner();           // made when it first opens
    void richteRahmenEin();
    void richteVorgabenEin();
    void richteErgebnisseEin();
    void richteSondertilgungEin();
    void richteAussetzungEin();
    // On a screen smaller than the window: the client area in a scroll area.
    void clientflaecheRollbar();
    void richteAusblickEin();
    void Zugangsnamen(); // names for screen readers where the caption gives none

    // Bar strip geometry; balkenskala() shows it.
    int32_t BalkenOben = 0;
    int32_t BalkenSpanne = 0;
    int32_t BalkenBereich = 0;
    uint16_t BalkenHoehe = 0;
    int32_t BalkenOffset = 0;
    void BalkenskalaSetzen(); // BalkenOben and BalkenSpanne from the track bar

    // Event filter parts of the regions; true when the event was consumed.
    bool vorgabenEreignis(QObject* watched, QEvent* event);
    bool anzeigeEreignis(QObject* watched, QEvent* event);

    Helferfenster m_helfer;
    QString m_hinweis;
    Vorgabetexte VorgabetexteDerFelder() const; // the texts of the group "Vorgaben" as they stand
    void AusblickZeigen(); // the outlook tab after a calculation or a changed follow-up input
    // -- Frame
    class Hinweise* m_hinweise = nullptr; // the hint tracker, from FormCreate on
    int m_entwurfsHoehe = 0;              // menu bar plus the 533-pixel client area
    bool m_gezeigt = false;               // shown once: placed on the screen
    void HoeheHalten();

    // Private state of the regions goes below, each in its block.
    // -- Inputs
    Qt::FocusReason m_austrittsGrund = Qt::OtherFocusReason; // how the field being left lost the focus
    QLineEdit* m_klickMarkieren = nullptr; // entered by a click: select its text once the click is through
    QWidgetList vorgabenReihe() const;     // the controls of the group in their focus order
    QWidget* eingabeVon(QObject* objekt) const;
    bool Edit7KeyPress(QWidget* feld, int taste);
    bool Edit1KeyPress(QWidget* feld, int taste);
    bool RxSpinEdit3KeyPress(QWidget* feld, int taste);
    void FokusWeiter(QWidget* von, bool vorwaerts);
    bool VorgabeTaste(QWidget* control, QKeyEvent* taste);
    bool VorgabeBetreten(QLineEdit* feld, QFocusEvent* event);
    bool VorgabeVerlassen(QWidget* control, QLineEdit* feld, QFocusEvent* event);
    bool VorgabeKlick(QLineEdit* feld, QEvent* event);
    Zinsbezug ZinsDerFelder() const;               // the interest the payments are checked against
    void AndereRatenLeeren(const QLineEdit* feld); // the repayment fields other than `feld`
    void UebersichtZeigen();                       // fills or empties the summary after a run
    // -- Results view
    bool m_tb1DurchNutzer = false; // a user action on TB1 is moving it to a new month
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
    // -- Suspensions
    QButtonGroup* m_aussetzungsArt = nullptr; // RadioButton1..4
    // -- Files
    void richteDateiEin();
    QString m_datei;           // the file in use
    std::string m_gespeichert; // the text of that file, as written or as the opened state writes it
    Planzugang m_planzugang;
    std::unique_ptr<std::vector<Planbausteineingaben>> m_planteile; // a file's plan while no window holds it
    bool AenderungenKlaeren();            // asks about unsaved changes; false: the user cancels
    QString DateiWaehlen(bool speichern); // Qt's file dialog; empty when cancelled
    void ArbeitsstandEinsetzen(const Arbeitsstand& stand);
    void Dateifehler(const QString& titel, const QString& meldung);
};
