// The inputs of the calculate operation: what reaches the record from the
// field texts, and when the summary shows the results.
#include "engine/Vorgaben.h"
#include "engine/moduletx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace {

// 100.000,00 DM over 10 years at 6,00 % with 1,00 % repayment, as the
// fields show them after they were left.
Vorgabetexte Darlehen()
{
    return {"100.000,00 DM", "100,00 %", "10 Jahr(e)", "6,00 %", "1,00 %", "", ""};
}

std::unique_ptr<TBerechnung> Uebernommen(const Vorgabetexte& texte)
{
    auto b = std::make_unique<TBerechnung>();
    MonateInitialisieren(*b);
    VorgabenUebernehmen(*b, texte, 2, 1998);
    return b;
}

TEST(Vorgaben, TexteWerdenZuZahlen)
{
    const auto b = Uebernommen(Darlehen());
    EXPECT_EQ(b->StartMonat, 2);
    EXPECT_EQ(b->StartJahr, 1998);
    EXPECT_EQ(b->Darlehensbetrag, 100000.0);
    EXPECT_EQ(b->Zinsbindung, 10);
    EXPECT_EQ(b->Nominalzins, 6.0);
    EXPECT_EQ(b->Tilgungssatz, 1.0);
    EXPECT_EQ(b->Monatsrate, 0.0);
    EXPECT_EQ(b->Jahresrate, 0.0);
    EXPECT_EQ(b->Auszahlungskurs, 100.0);
    EXPECT_EQ(b->Perioden, 12);
    EXPECT_EQ(b->TilgungsfreieJahre, 0);
    EXPECT_EQ(b->Rueckzahlungsjahre, 0);
}

struct UnmoeglichFall
{
    const char* name;
    std::string Vorgabetexte::*feld;
    std::string text;
};

// Failure messages name the row.
void PrintTo(const UnmoeglichFall& f, std::ostream* os)
{
    *os << f.name;
}

class UnmoeglicheVorgabeTest : public testing::TestWithParam<UnmoeglichFall>
{
};

// A value that cannot reach the engine leaves it without a term, so that it
// computes nothing, and counts as no number: no infinite number and no value
// its field would reject reaches the record.
TEST_P(UnmoeglicheVorgabeTest, GibtKeineZinsbindung)
{
    const UnmoeglichFall& f = GetParam();
    Vorgabetexte texte = Darlehen();
    texte.*f.feld = f.text;
    const auto b = Uebernommen(texte);
    EXPECT_EQ(b->Zinsbindung, 0);
    for (double wert : {b->Darlehensbetrag, b->Nominalzins, b->Tilgungssatz, b->Monatsrate, b->Jahresrate,
                        b->Auszahlungskurs})
        EXPECT_TRUE(std::isfinite(wert));
    EXPECT_LE(b->Darlehensbetrag, 9999999.0);
    EXPECT_LE(b->Nominalzins, 20.0);
    EXPECT_LE(b->Tilgungssatz, 30.0);
    EXPECT_LE(b->Auszahlungskurs, 100.0);
    // 100.000 DM at 6 %: the interest of a month is 500 DM, of a year 6.000 DM.
    EXPECT_TRUE(b->Monatsrate == 0.0 || b->Monatsrate >= 500.0);
    EXPECT_TRUE(b->Jahresrate == 0.0 || b->Jahresrate >= 6000.0);
}

const std::string Riesig(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Werte, UnmoeglicheVorgabeTest,
    testing::Values(UnmoeglichFall{"Bindung16Jahre", &Vorgabetexte::zinsbindung, "16 Jahr(e)"},
                    UnmoeglichFall{"Bindung271JahreIn8BitWaeren15", &Vorgabetexte::zinsbindung,
                                   "271 Jahr(e)"},
                    UnmoeglichFall{"BindungIn32BitNegativ", &Vorgabetexte::zinsbindung, "4294967295 Jahr(e)"},
                    UnmoeglichFall{"BetragZuGrossZumLesen", &Vorgabetexte::darlehensbetrag, Riesig},
                    UnmoeglichFall{"ZinsZuGrossZumLesen", &Vorgabetexte::nominalzins, Riesig},
                    UnmoeglichFall{"SatzZuGrossZumLesen", &Vorgabetexte::tilgungssatz, Riesig},
                    UnmoeglichFall{"MonatsrateZuGrossZumLesen", &Vorgabetexte::monatsrate, Riesig},
                    UnmoeglichFall{"JahresrateZuGrossZumLesen", &Vorgabetexte::jahresrate, Riesig},
                    UnmoeglichFall{"KursZuGrossZumLesen", &Vorgabetexte::auszahlungskurs, Riesig},
                    // Typed but not yet checked: the buttons beside the loan
                    // amount calculate without the field being left.
                    UnmoeglichFall{"BetragUeberHoechstbetrag", &Vorgabetexte::darlehensbetrag, "10000000"},
                    UnmoeglichFall{"Zins25744", &Vorgabetexte::nominalzins, "25744"},
                    UnmoeglichFall{"ZinsUnter1", &Vorgabetexte::nominalzins, "0,99"},
                    UnmoeglichFall{"SatzUeber30", &Vorgabetexte::tilgungssatz, "30,01"},
                    UnmoeglichFall{"SatzUnterEinemZehntel", &Vorgabetexte::tilgungssatz, "0,05"},
                    UnmoeglichFall{"KursUnter60", &Vorgabetexte::auszahlungskurs, "59"},
                    UnmoeglichFall{"KursUeber100", &Vorgabetexte::auszahlungskurs, "100,01"}),
    [](const testing::TestParamInfo<UnmoeglichFall>& i) { return std::string(i.param.name); });

// What a field's check accepts reaches the record as it stands, and an empty
// field is a value not given, not a rejected one.
TEST(Vorgaben, AngenommeneUndFehlendeWerteBleiben)
{
    Vorgabetexte texte = Darlehen();
    texte.darlehensbetrag = "9999999";
    texte.nominalzins = "20,004";
    texte.tilgungssatz = "";
    texte.monatsrate = "200000";
    const auto b = Uebernommen(texte);
    EXPECT_EQ(b->Zinsbindung, 10);
    EXPECT_EQ(b->Darlehensbetrag, 9999999.0);
    EXPECT_EQ(b->Nominalzins, 20.004);
    EXPECT_EQ(b->Monatsrate, 200000.0);
    for (std::string Vorgabetexte::*feld :
         {&Vorgabetexte::darlehensbetrag, &Vorgabetexte::nominalzins, &Vorgabetexte::auszahlungskurs}) {
        Vorgabetexte leer = Darlehen();
        leer.*feld = "";
        EXPECT_EQ(Uebernommen(leer)->Zinsbindung, 10);
    }
}

// A payment is the user's figure once its field accepted it: when the
// amount or the rate changes afterwards it is not measured against the new
// interest, and the schedule shows the debt growing.
TEST(Vorgaben, ZahlungUnterDemZinsBleibtStehen)
{
    Vorgabetexte texte = Darlehen();
    texte.darlehensbetrag = "100000";
    texte.nominalzins = "6";
    texte.tilgungssatz = "";
    for (const char* rate : {"499,99", "400"}) {
        texte.monatsrate = rate;
        const auto b = Uebernommen(texte);
        EXPECT_EQ(b->Zinsbindung, 10) << rate;
        EXPECT_EQ(b->Monatsrate, TextZuZahl(rate)) << rate;
    }
    texte.monatsrate = "";
    texte.jahresrate = "5999";
    EXPECT_EQ(Uebernommen(texte)->Jahresrate, 5999.0);
}

TEST(Vorgaben, UebersichtNurMitEinerZahlungsangabe)
{
    auto b = Uebernommen(Darlehen());
    BerechnungAusfuehren(*b);
    EXPECT_TRUE(UebersichtGefuellt(*b));
    // Without an amount nothing is derived, but the given rate still counts.
    Vorgabetexte ohneBetrag = Darlehen();
    ohneBetrag.darlehensbetrag.clear();
    VorgabenUebernehmen(*b, ohneBetrag, 2, 1998);
    BerechnungAusfuehren(*b);
    EXPECT_TRUE(UebersichtGefuellt(*b));
    ohneBetrag.tilgungssatz.clear();
    VorgabenUebernehmen(*b, ohneBetrag, 2, 1998);
    BerechnungAusfuehren(*b);
    EXPECT_FALSE(UebersichtGefuellt(*b));
}

} // namespace
