// The messages of a failed printout: the step, the printer or file, and
// the reason from the system's error number.
#include "engine/Druckfehler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct GrundFall
{
    const char* name;
    int fehlernummer;
    const char* erwartet;
};

class FehlergrundTest : public testing::TestWithParam<GrundFall>
{
};

TEST_P(FehlergrundTest, DeutscherSatzZurFehlernummer)
{
    EXPECT_EQ(Fehlergrund(GetParam().fehlernummer), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FehlergrundTest,
    testing::Values(
        GrundFall{"Platte_voll", ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar."},
        // A full quota is a full disk for the user.
        GrundFall{"Kontingent_voll", EDQUOT, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar."},
        GrundFall{"Keine_Berechtigung", EACCES, "Der Zugriff wurde verweigert."},
        GrundFall{"Nicht_erlaubt", EPERM, "Der Zugriff wurde verweigert."},
        GrundFall{"Ordner_fehlt", ENOENT, "Die Datei oder ihr Ordner existiert nicht."},
        GrundFall{"Nur_lesbar", EROFS, "Das Dateisystem kann nur gelesen werden."},
        GrundFall{"Zu_gross", EFBIG, "Die Datei ist zu groß."},
        GrundFall{"Ein_Ordner", EISDIR, "Unter diesem Namen gibt es einen Ordner."},
        GrundFall{"Geraetefehler", EIO, "Beim Schreiben auf das Gerät ist ein Fehler aufgetreten."},
        // Any other number: a general sentence that still names it.
        GrundFall{"Andere_Nummer", EBADF, "Das System meldet den Fehler 9."},
        GrundFall{"Unbekannt", 0, "Der Grund ist nicht bekannt."}),
    [](const testing::TestParamInfo<GrundFall>& i) { return std::string(i.param.name); });

struct MeldungFall
{
    const char* name;
    Druckfehler fehler;
    const char* erwartet;
};

class DruckfehlermeldungTest : public testing::TestWithParam<MeldungFall>
{
};

TEST_P(DruckfehlermeldungTest, SchrittZielUndGrund)
{
    EXPECT_EQ(Druckfehlermeldung(GetParam().fehler), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DruckfehlermeldungTest,
    testing::Values(
        MeldungFall{"Kein_Fehler", {Druckfehlerart::Keiner, "x.pdf", 0}, ""},
        MeldungFall{"Datei_auf_voller_Platte",
                    {Druckfehlerart::DateiNichtGeschrieben, "/mnt/klein/Verlauf.pdf", ENOSPC},
                    "Die Datei „/mnt/klein/Verlauf.pdf“ konnte nicht geschrieben werden: Auf dem "
                    "Gerät ist kein Speicherplatz mehr verfügbar."},
        MeldungFall{"Datei_ohne_Grund",
                    {Druckfehlerart::DateiNichtGeschrieben, "a.pdf", 0},
                    "Die Datei „a.pdf“ konnte nicht geschrieben werden: Der Grund ist nicht bekannt."},
        MeldungFall{"Drucker_nicht_geoeffnet",
                    {Druckfehlerart::DruckerNichtGeoeffnet, "Büro", 0},
                    "Der Drucker „Büro“ konnte nicht geöffnet werden."},
        MeldungFall{"Drucker_ohne_Namen",
                    {Druckfehlerart::DruckerNichtGeoeffnet, "", 0},
                    "Der Drucker konnte nicht geöffnet werden."},
        MeldungFall{"Druck_fehlgeschlagen",
                    {Druckfehlerart::DruckFehlgeschlagen, "Büro", 0},
                    "Der Druck auf „Büro“ ist fehlgeschlagen: der Drucker hat nicht alle Seiten "
                    "angenommen."},
        MeldungFall{"Warteschlange_lehnt_ab",
                    {Druckfehlerart::AuftragAbgelehnt, "Büro", 0x0506},
                    "Der Druckauftrag für „Büro“ wurde nicht angenommen: Die Warteschlange nimmt "
                    "zurzeit keine Aufträge an."},
        MeldungFall{"Drucksystem_fort",
                    {Druckfehlerart::AuftragAbgelehnt, "Büro", 0x0502},
                    "Der Druckauftrag für „Büro“ wurde nicht angenommen: Das Drucksystem ist nicht "
                    "erreichbar."},
        MeldungFall{"Anderer_Status",
                    {Druckfehlerart::AuftragAbgelehnt, "Büro", 0x0C01},
                    "Der Druckauftrag für „Büro“ wurde nicht angenommen: Das Drucksystem meldet den "
                    "Status 0x0C01."},
        MeldungFall{"Keine_Seite_im_Bereich",
                    {Druckfehlerart::KeineSeite, "Büro", 0},
                    "Im gewählten Seitenbereich liegt keine Seite des Berichts."}),
    [](const testing::TestParamInfo<MeldungFall>& i) { return std::string(i.param.name); });

} // namespace
