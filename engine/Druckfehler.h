// What the program says when a printout fails: which step failed, on which
// printer or file, and why, as the system's error number gives it.
#pragma once

#include <cstdint>
#include <string>

enum class Druckfehlerart : uint8_t
{
    Keiner,
    KeineSeite,            // no page of the report lies in the chosen range
    DruckerNichtGeoeffnet, // the printer (or its spool file) could not be opened
    DruckFehlgeschlagen,   // a page or the end of the job was not accepted by the printer
    DateiNichtGeschrieben, // the file was not written completely
    AuftragAbgelehnt,      // the print system did not take the finished job
};

struct Druckfehler
{
    Druckfehlerart Art = Druckfehlerart::Keiner;
    std::string Ziel; // the printer's name or the file's path, UTF-8
    // The system's error number (errno); for AuftragAbgelehnt the status
    // the print system answered with (an IPP status code). 0 when not known.
    int Fehlernummer = 0;
};

// The reason of an error number as a German sentence:
// ENOSPC "Auf dem Gerät ist kein Speicherplatz mehr verfügbar." and a few
// more; any other number gives a general sentence naming the number.
std::string Fehlergrund(int fehlernummer);

// Why the print system did not take a job, as a German sentence, from the
// IPP status it answered with: 0x0506 "Die Warteschlange nimmt zurzeit keine
// Aufträge an." and a few more; the print server not reached gives
// "Das Drucksystem ist nicht erreichbar."; any other status a general
// sentence naming it.
std::string Ablehnungsgrund(int ippStatus);

// Whether an IPP status tells that the request was done (the successful
// codes 0x0000 to 0x00FF).
constexpr bool DrucksystemErfolg(int ippStatus)
{
    return ippStatus >= 0 && ippStatus <= 0xFF;
}

// The message of the box; empty for Keiner.
std::string Druckfehlermeldung(const Druckfehler& fehler);
