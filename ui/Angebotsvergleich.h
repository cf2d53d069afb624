// The window "Angebotsvergleich": up to three calculations side by side.
//
// Each column "Angebot A" .. "Angebot C" holds an offer (engine/Angebot.h):
// "übernehmen" stores the main window's current calculation in it,
// "zurückholen" puts it back into the main window, which calculates it, and
// "leeren" empties it. A stored offer keeps the figures of its own
// calculation until it is replaced. The table and its clipboard forms come
// from the engine; the window shows them. Modeless, created hidden at start
// and kept until the program ends, so its columns live as long as the
// program; a work file keeps their inputs (engine/Arbeitsdatei.h).
#pragma once

#include "engine/Angebot.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class Angebotsvergleich;
}

class QLabel;
class QPushButton;

class Angebotsvergleich final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Angebotsvergleich)

public:
    // The main window's current calculation as an offer.
    using Holen = std::function<Angebot()>;
    // Puts an offer's inputs into the main window and calculates them.
    using Einsetzen = std::function<void(const Angebotseingaben&)>;

    explicit Angebotsvergleich(QWidget* parent = nullptr);
    ~Angebotsvergleich() override;

    // How the window reaches the main window; set once by the start sequence.
    void setHauptfenster(Holen holen, Einsetzen einsetzen);

    // Shows the window in front, without making it modal.
    void Zeigen();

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
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* zelle(Vergleichszeile z, int spalte) const;
    QPushButton* knopf(const char* art, int spalte) const;
    void tabelleZeigen();

    std::unique_ptr<Ui::Angebotsvergleich> m_ui;
    Angebotsspalten m_spalten;
    Holen m_holen;
    Einsetzen m_einsetzen;
    bool m_platziert = false; // placed on the screen at its first showing
};
