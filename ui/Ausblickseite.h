// The tab "Effektivzins" of the main window (its tool tip "Effektivzins /
// Anschluss"; the longer caption does not fit beside the two others): the effective
// annual rate of the fixed term with the disagio, and the follow-up
// financing of the remaining debt until the loan is repaid.
//
// The page shows what engine/Ausblick.h computes from the record of the
// last calculation; its two fields hold the follow-up inputs. Leaving a
// field with a value its check accepts asks the window to show the outlook
// anew (vorgabenGeaendert); a value it rejects is answered with the
// program's rejection (teile/Feldablehnung.h), as in the group "Vorgaben",
// whichever way the field is left (Tab, a click, Ctrl+Tab or a click on
// another tab, which brings this page back), and the figures then show the
// field as it is read, as the report and an offer read it: a rejected value
// counts as an empty field.
//
// A row of figures whose value is not shown leaves its place to the rows
// below it (AusblickzeileGezeigt); a loan repaid within the term shows a
// sentence in place of the follow-up inputs.
#pragma once

#include "engine/Ausblick.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class Wertfeld;

namespace Ui {
class Ausblickseite;
}

class Ausblickseite final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Ausblickseite)

public:
    explicit Ausblickseite(QWidget* eltern = nullptr);
    ~Ausblickseite() override;

    // The follow-up inputs as their fields hold them; an empty field gives none.
    Anschlussvorgaben vorgaben() const;

    // The texts of the two fields, as an offer stores them, and back.
    QString anschlusszinsText() const;
    QString anschlusstilgungText() const;
    void setzeTexte(const QString& anschlusszins, const QString& anschlusstilgung);

    // Finishes a typed input the way leaving its field would, for a caller
    // that takes the inputs while the focus is still in a field (an offer
    // stored from the comparison): false when the field's check rejected
    // it (the rejection is then on screen), true otherwise, also when the
    // focus is in neither field.
    bool eingabeAbschliessen();

    // Shows the outlook of the record's last calculation; a run that
    // computed nothing empties every figure.
    void zeigen(const TBerechnung& b);

signals:
    // A field was left with a value its check accepts.
    void vorgabenGeaendert();
    // "Angebote vergleichen …" was pressed.
    void vergleichGewuenscht();
    // "Finanzierungsplan …" was pressed.
    void planGewuenscht();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row of figures: its caption, its value label and the text it shows,
    // and the place the form designs for it.
    struct Zeile
    {
        QLabel* beschriftung;
        Wertfeld* wert;
        std::string Ausblicktexte::*text;
        int oben = 0;
    };

    void feldBetreten(QLineEdit* feld);
    bool feldVerlassen(QLineEdit* feld, Qt::FocusReason grund);

    std::unique_ptr<Ui::Ausblickseite> m_ui;
    // The rows in blocks; the rows shown in a block take the places of its
    // first rows, one below the other.
    std::vector<std::vector<Zeile>> m_bloecke;
};
