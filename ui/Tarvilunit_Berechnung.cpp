// The calculate operation and the short summary of its results.
//
// Button2Click is invoked by code only: after every change that can alter
// the result. It copies the texts of the input fields into `Berechnung`,
// runs the engine, fills or empties the summary and redraws the view.
#include "ui/Tarvilunit.h"

#include "teile/Bausteine.h"

#include "engine/Restschuldmodul2.h"
#include "engine/moduletx.h"
#include "teile/SpinEdit.h"
#include "teile/Zahltexte.h"

#include <QByteArray>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <cstdint>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The month table holds 15 years of months.
constexpr int32_t LaengsteZinsbindung = 15;

} // namespace

void TRechnerForm::baueUebersicht()
{
    QGroupBox* g = GroupBox2;

    Beschriftung(u"Label28"_s, u"Nominalzinssatz"_s, g, 10, 25, 13);
    Beschriftung(u"Label12"_s, u"anf.Tilgungssatz"_s, g, 10, 40, 13);
    Beschriftung(u"Label30"_s, u"Restschuld nach Ablauf"_s, g, 10, 60, 13);
    Beschriftung(u"Label27"_s, u"der Zinsbindung"_s, g, 10, 75, 13);
    Beschriftung(u"Label31"_s, u"summierter Zinsaufwand"_s, g, 10, 95, 13);
    Beschriftung(u"Label16"_s, u"gesamte Tilgungsleistung"_s, g, 10, 110, 13);

    Label34 = Wertanzeige(u"Label34"_s, g, 170, 25, 81, 13);
    Label20 = Wertanzeige(u"Label20"_s, g, 170, 40, 81, 13);
    Label32 = Wertanzeige(u"Label32"_s, g, 135, 75, 116, 13);
    Label33 = Wertanzeige(u"Label33"_s, g, 170, 95, 81, 13);
    Label24 = Wertanzeige(u"Label24"_s, g, 170, 110, 81, 13);
    QFont fett = Label32->font();
    fett.setBold(true);
    Label32->setFont(fett);

    Linie(u"BevelUebersicht1"_s, g, 10, 56, 241);
    Linie(u"BevelUebersicht2"_s, g, 10, 91, 241);
}

void TRechnerForm::Button2Click()
{
    // 1. The inputs into the record; an empty field gives 0, and the
    //    repayment figures stand as the user left them.
    //
    //    A value no field can accept never reaches the engine. A number too
    //    large to be read (infinite) counts as no number at all. A fixed-
    //    interest term beyond the 15 years of the month table can stand in
    //    the field while its rejection is on screen, since the two buttons
    //    beside the loan amount calculate without taking the focus; it is
    //    neither cut to 8 bits nor to 15 years. Either makes this run
    //    impossible, as a missing loan amount does: the engine gets no term
    //    and computes nothing.
    bool moeglich = true;
    const auto wert = [&moeglich](const QLineEdit* feld) {
        const double v = Zahl(feld->text());
        if (std::isfinite(v))
            return v;
        moeglich = false;
        return 0.0;
    };

    Berechnung.StartMonat = static_cast<uint16_t>(ComboBox4->currentIndex());
    Berechnung.StartJahr = static_cast<uint16_t>(RxSpinEdit3->value());
    Berechnung.Darlehensbetrag = wert(Edit1);
    const int32_t jahre = Ganzzahl(Edit2->text());
    const bool jahreImPlan = 0 <= jahre && jahre <= LaengsteZinsbindung;
    Berechnung.Nominalzins = wert(Edit3);
    Berechnung.Tilgungssatz = wert(Edit4);
    Berechnung.Monatsrate = wert(Edit5);
    Berechnung.Jahresrate = wert(Edit6);
    Berechnung.TilgungsfreieJahre = 0;
    Berechnung.Rueckzahlungsjahre = 0;
    Berechnung.Perioden = 12;
    Berechnung.Auszahlungskurs = wert(Edit9);
    Berechnung.Zinsbindung = moeglich && jahreImPlan ? static_cast<uint8_t>(jahre) : uint8_t{0};

    // 2. The engine.
    BerechnungAusfuehren();

    // 3. The summary shows something when a payment figure exists after the
    //    run (or a term without repayment, which this window never passes).
    const bool fuellen =
        Berechnung.Tilgungssatz != 0.0 || Berechnung.Monatsrate != 0.0 || Berechnung.Jahresrate != 0.0 ||
        Berechnung.Rueckzahlungsjahre != 0 ||
        (Berechnung.Zinsbindung >= 1 && Berechnung.TilgungsfreieJahre == Berechnung.Zinsbindung);

    if (fuellen) {
        // 4. Each value in the number format with its suffix; one that reads
        //    as 0 leaves its label empty.
        Label34->setText(TextWennPositiv(Zahltext(Berechnung.Nominalzins, u" %"_s)));
        Label20->setText(TextWennPositiv(Zahltext(Berechnung.Tilgungssatz, u" %"_s)));
        Label32->setText(TextWennPositiv(Zahltext(Berechnung.Restschuld, u" DM"_s)));
        Label33->setText(TextWennPositiv(Zahltext(Berechnung.Zinssumme, u" DM"_s)));
        Label24->setText(TextWennPositiv(Zahltext(Berechnung.Tilgungssumme, u" DM"_s)));
    } else {
        // 5. Nothing was computed and nothing was given.
        for (QLabel* label : {Label34, Label20, Label32, Label33, Label24})
            label->clear();
    }

    // 6. The bar strip, the chart and the month detail.
    AnzeigeAktualisieren();
}
