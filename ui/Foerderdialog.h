// The dialog "Förderdarlehen" of the financing plan: the inputs of a
// promotional loan with repayment-free start years. Each field is checked
// when it is left, by the rules of engine/Foerderdarlehen.h, and a value its
// check rejects is answered with the program's rejection sequence
// (teile/Feldablehnung.h: the field turns red, the message names the range,
// the focus goes back into the field).
// "OK" checks the inputs as a whole once more and closes the dialog with
// them; "Abbrechen" and Escape close it without. The dialog is modal to the
// plan's window and keeps nothing between openings but its place.
#pragma once

#include "engine/Foerderdarlehen.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class Foerderdialog;
}

class Foerderdialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Foerderdialog)

public:
    explicit Foerderdialog(QWidget* eltern = nullptr);
    ~Foerderdialog() override;

    // Puts a loan's Bezeichnung and inputs into the fields.
    void setzen(const QString& bezeichnung, const Foerdereingaben& eingaben);

    // What the fields hold.
    QString bezeichnung() const;
    Foerdereingaben eingaben() const;

    // "OK": the inputs as a whole are checked; the first field that fails
    // is answered as its own exit would be, otherwise the dialog closes
    // accepted.
    void OkClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<Foerderfeld> feldArt(const QObject* feld) const;
    QLineEdit* feldFuer(Foerderfeld f) const;
    void feldBetreten(QLineEdit* feld);
    void feldVerlassen(QLineEdit* feld, Qt::FocusReason grund);
    Foerdertexte texte() const;

    std::unique_ptr<Ui::Foerderdialog> m_ui;
};
