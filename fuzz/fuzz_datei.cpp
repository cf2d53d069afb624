// Fuzz target for the reader of the work files. Any bytes are read as the
// text of a file: the reader answers with a state or with a message, never
// both, and never crashes, hangs or reads out of bounds. A state it gives
// is written again; that text reads back (what is read can be saved), and
// read once more it gives the same state (the texts stand as their fields
// show them once left). Last, the state's offers are calculated, as
// opening a file calculates them.
#include "engine/Arbeitsdatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Fehler(const char* was)
{
    std::fprintf(stderr, "fuzz_datei: %s\n", was);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const Dateiinhalt inhalt = ArbeitsdateiLesen(text, "fuzz.zinsolt");
    if (inhalt.stand.has_value() == !inhalt.meldung.empty())
        Fehler("a state and a message, or neither");
    if (!inhalt.stand)
        return 0;
    const Dateiinhalt zurueck = ArbeitsdateiLesen(ArbeitsdateiText(*inhalt.stand), "fuzz.zinsolt");
    if (!zurueck.stand)
        Fehler(("a state read does not read back: " + zurueck.meldung).c_str());
    const Dateiinhalt nochmals = ArbeitsdateiLesen(ArbeitsdateiText(*zurueck.stand), "fuzz.zinsolt");
    if (!nochmals.stand || !(*nochmals.stand == *zurueck.stand))
        Fehler("a state written and read twice is not the same");
    (void)AngeboteAus(*inhalt.stand);
    return 0;
}
