// The schedule for the clipboard: its rows are the report's texts, the
// plain form splits into tabs and lines, the HTML form is one table with
// its texts escaped.
#include "engine/Ausblick.h"
#include "engine/Berichtswerte.h"
#include "engine/Tabellenzelle.h"
#include "engine/Tilgungsplantext.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Darlehen
{
    const char* name;
    double betrag;
    double zins;
    double tilgungssatz;
    double monatsrate;
    uint8_t jahre;
    std::size_t monate; // rows of the report
};

std::unique_ptr<TBerechnung> Berechnet(const Darlehen& d)
{
    auto b = std::make_unique<TBerechnung>();
    MonateInitialisieren(*b);
    b->StartMonat = 0;
    b->StartJahr = 1999;
    b->Darlehensbetrag = d.betrag;
    b->Nominalzins = d.zins;
    b->Tilgungssatz = d.tilgungssatz;
    b->Monatsrate = d.monatsrate;
    b->Zinsbindung = d.jahre;
    b->Perioden = 12;
    b->Auszahlungskurs = 100;
    BerechnungAusfuehren(*b);
    return b;
}

// The schedule with the outlook the report prints with it.
std::vector<Tilgungsplanzeile> Zeilen(const TBerechnung& b, const Anschlussvorgaben& v = {})
{
    return TilgungsplanZeilen(b, AusblicktexteBerechnen(AusblickBerechnen(b, v)));
}

std::vector<std::vector<std::string>> Zerlegt(const std::string& text)
{
    std::vector<std::vector<std::string>> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            break;
        std::vector<std::string> zellen;
        std::stringstream zeile(text.substr(anfang, ende - anfang));
        std::string zelle;
        while (std::getline(zeile, zelle, '\t'))
            zellen.push_back(zelle);
        if (!zeile.str().empty() && zeile.str().back() == '\t')
            zellen.emplace_back();
        zeilen.push_back(zellen);
        anfang = ende + 1;
    }
    return zeilen;
}

std::size_t Anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

class TilgungsplanTest : public testing::TestWithParam<Darlehen>
{
};

// 12 title rows, the outlook, an empty row, the header, then every row the
// report prints, each with the report's nine cell texts in its column order.
TEST_P(TilgungsplanTest, ZeilenSindDieDesBerichts)
{
    const auto b = Berechnet(GetParam());
    const std::string text = TilgungsplanAlsText(Zeilen(*b));
    ASSERT_EQ(text.back(), '\n');
    const auto zeilen = Zerlegt(text);
    const Titelwerte t = TitelwerteBerechnen(*b);
    EXPECT_EQ(zeilen[0], (std::vector<std::string>{"Darlehensbetrag", t.Darlehensbetrag}));
    EXPECT_EQ(zeilen[1], (std::vector<std::string>{"Auszahlungskurs", "100,00 %"}));
    EXPECT_EQ(zeilen[11], (std::vector<std::string>{"davon durch Sondertilgungen", t.Sondertilgungen}));
    EXPECT_EQ(zeilen[12], std::vector<std::string>{"Ausblick nach Ablauf der Zinsbindung"});
    EXPECT_EQ(zeilen[13], std::vector<std::string>{"Effektivzins nach PAngV"});
    ASSERT_GE(zeilen.size(), 2 + GetParam().monate);
    const std::size_t kopf = zeilen.size() - GetParam().monate - 1;
    EXPECT_EQ(zeilen[kopf - 1], std::vector<std::string>{});
    EXPECT_EQ(zeilen[kopf].size(), 9u);
    EXPECT_EQ(zeilen[kopf][0], "Monat");
    // Between them, each line of the outlook one cell (a heading or a
    // sentence) or a caption with its value (empty only when nothing was
    // computed: the band then prints every caption).
    const bool gerechnet = b->Monate[0].Anfangsbestand > 0.0;
    for (std::size_t i = 14; i + 1 < kopf; ++i)
        EXPECT_TRUE(zeilen[i].size() == 1 || (zeilen[i].size() == 2 && (!gerechnet || !zeilen[i][1].empty())))
            << i;
    for (std::size_t i = 0; i < GetParam().monate; ++i) {
        const Zeilenwerte z = ZeilenwerteBerechnen(*b, uint16_t(i));
        EXPECT_EQ(zeilen[kopf + 1 + i],
                  (std::vector<std::string>{z.Monat, z.Anfangsbestand, z.Zins, z.Tilgung, z.Sonderbetrag,
                                            z.Summe, z.Endbestand, z.ZinsKumuliert, z.TilgungKumuliert}))
            << "row " << i;
    }
    // The HTML form: one table, a row for each line of the plain form.
    const std::string html = TilgungsplanAlsHtml(Zeilen(*b));
    EXPECT_EQ(Anzahl(html, "<table>"), 1u);
    EXPECT_EQ(Anzahl(html, "<tr>"), zeilen.size());
    EXPECT_EQ(Anzahl(html, "<th>"), 9u);
    std::size_t zellen = 0;
    for (std::size_t i = 0; i + 1 < kopf; ++i)
        zellen += zeilen[i].size();
    EXPECT_EQ(Anzahl(html, "<td"), zellen + GetParam().monate * 9);
}

INSTANTIATE_TEST_SUITE_P(Darlehen, TilgungsplanTest,
                         testing::Values(Darlehen{"Fuenfzehn_Jahre", 250000, 6.5, 1, 0, 15, 180},
                                         Darlehen{"Ein_Jahr", 100000, 7, 1, 0, 1, 12},
                                         Darlehen{"Getilgt_im_sechsten_Monat", 10000, 6, 0, 2000, 1, 6},
                                         Darlehen{"Nichts_zu_rechnen_leere_Zeilen_der_Laufzeit", 0, 0, 0, 0,
                                                  10, 120}),
                         [](const testing::TestParamInfo<Darlehen>& i) { return std::string(i.param.name); });

// The outlook's lines as the band prints them: a sentence in place of the
// follow-up rate when the loan is repaid within the term, in place of the
// payoff figures when the payment does not cover the follow-up interest;
// no caption without its value.
TEST(Tilgungsplan, AusblickWieImBand)
{
    const auto getilgt = Berechnet({"", 10000, 6, 0, 2000, 1, 6});
    const std::string text = TilgungsplanAlsText(Zeilen(*getilgt, {7.0, 2.0}));
    EXPECT_NE(text.find("Nach Ablauf der Zinsbindung\n"
                        "Das Darlehen ist innerhalb der Zinsbindung getilgt.\n"
                        "schuldenfrei im\tJuni 1999\n"
                        "Gesamtlaufzeit\t6 Monate (6 Raten)\n"
                        "letzte Rate\t"),
              std::string::npos);
    EXPECT_EQ(text.find("Anschlusszins"), std::string::npos);
    EXPECT_EQ(text.find("Anschlussrate"), std::string::npos);
    EXPECT_EQ(text.find("Zinsen nach der Zinsbindung"), std::string::npos);
    EXPECT_NE(text.find("\nZinsen insgesamt\t"), std::string::npos);

    const auto darlehen = Berechnet({"", 100000, 7, 1, 0, 10, 120});
    const std::string nie = TilgungsplanAlsText(Zeilen(*darlehen, {20.0, std::nullopt}));
    EXPECT_NE(nie.find("Nach Ablauf der Zinsbindung\n"
                       "Anschlusszins\t20,00 %\n"
                       "Anschlussrate monatlich\t666,67 DM\n"
                       "Die Rate deckt den Anschlusszins nicht: das Darlehen wird so nie getilgt.\n"
                       "\n"
                       "Monat\t"),
              std::string::npos);
}

// The texts as they stand on the printed page of 100.000 DM at 7 % with
// 1 % repayment over 10 years from January 1999.
TEST(Tilgungsplan, TexteWieGedruckt)
{
    const auto b = Berechnet({"", 100000, 7, 1, 0, 10, 120});
    const std::string text = TilgungsplanAlsText(Zeilen(*b));
    const std::string anfang =
        "Darlehensbetrag\t100.000,00 DM\n"
        "Auszahlungskurs\t100,00 %\n"
        "Zinsbindungsfrist (Laufzeit des Darlehens)\t10 Jahre\n"
        "Nominalzinssatz p.a.\t7,00 %\n"
        "anfänglicher Tilgungssatz p.a.\t1,00 %\n"
        "Darlehensauszahlung im\tJanuar 1999\n"
        "Ratenhöhe (Annuitätendarlehen) monatlich\t666,67 DM\n"
        "Ratenhöhe (Annuitätendarlehen) jährlich\t8.000,00 DM\n"
        "Darlehensrestbetrag nach Ablauf der Zinsbindungsfrist\t85.575,65 DM\n"
        "summierter Zinsaufwand\t65.576,05 DM\n"
        "geleistete Tilgung\t14.424,35 DM\n"
        "davon durch Sondertilgungen\tkeine\n"
        "Ausblick nach Ablauf der Zinsbindung\n"
        "Effektivzins nach PAngV\n"
        "Auszahlungsbetrag\t100.000,00 DM\n"
        "Disagio\t0,00 DM\n"
        "effektiver Jahreszins\t7,23 %\n"
        "Nach Ablauf der Zinsbindung\n"
        "Anschlusszins\t7,00 %\n"
        "Anschlussrate monatlich\t666,67 DM\n"
        "schuldenfrei im\tOktober 2028\n"
        "Gesamtlaufzeit\t29 Jahre 10 Monate (358 Raten)\n"
        "letzte Rate\t339,15 DM\n"
        "Zinsen nach der Zinsbindung\t72.764,29 DM\n"
        "Zinsen insgesamt\t138.340,34 DM\n"
        "\n"
        "Monat\tRestbetrag am Anfang d. Monats\tZinsaufwand\tTilgungsleistung\tSondertilgung\t"
        "Summe der Zahlungen\tRestbetrag am Ende d. Monats\tkummulierter Zinsaufwand\t"
        "kummulierte Tilgungsleistung\n"
        "Januar 1999\t100.000,00 DM\t583,33 DM\t83,34 DM\t\t666,67 DM\t99.916,66 DM\t"
        "583,33 DM\t83,34 DM\n";
    EXPECT_EQ(text.substr(0, anfang.size()), anfang);
    const std::string ende = "Dezember 2008\t85.742,16 DM\t500,16 DM\t166,51 DM\t\t666,67 DM\t85.575,65 DM\t"
                             "65.576,05 DM\t14.424,35 DM\n";
    ASSERT_GE(text.size(), ende.size());
    EXPECT_EQ(text.substr(text.size() - ende.size()), ende);

    const std::string html = TilgungsplanAlsHtml(Zeilen(*b));
    // Each amount also as the number a spreadsheet takes; a month and an
    // empty cell as text.
    EXPECT_NE(
        html.find(
            "<tr><td>Januar 1999</td>"
            "<td sdval=\"100000.00\" sdnum=\"1033;1031;#.##0,00\" x:num=\"100000.00\">100.000,00 DM</td>"
            "<td sdval=\"583.33\" sdnum=\"1033;1031;#.##0,00\" x:num=\"583.33\">583,33 DM</td>"
            "<td sdval=\"83.34\" sdnum=\"1033;1031;#.##0,00\" x:num=\"83.34\">83,34 DM</td>"
            "<td></td>"),
        std::string::npos);
    EXPECT_NE(html.find("<td>Zinsbindungsfrist (Laufzeit des Darlehens)</td>"
                        "<td sdval=\"10\" sdnum=\"1033;1031;0\" x:num=\"10\">10 Jahre</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>Darlehensauszahlung im</td><td>Januar 1999</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Monat</th><th>Restbetrag am Anfang d. Monats</th>"), std::string::npos);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
}

struct MaskeFall
{
    const char* name;
    const char* text;
    const char* erwartet;
};

class HtmlMaskiertTest : public testing::TestWithParam<MaskeFall>
{
};

TEST_P(HtmlMaskiertTest, SchreibtZeichenDesHtmlAlsEntitaet)
{
    EXPECT_EQ(HtmlMaskiert(GetParam().text), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HtmlMaskiertTest,
    testing::Values(MaskeFall{"Leer", "", ""}, MaskeFall{"Umlaute_bleiben", "März 1999", "März 1999"},
                    MaskeFall{"Und", "Zins & Tilgung", "Zins &amp; Tilgung"},
                    MaskeFall{"Spitze_Klammern", "<b>1</b>", "&lt;b&gt;1&lt;/b&gt;"},
                    MaskeFall{"Anfuehrungszeichen", "\"a\" 'b'", "&quot;a&quot; &#39;b&#39;"},
                    MaskeFall{"Entitaet_wird_selbst_maskiert", "&amp;", "&amp;amp;"}),
    [](const testing::TestParamInfo<MaskeFall>& i) { return std::string(i.param.name); });

} // namespace
