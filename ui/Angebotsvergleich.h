// The window "Angebotsvergleich": up to three calculations side by side.
//
// Each column "Angebot A" .. "Angebot C" holds an offer (engine/Angebot.h):
// "übernehmen" stores the main window's current calculation in it (asking
// first when the column holds one), "zurückholen" puts it back into the main
// window, which calculates it, and "leeren" empties it. A stored offer keeps
// the figures of its own calculation until it is replaced. The table and its
// clipboard forms come from the engine; the window shows them. Modeless,
// created hidden at start and kept until the program ends, so its columns
// live as long as the program; a work file keeps their inputs
// (engine/Arbeitsdatei.h).
#pragma once

#include "engine/Angebot.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Angebotsvergleich;
}

class QLabel;
class QPushButton;

class Angebotsvergleich final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Angebotsvergleich)

public:
    // The main window's current calculation as an offer; none when a value
    // being typed there is rejected by its field's check.
    using Holen = std::function<std::optional<Angebot>()>;
    // Puts an offer's inputs into the main window and calculates them.
    using Einsetzen = std::function<void(const Angebotseingaben&)>;

    explicit Angebotsvergleich(QWidget* parent = nullptr);
    ~Angebotsvergleich() override;

    // How the window reaches the main window; set once by the start sequence.
    void setHauptfenster(Holen holen, Einsetzen einsetzen);

    // Shows the window in front, without making it modal; the first time
    // beside `hauptfenster` where the screen has room (else, and without a
    // main window, centred on the screen), later where the user left it.
    void Zeigen(const QWidget* hauptfenster = nullptr);

    const Angebotsspalten& spalten() const { return m_spalten; }
    // Puts the offers of a file in place of the columns, and shows them.
    void setzeSpalten(const Angebotsspalten& spalten);

signals:
    // A column was filled or emptied by the user.
    void spaltenGeaendert();

public:
    // Handlers of the column buttons and of "Kopieren".
    void UebernehmenClick(int spalte);
    void ZurueckholenClick(int spalte);
    void LeerenClick(int spalte);
    void KopierenClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cells of one row and the buttons of one column, from the form.
    using Zeilenzellen = std::array<QLabel*, AngeboteAnzahl>;
    struct Spaltenknoepfe
    {
        QPushButton* uebernehmen;
        QPushButton* zurueckholen;
        QPushButton* leeren;
    };

    bool ersetzenBestaetigt(int spalte);
    void tabelleZeigen();
    void groesseDemInhaltAnpassen();

    std::unique_ptr<Ui::Angebotsvergleich> m_ui;
    std::array<Zeilenzellen, VergleichszeilenAnzahl> m_zellen{};
    std::array<Spaltenknoepfe, AngeboteAnzahl> m_knoepfe{};
    Angebotsspalten m_spalten;
    Holen m_holen;
    Einsetzen m_einsetzen;
    bool m_platziert = false; // placed on the screen at its first showing
};
