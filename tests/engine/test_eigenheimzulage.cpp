// The yearly home-ownership subsidy and the loan amount raised by it.
#include "engine/Eigenheimzulage.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

struct ZulageFall
{
    const char* name;
    Objektart art;
    int kinder;
    bool heizung, waermeschutz;
    Zulage erwartet;
};

// Failure messages name the row.
void PrintTo(const ZulageFall& f, std::ostream* os)
{
    *os << f.name;
}

class ZulageTest : public testing::TestWithParam<ZulageFall>
{
};

TEST_P(ZulageTest, BetraegeUndSumme)
{
    const ZulageFall& f = GetParam();
    const Zulage z = ZulageFuer(f.art, f.kinder, f.heizung, f.waermeschutz);
    EXPECT_EQ(z.grundbetrag, f.erwartet.grundbetrag);
    EXPECT_EQ(z.kinder, f.erwartet.kinder);
    EXPECT_EQ(z.oeko1, f.erwartet.oeko1);
    EXPECT_EQ(z.oeko2, f.erwartet.oeko2);
    EXPECT_EQ(z.summe, f.erwartet.summe);
}

using enum Objektart;

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZulageTest,
    testing::Values(
        ZulageFall{"NeubauZweiKinderBeideBoni", Neubau, 2, true, true, {5000, 3000, 500, 400, 8900}},
        ZulageFall{"HoechsteZulage", Neubau, 10, true, true, {5000, 15000, 500, 400, 20900}},
        ZulageFall{"NeubauNurHeizung", Neubau, 0, true, false, {5000, 0, 500, 0, 5500}},
        // The two bonuses count for a new build only.
        ZulageFall{"AltbauOhneBoni", Altbau, 3, true, true, {1500, 4500, 0, 0, 6000}},
        ZulageFall{"OhneObjektartNichts", Keine, 3, true, true, {0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<ZulageFall>& i) { return std::string(i.param.name); });

TEST(BetragMitZulage, AchtJahreZumBetrag)
{
    EXPECT_EQ(BetragMitZulage(200000, 5000), 240000.0);
    // Without an amount the subsidy alone.
    EXPECT_EQ(BetragMitZulage(0, 5000), 40000.0);
    // An amount too long to be read stays as it is.
    EXPECT_EQ(BetragMitZulage(std::numeric_limits<double>::infinity(), 5000), std::nullopt);
}

} // namespace
