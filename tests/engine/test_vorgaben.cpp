// The inputs of the calculate operation: what reaches the record from the
// field texts, and when the summary shows the results.
#include "engine/Vorgaben.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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

class UnmoeglicheVorgabeTest : public testing::TestWithParam<UnmoeglichFall>
{
};

// A value that cannot reach the engine leaves it without a term, so that it
// computes nothing; no infinite number reaches the record.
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
                    UnmoeglichFall{"KursZuGrossZumLesen", &Vorgabetexte::auszahlungskurs, Riesig}),
    [](const testing::TestParamInfo<UnmoeglichFall>& i) { return std::string(i.param.name); });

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
