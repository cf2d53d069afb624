// The tab "Effektivzins" of the main window (its tool tip "Effektivzins /
// Anschluss"; the longer caption does not fit beside the two others): the effective
// annual rate of the fixed term with the disagio, and the follow-up
// financing of the remaining debt until the loan is repaid.
//
// The page shows what engine/Ausblick.h computes from the record of the
// last calculation; its two fields hold the follow-up inputs. Leaving a
// field with a value its check accepts asks the window to show the outlook
// anew (vorgabenGeaendert); a value it rejects is answered with the
// program's rejection, as in the group "Vorgaben".
#pragma once

#include "engine/Ausblick.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;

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

    // Leaves a field of the page being typed into, as a click away would:
    // its check, then its value or its rejection. False when the check
    // rejected the text.
    bool eingabeAbschliessen();

    // Shows the outlook of the record's last calculation; a run that
    // computed nothing empties every figure.
    void zeigen(const TBerechnung& b);

signals:
    // A field was left with a value its check accepts.
    void vorgabenGeaendert();
    // "Angebote vergleichen …" was pressed.
    void vergleichGewuenscht();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feldBetreten(QLineEdit* feld);
    void feldVerlassen(QLineEdit* feld, Qt::FocusReason grund);
    void zurueckweisen(QLineEdit* feld, const QString& meldung, Qt::FocusReason grund);

    std::unique_ptr<Ui::Ausblickseite> m_ui;
    bool m_pruefungLaeuft = false; // a rejection message is on screen
};
