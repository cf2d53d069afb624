// An amount field: holds a value with two decimals, shows it in the currency
// format ("1.234,56 DM") while it does not have the focus and in the fixed
// format ("1234,56") while it is edited. Typed in German notation; the value
// is taken from the text when the field is left.
#pragma once

#include <QLineEdit>

class CurrencyEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CurrencyEdit(QWidget* parent = nullptr);

    // The value as typed so far (read from the text while editing).
    double value() const;
    // Rounds to cents and shows the value in the format of the current state.
    void setValue(double wert);

signals:
    void valueChanged(double wert);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void zeigeWert();

    double m_wert = 0.0;
    // The field is being edited: its text, not m_wert, holds the value.
    bool m_bearbeitung = false;
};
