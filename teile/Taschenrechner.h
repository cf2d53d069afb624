// The pocket calculator: a small modal dialog with digits, + - x /, =,
// clear, sign change and decimal comma, usable by mouse and keyboard. It is
// shown with a start value; OK hands back the value in the display, Cancel
// leaves value() as it was. Its keys are laid out in Taschenrechner.ui; the
// arithmetic is the engine's Rechnerkern.
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

// The key type of the arithmetic (engine/Rechnerkern.h); the arithmetic
// itself stays in the source, so the includers of the dialog do not read it.
enum class Rechentaste : uint8_t;

namespace Ui {
class Taschenrechner;
}

class Taschenrechner : public QDialog
{
    Q_OBJECT

public:
    explicit Taschenrechner(QWidget* parent = nullptr);
    ~Taschenrechner() override;

    double value() const { return m_wert; }
    void setValue(double wert) { m_wert = wert; }

    // Shows the dialog modally starting with value(); true when confirmed,
    // and value() is then the confirmed result.
    bool execute();

    // Completes the dialog (icons, fixed size) before it first shows.
    void setVisible(bool sichtbar) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Presses a key of the calculator; a confirming key closes the dialog.
    void druecke(Rechentaste taste);
    void anzeigen();

    std::unique_ptr<Ui::Taschenrechner> m_ui;
    struct Kern;
    std::unique_ptr<Kern> m_kern;
    double m_wert = 0.0;
};
