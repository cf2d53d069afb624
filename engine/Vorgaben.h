// The inputs of the calculate operation: the texts of the group "Vorgaben"
// copied into the calculation record, and whether the short summary of the
// results shows anything after the run.
#pragma once

#include "engine/Restschuldmodul2.h"

#include <cstdint>
#include <string>

// The texts of the input fields as they stand.
struct Vorgabetexte
{
    std::string darlehensbetrag;
    std::string auszahlungskurs;
    std::string zinsbindung;
    std::string nominalzins;
    std::string tilgungssatz;
    std::string monatsrate;
    std::string jahresrate;
};

// Copies the inputs into the record for a run of the engine: an empty field
// gives 0, and the repayment figures stand as the user left them; no
// repayment-free years, no full repayment, twelve payments a year.
//
// A value no field can accept never reaches the engine. A number too large
// to be read (infinite) counts as no number at all. A fixed-interest term
// beyond the 15 years of the month table can stand in the field while its
// rejection is on screen, since the two buttons beside the loan amount
// calculate without taking the focus; it is neither cut to 8 bits nor to 15
// years. Either makes the run impossible, as a missing loan amount does: the
// engine gets no term and computes nothing.
void VorgabenUebernehmen(TBerechnung& b, const Vorgabetexte& texte, uint16_t startMonat, uint16_t startJahr);

// The summary shows the results when a payment figure exists after the run
// (or a term without any repayment, which the window never passes);
// otherwise nothing was computed and nothing was given.
bool UebersichtGefuellt(const TBerechnung& b);
