// A whole-number spin field with a lower and an upper bound.
//
// Behaviour the windows rely on:
// - Only digits and the signs + and - can be typed; other keys are refused
//   with a beep. While the user types, value() follows the typed number held
//   to the bounds (a year typed as 99999 reads as the upper bound until the
//   field is left, and the text shows it then); a text that is not a whole
//   number reads as minValue(). value() never leaves the bounds.
// - The spin buttons and the Up/Down keys change the value by 1 and stop at
//   the bounds.
// - When the field loses the focus, a typed value outside the bounds is
//   replaced by the nearer bound (eingabeBegrenzen()); a text that is not a
//   number is left as it is.
// - setValue() keeps the value within the bounds. A maximum below the minimum
//   makes the field show its minimum; a maximum equal to the minimum leaves
//   the value unlimited.
#pragma once

#include <QAbstractSpinBox>

class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    // What screen readers read and set through the spin box's value
    // interface: the value and the bounds that hold for it (the whole range
    // of int while it is unlimited).
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int minimum READ untereGrenze NOTIFY grenzenGeaendert)
    Q_PROPERTY(int maximum READ obereGrenze NOTIFY grenzenGeaendert)
    Q_PROPERTY(int stepSize READ schrittweite CONSTANT)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int value() const;
    void setValue(int wert);

    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    void setMinValue(int wert);
    void setMaxValue(int wert);

    // The bounds setValue() keeps a value in.
    int untereGrenze() const;
    int obereGrenze() const;
    static int schrittweite() { return 1; }

    void stepBy(int steps) override;

    // What leaving the field does to its text: a typed value outside the
    // bounds becomes the nearer bound. For a caller that takes the value
    // while the field still holds the focus.
    void eingabeBegrenzen();

    // The number as typed, not held to the bounds (a text that is not a
    // whole number reads as minValue()): for a window that shows what the
    // typed number gives while the field is edited, as the subsidy dialog
    // does for its children.
    int getippterWert() const { return m_getippt; }

signals:
    // Every change of the value, by typing, stepping or setValue().
    void valueChanged(int wert);
    // A new minimum or maximum.
    void grenzenGeaendert();
    // Every change of the typed number (getippterWert()).
    void getipptGeaendert(int wert);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool unbegrenzt() const { return m_max == m_min; }
    int m_getippt = 0;
    int begrenzt(int wert) const;
    void textGeaendert(const QString& text);

    int m_min = 0;
    int m_max = 100;
    int m_letzterWert = 0;
};
