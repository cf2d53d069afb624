// The window "Finanzierungsplan": up to five loans of one financing side by
// side, with the figures of the whole plan, the phases of the monthly
// burden and a chart.
//
// Each row of the parts table is a part (engine/Finanzierungsplan.h): an
// annuity loan stored from the main window's current calculation as the
// offer comparison stores an offer ("Hauptdarlehen übernehmen"; "zurückholen"
// puts it back into the main window, "ersetzen" stores the main window's
// calculation in its place), or a promotional loan entered in the dialog
// "Förderdarlehen". After every change the window asks the engine for the
// plan's figures and texts and shows them; it computes nothing itself.
// Modeless; made when first opened and kept until the program ends, so that
// the plan lives as long as the program.
#pragma once

#include "engine/Angebot.h"
#include "engine/Finanzierungsplan.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Finanzierungsplanfenster;
}

class Foerderdialog;
class QKeyEvent;
class QPushButton;
class QTableWidgetItem;
class TVorSchauForm;
class Planbericht;

class Finanzierungsplanfenster final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Finanzierungsplanfenster)

public:
    // The main window's current calculation as an offer, once its input is
    // finished (a field being typed into is left and checked); none when a
    // check rejects it.
    using Holen = std::function<std::optional<Angebot>()>;
    // The main window's inputs as they stand, unchecked (the payout month a
    // new promotional loan starts from).
    using Stand = std::function<Angebotseingaben()>;
    // Puts an offer's inputs into the main window and calculates them.
    using Einsetzen = std::function<void(const Angebotseingaben&)>;

    explicit Finanzierungsplanfenster(QWidget* parent = nullptr);
    ~Finanzierungsplanfenster() override;

    // How the window reaches the main window (placed beside it) and the
    // print preview; set once, right after it is made.
    void setHauptfenster(Holen holen, Stand stand, Einsetzen einsetzen, const QWidget* hauptfenster);
    void setVorschau(TVorSchauForm* vorschau) { m_vorschau = vorschau; }

    // Shows the window in front, without making it modal.
    void Zeigen();

    const Finanzierungsplan& plan() const { return m_plan; }
    const Planergebnis& ergebnis() const { return m_ergebnis; }
    // Puts a whole plan in place (a plan read from a file), and shows it.
    void setPlan(Finanzierungsplan plan);

    // The row chosen in the parts table; -1 for none.
    int gewaehlteZeile() const;

    // Handlers of the buttons.
    void UebernehmenClick();
    void ZurueckholenClick();
    void ErsetzenClick();
    void FoerderHinzufuegenClick();
    void BearbeitenClick();
    void EntfernenClick();
    void KopierenClick();
    void DruckenClick();

    // The dialog "Förderdarlehen", made when it is first needed.
    Foerderdialog* foerderdialog() const { return m_dialog; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void planZeigen();
    void bausteineZeigen();
    void gesamtZeigen();
    void phasenZeigen();
    void knoepfeAnpassen();
    void bezeichnungGeaendert(QTableWidgetItem* zelle);
    void dialogOeffnen(int zeile);
    void dialogAngenommen();
    void waehle(int zeile);

    std::unique_ptr<Ui::Finanzierungsplanfenster> m_ui;
    Finanzierungsplan m_plan;
    Planergebnis m_ergebnis;
    Holen m_holen;
    Stand m_stand;
    Einsetzen m_einsetzen;
    const QWidget* m_hauptfenster = nullptr;
    TVorSchauForm* m_vorschau = nullptr;
    std::unique_ptr<Planbericht> m_bericht;
    Foerderdialog* m_dialog = nullptr;
    QStringList m_bausteinkoepfe; // the parts table's headings
    QStringList m_phasenkoepfe;   // the phase table's headings shown
    int m_dialogZeile = -1;       // the row the dialog edits; -1: it adds a part
    bool m_fuellt = false;        // the table is being filled: its changes are the window's own
    bool m_platziert = false;     // placed on the screen at its first showing
};
