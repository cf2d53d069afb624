// The subsidy calculator: a small modal dialog that computes the yearly state
// home-ownership subsidy from the kind of home, the number of children and
// two ecological bonuses of a new build. The one instance is created hidden at
// program start and keeps the state of its controls between openings.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SpinEdit;

// The currency text of an amount, or the empty text when it is 0.
QString BetragWennNichtNull(double betrag);

class TZulageForm : public QDialog
{
    Q_OBJECT

public:
    explicit TZulageForm(QWidget* parent = nullptr);
    ~TZulageForm() override;

    // Shows the dialog modally; true when it was closed with OK.
    bool Ausfuehren();

    // The yearly subsidy total computed last; 0 when the dialog is created.
    double Foerderung = 0.0;

    // Recomputes the four amounts, the total and the OK state.
    void ZulageBerechnen();

    QComboBox* ComboBox2 = nullptr;
    SpinEdit* RxSpinEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void ComboBox2Change();
    bool ComboBox2KeyPress(QWidget* feld, int taste);
};
