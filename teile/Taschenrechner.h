// The pocket calculator: a small modal dialog with digits, + - x /, =,
// clear, sign change and decimal comma, usable by mouse and keyboard. It is
// shown with a start value; OK hands back the value in the display, Cancel
// leaves value() as it was.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class Taschenrechner : public QDialog
{
    Q_OBJECT

public:
    explicit Taschenrechner(QWidget* parent = nullptr);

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
    double m_wert = 0.0;
    QLabel* m_anzeige = nullptr;

    void beginnen();
    void beginnenMitNull();
    void zifferEingeben(int ziffer);
    void komma();
    void rueckschritt();
    void vorzeichen();
    void rechenart(QChar art);
    void gleich();
    void loeschen();
    void bestaetigen();
    bool ausrechnen();
    void eingabeUebernehmen();
    void anzeigen();

    QPushButton* m_ok = nullptr;
    QPushButton* m_abbrechen = nullptr;
    // The number being typed, as shown; empty while a result is shown.
    QString m_eingabe;
    // The number in the display.
    double m_anzeigeWert = 0.0;
    // The first operand of the pending operation.
    double m_speicher = 0.0;
    // The pending operation (+ - * /), or a null character.
    QChar m_rechenart;
    // The next digit starts a new number.
    bool m_neueZahl = true;
    // The display shows the error text; only C or a digit goes on.
    bool m_fehler = false;
};
