// The chart of the financing plan: the stacked upper edges of the parts'
// bands, the months drawn when the chart has less room than months, and the
// marks of its axes. Each row says why its figures are right.
#include "engine/Planbild.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Planbild, BaenderStapelnAufDenVorigen)
{
    // Two parts, the second paid out a month later and repaid earlier:
    // outside its run it adds 0, and the top band is the total debt.
    Planreihen r;
    r.Restschulden = {{1000.10, 900.20, 800.30, 700.40}, {0.0, 500.05, 250.01, 0.0}};
    const std::vector<std::vector<double>> stapel = GestapelteRestschulden(r);
    ASSERT_EQ(stapel.size(), 2u);
    EXPECT_EQ(stapel[0], r.Restschulden[0]);
    EXPECT_EQ(stapel[1], (std::vector<double>{1000.10, 1400.25, 1050.31, 700.40}));
    EXPECT_TRUE(GestapelteRestschulden(Planreihen{}).empty());
}

TEST(Planbild, StuetzmonateMitDemLetzten)
{
    // Room for every month: all of them.
    EXPECT_EQ(Stuetzmonate(5, 10), (std::vector<int>{0, 1, 2, 3, 4}));
    // 10 months on 4 points: every 3rd, and the last so that the payoff shows.
    EXPECT_EQ(Stuetzmonate(10, 4), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(Stuetzmonate(11, 4), (std::vector<int>{0, 3, 6, 9, 10}));
    EXPECT_TRUE(Stuetzmonate(0, 4).empty());
}

TEST(Planbild, AchseInStufenVon125)
{
    // 210.000 DM in at most 6 steps: 35.000 rounds up to 50.000, 5 steps.
    const Achsenteilung a = AchseTeilen(210000.0, 6);
    EXPECT_EQ(a.stufe, 50000.0);
    EXPECT_EQ(a.schritte, 5);
    EXPECT_EQ(a.oben, 250000.0);
    // 943,33 DM in 8 steps: 117,9 rounds up to 200.
    EXPECT_EQ(AchseTeilen(943.33, 8).stufe, 200.0);
    // An exact multiple ends on it; an empty chart still has one step of 1.
    EXPECT_EQ(AchseTeilen(1000.0, 5).oben, 1000.0);
    EXPECT_EQ(AchseTeilen(0.0, 5).oben, 1.0);
}

TEST(Planbild, JahresmarkenImJanuar)
{
    // From December 2020 (2020 * 12 + 11) to March 2052: the first January
    // is 2021's; 32 years in at most 16 labels take every 2nd year.
    EXPECT_EQ(Jahresmarken(2020 * 12 + 11, 2052 * 12 + 2, 40).front(), 2021);
    const std::vector<int> jede2 = Jahresmarken(2020 * 12 + 11, 2052 * 12 + 2, 16);
    EXPECT_EQ(jede2.front(), 2022);
    EXPECT_EQ(jede2.back(), 2052);
    EXPECT_EQ(jede2.size(), 16u);
    // A start in January labels that year.
    EXPECT_EQ(Jahresmarken(2021 * 12, 2023 * 12, 10), (std::vector<int>{2021, 2022, 2023}));
    EXPECT_EQ(AchsenBetrag(250000.0), "250.000 DM");
}
