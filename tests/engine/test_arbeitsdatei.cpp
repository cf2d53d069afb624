// The work file: every kind of state comes back from its text as it was
// and calculates to the same figures to the bit, random states included;
// every fault of a file is refused with its own message and no state.
#include "GleicheBits.h"
#include "Testnamen.h"
#include "engine/Arbeitsdatei.h"
#include "engine/Feldpruefung.h"
#include "engine/Restschuldmodul2.h"
#include "engine/Vorgaben.h"
#include "engine/moduletx.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The record of a calculation of the inputs, as the window's calculate
// operation makes it on a record just started.
std::unique_ptr<TBerechnung> Gerechnet(const Angebotseingaben& e)
{
    // Each call starts from a fresh value-initialised record, so nothing carries over between two
    // calculations and a comparison sees only what the inputs caused. The months are set up before
    // the marks go in, and the run comes last because it works on what the three calls before it
    // put into the record.
    auto b = std::make_unique<TBerechnung>();
    MonateInitialisieren(*b);
    MarkenEinsetzen(*b, e);
    VorgabenUebernehmen(*b, e.Felder, e.StartMonat, e.StartJahr);
    BerechnungAusfuehren(*b);
    return b;
}

// Both records hold the same bits.
::testing::AssertionResult GleicheBits(const TBerechnung& x, const TBerechnung& y)
{
    // ErsterUnterschied answers with an empty text when it finds no difference; otherwise the text
    // says where the records part and goes into the failure message.
    const std::string unterschied = ErsterUnterschied(x, y);
    if (unterschied.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the records differ in " << unterschied;
}

// The base input for nearly all tests here. The seven texts stand in the order loan amount, payout
// rate, fixed-interest years, nominal rate, repayment rate, monthly payment, yearly payment; this
// one gives the repayment rate and leaves both payments empty. Other tests count on these exact
// values, such as 25000000 Pfennig and five marks.
Angebotseingaben Beispieleingaben()
{
    Angebotseingaben e;
    e.Felder = {"250.000,00 DM", "96,50 %", "10 Jahr(e)", "7,25 %", "1,00 %", "", ""};
    // The month counts from 0, so 3 is April; the file writes it as 4.
    e.StartMonat = 3;
    e.StartJahr = 1999;
    // Only a suspension, without a special payment: the file must show this mark's amount as null,
    // not as 0.
    e.Marken[0].Aussetzung = true;
    // The order is suspension, special payment, amount. The index is the month of the table
    // counted from the payout month, and the file carries it as "Monat".
    e.Marken[12] = {false, true, 5000.0};
    e.Marken[24] = {true, true, 1234.56};
    e.Marken[179] = {false, true, 0.0}; // cut to a balance of 0
    e.Marken[180].Aussetzung = true;    // beyond the term, as a shortened term leaves it
    e.Anschlusszins = "5,50 %";
    e.AnschlussTilgung = "";
    return e;
}

// Starts from the defaults for the given month and year and replaces the texts and the payment
// interval, so a field not named here keeps its default. The quarterly interval is what the JSON
// test expects as "vierteljährlich".
Foerdereingaben Beispielfoerderung()
{
    Foerdereingaben f = FoerdereingabenVorgabe(5, 2001);
    f.Felder.Darlehensbetrag = "80.000,00 DM";
    f.Felder.Sollzins = "2,90 %";
    f.Felder.Laufzeit = "30 Jahr(e)";
    f.Felder.TilgungsfreieJahre = "3 Jahr(e)";
    f.Felder.Zinsbindung = "10 Jahr(e)";
    f.Felder.Anschlusszins = "4,00 %";
    f.Zahlweise = Zahlweise::Vierteljaehrlich;
    return f;
}

// The positions matter, because the fault cases address parts by index: column A stays empty and
// is written as null, B and C are filled, and the plan holds an annuity loan, a subsidised loan
// and another annuity loan in that order. Moving one of them changes which message a fault case
// gets.
Arbeitsstand Beispielstand()
{
    Arbeitsstand s;
    s.Rechnung = Beispieleingaben();
    Angebotseingaben b = Beispieleingaben();
    // This offer fixes the loan by its monthly payment instead of the repayment rate, so the sixth
    // text is filled and the fifth is empty.
    b.Felder = {"180.000,00 DM", "100,00 %", "15 Jahr(e)", "6,10 %", "", "1.200,00 DM", ""};
    // Clears all marks copied from the base input, so the state also covers an offer without
    // marks.
    b.Marken = {};
    b.Anschlusszins = "";
    b.AnschlussTilgung = "2,00 %";
    s.Angebote[1] = b;
    Angebotseingaben c = Beispieleingaben();
    // Only the payout rate and the yearly payment are given. The marks of the base input stay, and
    // the case with month -1 needs them, since it changes the first mark of this offer.
    c.Felder = {"", "100,00 %", "", "", "", "", "14.400,00 DM"};
    s.Angebote[2] = c;
    s.Plan.push_back({"Darlehen 1", Beispieleingaben()});
    s.Plan.push_back({"KfW-Darlehen", Beispielfoerderung()});
    // The name mixes typographic quotes, an umlaut and a character of four UTF-8 bytes, so the
    // round trip covers more than ASCII.
    s.Plan.push_back({"Bauspar „Süd“ 🏠", b});
    return s;
}

// Compares at two levels: the full calculation records bit by bit, and the figures derived for
// offers and plan parts. An ASSERT in here leaves only this function, so a caller that must stop
// has to look for failures itself.
void ErwarteGleicheZahlen(const Arbeitsstand& vorher, const Arbeitsstand& nachher)
{
    EXPECT_TRUE(GleicheBits(*Gerechnet(vorher.Rechnung), *Gerechnet(nachher.Rechnung)));
    for (std::size_t s = 0; s < vorher.Angebote.size(); ++s) {
        // Must be an ASSERT: the next lines dereference both columns after testing only the first.
        ASSERT_EQ(vorher.Angebote[s].has_value(), nachher.Angebote[s].has_value());
        if (vorher.Angebote[s]) {
            EXPECT_TRUE(GleicheBits(*Gerechnet(*vorher.Angebote[s]), *Gerechnet(*nachher.Angebote[s])));
        }
    }
    const Angebotsspalten a = AngeboteAus(vorher);
    const Angebotsspalten b = AngeboteAus(nachher);
    for (std::size_t s = 0; s < a.size(); ++s) {
        if (a[s]) {
            EXPECT_EQ(a[s]->Zahlen, b[s]->Zahlen);
        }
    }
    const Finanzierungsplan p = PlanAus(vorher.Plan);
    const Finanzierungsplan q = PlanAus(nachher.Plan);
    // The loop below uses the index of the first plan for the second one too, so unequal lengths
    // have to end the comparison here.
    ASSERT_EQ(p.Bausteine.size(), q.Bausteine.size());
    for (std::size_t i = 0; i < p.Bausteine.size(); ++i) {
        EXPECT_EQ(p.Bausteine[i].Bezeichnung, q.Bausteine[i].Bezeichnung);
        // get_if gives null when the part is not an annuity loan, which leads to the subsidised
        // branch. If the kind changed on the way through the file, std::get on the second plan
        // throws, and the test fails as well.
        if (const auto* x = std::get_if<Angebot>(&p.Bausteine[i].Darlehen)) {
            EXPECT_TRUE(GleicheBits(*Gerechnet(x->Eingaben),
                                    *Gerechnet(std::get<Angebot>(q.Bausteine[i].Darlehen).Eingaben)));
            EXPECT_EQ(x->Zahlen, std::get<Angebot>(q.Bausteine[i].Darlehen).Zahlen);
        } else {
            // For a subsidised loan the comparison rests on its figures alone; the calculation
            // record is built from annuity inputs.
            EXPECT_EQ(std::get<Foerderdarlehen>(p.Bausteine[i].Darlehen).Zahlen,
                      std::get<Foerderdarlehen>(q.Bausteine[i].Darlehen).Zahlen);
        }
    }
}

// Three states make the round trip: one almost empty, one with a single calculation and one with a
// full plan. Each is checked for equal inputs, equal figures and an equal text when written again.
TEST(Arbeitsdatei, JederArtVonStandKommtUnveraendertZurueck)
{
    const Arbeitsstand leer;
    Arbeitsstand nurRechnung;
    nurRechnung.Rechnung = Beispieleingaben();
    Arbeitsstand startstand; // as the program starts: the payout rate, today's month
    startstand.Rechnung.Felder.auszahlungskurs = "100,00 %";
    startstand.Rechnung.StartMonat = 11;
    startstand.Rechnung.StartJahr = 2020;
    Arbeitsstand vollerPlan = Beispielstand();
    // The sample brings three parts; the loop adds subsidised loans with an empty name up to the
    // limit, so the longest allowed list and an empty name are covered too.
    while (vollerPlan.Plan.size() < BausteineHoechstens)
        vollerPlan.Plan.push_back({"", Beispielfoerderung()});

    for (const Arbeitsstand* s : {&startstand, &nurRechnung, &vollerPlan}) {
        const std::string text = ArbeitsdateiText(*s);
        const Dateiinhalt gelesen = ArbeitsdateiLesen(text, "a.zinsolt");
        // Stops before the state is dereferenced below, and prints the message together with the
        // text that was refused.
        ASSERT_TRUE(gelesen.stand) << gelesen.meldung << "\n" << text;
        EXPECT_EQ(*gelesen.stand, *s);
        ErwarteGleicheZahlen(*s, *gelesen.stand);
        // Written again, the text is the same: nothing drifts.
        EXPECT_EQ(ArbeitsdateiText(*gelesen.stand), text);
        // An empty result means that the state may be written; otherwise it would hold the
        // message.
        EXPECT_FALSE(ArbeitsstandPruefen(*s, "a.zinsolt"));
    }
    // A state with no payout year is no state the window holds; it is refused.
    EXPECT_FALSE(ArbeitsdateiLesen(ArbeitsdateiText(leer), "a.zinsolt").stand);
}

TEST(Arbeitsdatei, TextIstLesbaresJsonMitPfennigUndSatztexten)
{
    // parse throws on invalid JSON, so reaching the next line already shows that the written text
    // is well formed.
    const Json j = Json::parse(ArbeitsdateiText(Beispielstand()));
    EXPECT_EQ(j["Format"], "Zinsolt-Arbeitsdatei");
    EXPECT_EQ(j["Version"], 1);
    const Json& r = j["Rechnung"];
    // Amounts are whole Pfennig: 250.000,00 DM times 100 gives 25000000. Rates stay texts as the
    // field shows them, and years become plain numbers.
    EXPECT_EQ(r["Darlehensbetrag_Pfennig"], 25000000);
    EXPECT_EQ(r["Nominalzins"], "7,25 %");
    EXPECT_EQ(r["Zinsbindung_Jahre"], 10);
    // An empty amount field is written as 0, which is also how the reader's messages describe it
    // ("0: leer").
    EXPECT_EQ(r["Monatsrate_Pfennig"], 0);
    // The state's month 3 counts from 0, the file's month from 1, hence 4.
    EXPECT_EQ(r["Auszahlungsmonat"], 4);
    EXPECT_EQ(r["Auszahlungsjahr"], 1999);
    // Only months with a mark are listed: 0, 12, 24, 179 and 180. The size has to be certain
    // first, because indexing a constant JSON array beyond its end is undefined.
    ASSERT_EQ(r["Marken"].size(), 5U);
    // The third entry is month 24 with both kinds of mark; 1234.56 DM becomes 123456 Pfennig.
    EXPECT_EQ(r["Marken"][2],
              Json::parse(R"({"Monat":24,"Aussetzung":true,"Sondertilgung_Pfennig":123456})"));
    EXPECT_EQ(r["Marken"][0]["Sondertilgung_Pfennig"], nullptr);
    // An empty column keeps its place as null, so B and C stay at positions 1 and 2.
    EXPECT_EQ(j["Angebote"][0], nullptr);
    EXPECT_EQ(j["Finanzierungsplan"][1]["Art"], "Förderdarlehen");
    EXPECT_EQ(j["Finanzierungsplan"][1]["Eingaben"]["Zahlweise"], "vierteljährlich");
    EXPECT_EQ(j["Finanzierungsplan"][1]["Eingaben"]["Laufzeit_Jahre"], 30);
}

TEST(Arbeitsdatei, EinTextWieGetipptWirdWieBeimVerlassenGezeigt)
{
    // A file written by hand: the texts go through their fields' checks and
    // stand as the fields show them once left.
    Json j = Json::parse(ArbeitsdateiText(Beispielstand()));
    j["Rechnung"]["Nominalzins"] = "7";
    // The repayment rate is emptied because the next line gives the loan by its monthly payment
    // instead; 150000 Pfennig must come back as "1.500,00 DM".
    j["Rechnung"]["Tilgungssatz"] = "";
    j["Rechnung"]["Monatsrate_Pfennig"] = 150000;
    // dump without an indent writes everything on one line, so the reader is also shown not to
    // depend on the layout.
    const Dateiinhalt gelesen = ArbeitsdateiLesen(j.dump(), "hand.zinsolt");
    ASSERT_TRUE(gelesen.stand) << gelesen.meldung;
    EXPECT_EQ(gelesen.stand->Rechnung.Felder.nominalzins, "7,00 %");
    EXPECT_EQ(gelesen.stand->Rechnung.Felder.monatsrate, "1.500,00 DM");
}

// Random states as the random-input test of the window makes them: texts
// of the pieces a user types, taken by their fields' checks as leaving the
// field takes them, random marks, offers and plan parts.
class Zufallsstand
{
public:
    // The seed fixes the whole sequence of draws, so a seed printed by a failing run brings the
    // same state back under the same standard library.
    explicit Zufallsstand(unsigned saat) : m_zufall(saat) {}

    Arbeitsstand stand()
    {
        Arbeitsstand s;
        s.Rechnung = eingaben();
        // Each column is filled with a chance of one half, independently of the others, so gaps
        // such as an empty A beside a filled B occur.
        for (auto& a : s.Angebote)
            if (wuerfel(2) == 0)
                a = eingaben();
        // wuerfel(n) gives 0 to n-1; the added 1 lets the full number of parts come up as well as
        // none.
        const int teile = wuerfel(BausteineHoechstens + 1);
        for (int i = 0; i < teile; ++i) {
            if (wuerfel(2) == 0) {
                // The name is raw random text without any field check. Braces evaluate from left
                // to right, so the name is always drawn before the inputs and the sequence stays
                // the same.
                s.Plan.push_back({text(), eingaben()});
            } else {
                // Subsidised parts vary only in month and payment interval; their texts stay those
                // of the sample.
                Foerdereingaben f = Beispielfoerderung();
                f.StartMonat = static_cast<uint16_t>(wuerfel(12));
                f.Zahlweise = wuerfel(2) == 0 ? Zahlweise::Monatlich : Zahlweise::Vierteljaehrlich;
                s.Plan.push_back({text(), f});
            }
        }
        return s;
    }

private:
    // Uniform from 0 to n-1, so n must be at least 1. The generator's numbers are fixed by the
    // standard, but their mapping by the distribution is left to the library, so another library
    // can produce other states from the same seed.
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }

    std::string text()
    {
        // The pieces mix plausible input with input a check may refuse: letters, lone signs, very
        // long digit rows and exponents. Joined without separators they give texts such as "250000
        // DM" or "15,5".
        static const char* const Bausteine[] = {"0",
                                                "1",
                                                "5",
                                                "9",
                                                "12",
                                                "250000",
                                                "9999999",
                                                ",",
                                                ".",
                                                "-",
                                                "a",
                                                "X",
                                                "ä",
                                                " ",
                                                "%",
                                                " DM",
                                                "e",
                                                "+",
                                                "1e308",
                                                "00",
                                                "3,5",
                                                "1.234.567,89",
                                                "15",
                                                "20",
                                                "99999999999999999999",
                                                "0,001",
                                                "-500",
                                                "100",
                                                "2020",
                                                "1997"};
        std::string t;
        // One to four pieces, so the text is not empty, though it may be a single blank.
        const int teile = 1 + wuerfel(4);
        for (int i = 0; i < teile; ++i)
            t += Bausteine[wuerfel(static_cast<int>(std::size(Bausteine)))];
        return t;
    }

    // A field's text after it was left with a random typed text (a rejected
    // one leaves the field as it was).
    std::string feld(Feld f, const std::string& vorher)
    {
        // A rejected text still uses up draws, so whether a field accepts its input does not shift
        // the draws that follow.
        const Feldurteil u = FeldVerlassen(f, text(), {0.0, 0.0});
        return u.angenommen ? u.text : vorher;
    }

    Angebotseingaben eingaben()
    {
        Angebotseingaben e;
        Vorgabetexte& t = e.Felder;
        t.auszahlungskurs = "100,00 %";
        // Twelve draws over nine fields: some fields are hit several times, where a later accepted
        // text replaces the earlier one, and others stay as they were.
        for (int i = 0; i < 12; ++i) {
            switch (wuerfel(9)) {
            case 0:
                t.darlehensbetrag = feld(Feld::Darlehensbetrag, t.darlehensbetrag);
                break;
            case 1:
                t.auszahlungskurs = feld(Feld::Auszahlungskurs, t.auszahlungskurs);
                break;
            case 2:
                t.zinsbindung = feld(Feld::Zinsbindung, t.zinsbindung);
                break;
            case 3:
                t.nominalzins = feld(Feld::Nominalzins, t.nominalzins);
                break;
            case 4:
                t.tilgungssatz = feld(Feld::Tilgungssatz, t.tilgungssatz);
                break;
            case 5:
                t.monatsrate = feld(Feld::Monatsrate, t.monatsrate);
                break;
            case 6:
                t.jahresrate = feld(Feld::Jahresrate, t.jahresrate);
                break;
            case 7:
                e.Anschlusszins = feld(Feld::Anschlusszins, e.Anschlusszins);
                break;
            default:
                e.AnschlussTilgung = feld(Feld::AnschlussTilgung, e.AnschlussTilgung);
                break;
            }
        }
        // A plausible loan most of the time, so that the run computes.
        if (wuerfel(3) != 0) {
            // Overwrites three fields with valid values in two of three cases: 1.000 to 500.000
            // DM, 1 to 15 years, and 1,00 % to 19,99 %, from 1.0 + 1899 / 100.0 at the top. All
            // lie within the ranges the reader's messages name.
            t.darlehensbetrag = FormatWaehrung(1000.0 * (1 + wuerfel(500)));
            t.zinsbindung = std::to_string(1 + wuerfel(15)) + " Jahr(e)";
            t.nominalzins = FormatZahl(1.0 + wuerfel(1900) / 100.0) + " %";
        }
        e.StartMonat = static_cast<uint16_t>(wuerfel(12));
        // Adds 0 to 23 to the first allowed year, which spans the 24 years from 1997 to 2020 that
        // a file may hold.
        e.StartJahr = static_cast<uint16_t>(ErstesAuszahlungsjahr + wuerfel(24));
        const int marken = wuerfel(20);
        for (int i = 0; i < marken; ++i) {
            // The month is drawn anew each time, so one can be hit twice. The second hit sets the
            // suspension again but keeps an earlier special payment unless it draws a new one.
            Monatsmarke& m = e.Marken[static_cast<std::size_t>(wuerfel(MonateAnzahl))];
            m.Aussetzung = wuerfel(2) == 0;
            // A month without a suspension always gets a special payment, so no drawn mark ends up
            // with neither.
            if (wuerfel(2) == 0 || !m.Aussetzung) {
                m.Sondertilgung = true;
                // Drawn as 0 to 4999999 Pfennig, at most 49.999,99 DM, because the file holds
                // whole Pfennig and a finer amount could not come back unchanged. Zero is possible
                // and still counts as a payment.
                m.Sonderbetrag = Runden2(wuerfel(5000000) / 100.0);
            }
        }
        return e;
    }

    // All draws share this generator, so adding, removing or reordering one changes every later
    // value of the state for the same seed.
    std::mt19937 m_zufall;
};

TEST(Arbeitsdatei, ZufallsstaendeGebenDieselbenZahlenBisAufsBit)
{
    int abgewiesen = 0;
    // A new generator for each seed makes every state independent of the ones before it, so a
    // single one can be repeated alone.
    for (unsigned saat = 1; saat <= 300; ++saat) {
        Zufallsstand zufall(saat);
        const Arbeitsstand s = zufall.stand();
        // A payment beyond what a file holds is refused before writing,
        // with its field's message; such a state is not written.
        if (const std::optional<std::string> grund = ArbeitsstandPruefen(s, "zufall.zinsolt")) {
            // Only a payment field may be the reason for a refusal; any other message fails the
            // test.
            EXPECT_NE(grund->find("Aufwand“ den Wert"), std::string::npos) << *grund;
            ++abgewiesen;
            continue;
        }
        const Dateiinhalt gelesen = ArbeitsdateiLesen(ArbeitsdateiText(s), "zufall.zinsolt");
        ASSERT_TRUE(gelesen.stand) << "Saat " << saat << ": " << gelesen.meldung;
        // A text a field shows after it was left can show otherwise when it
        // is left once more ("0,00 %" as left becomes empty): the file gives
        // the same figures, and read once it stays as it is.
        ErwarteGleicheZahlen(s, *gelesen.stand);
        const Dateiinhalt nochmals = ArbeitsdateiLesen(ArbeitsdateiText(*gelesen.stand), "zufall.zinsolt");
        ASSERT_TRUE(nochmals.stand) << "Saat " << saat << ": " << nochmals.meldung;
        // Compared with the state read first, not with the random one, whose texts may still
        // change on the first reading.
        EXPECT_EQ(*nochmals.stand, *gelesen.stand) << "Saat " << saat;
        // The EXPECTs above do not end the test, and an ASSERT inside ErwarteGleicheZahlen leaves
        // only that function. Asking here names the seed once and stops before the remaining
        // states repeat the failure.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "Saat " << saat;
            return;
        }
    }
    // At most two of the 300 states may be skipped; with more, the test would pass while checking
    // too little.
    EXPECT_LT(abgewiesen, 3);
}

TEST(Arbeitsdatei, EinBetragJenseitsDerDateiWirdNichtGeschrieben)
{
    // The window takes any payment that covers the interest; a file holds
    // whole Pfennig up to 10^306 (beyond 15 digits in exponent form).
    Arbeitsstand s = Beispielstand();
    // 1e26 DM are 1e28 Pfennig, far beyond 15 digits but below the limit of 1e306, so the amount
    // must come back with the same text.
    s.Rechnung.Felder.monatsrate = FormatWaehrung(1e26);
    const Dateiinhalt gross = ArbeitsdateiLesen(ArbeitsdateiText(s), "gross.zinsolt");
    ASSERT_TRUE(gross.stand) << gross.meldung;
    EXPECT_EQ(gross.stand->Rechnung.Felder.monatsrate, s.Rechnung.Felder.monatsrate);
    // 1e305 DM are 1e307 Pfennig, above the limit; the message quotes the value in Pfennig, not in
    // DM.
    s.Rechnung.Felder.monatsrate = FormatWaehrung(1e305);
    const std::optional<std::string> grund = ArbeitsstandPruefen(s, "gross.zinsolt");
    ASSERT_TRUE(grund);
    EXPECT_EQ(*grund,
              "Die Datei „gross.zinsolt“ wurde nicht gespeichert, denn sie enthält im Feld „oder "
              "monatl. Aufwand“ den Wert „1e+307“; erlaubt sind ganze Pfennig von 0 bis 1e306 (0: leer).");
}

// A file with one fault, and the message that names it.
struct Fehlerfall
{
    // Also becomes part of the test's name through the generator at the end of the list, so it
    // must be unique and consist of letters, digits and underscores.
    const char* name;
    // A function instead of a finished text, so each file is built when its case runs and not
    // while the cases are listed.
    std::function<std::string()> text;
    std::string meldung;
};

// GoogleTest finds this through the type's namespace and prints the case by name instead of
// dumping its bytes.
std::ostream& operator<<(std::ostream& os, const Fehlerfall& f)
{
    return os << f.name;
}

// The sound file with one change.
std::string Geaendert(const std::function<void(Json&)>& aenderung)
{
    // Every case parses its own copy, so a change cannot reach another case. Apart from that
    // change the file is sound, and the message can be traced to it.
    Json j = Json::parse(ArbeitsdateiText(Beispielstand()));
    aenderung(j);
    return j.dump(2);
}

// The start of every expected message. It must name the same file as the call in the parameterised
// test below.
const std::string D = "Die Datei „angebot.zinsolt“ ";

class Fehlerhaft : public ::testing::TestWithParam<Fehlerfall>
{
};

TEST_P(Fehlerhaft, WirdMitSeinerMeldungAbgewiesen)
{
    const Dateiinhalt inhalt = ArbeitsdateiLesen(GetParam().text(), "angebot.zinsolt");
    // Both halves count: no state may come back, and the message must match to the letter.
    EXPECT_FALSE(inhalt.stand);
    EXPECT_EQ(inhalt.meldung, GetParam().meldung);
}

// Cases run from the raw text to single fields. Byte positions count from 1: in {"Format":
// "Zins\xff"} the twelve bytes up to the opening quote of the value and the four of Zins put the
// bad byte at 17. The hundred nested lists are valid JSON and fail on depth alone. Long values are
// quoted with their first 40 characters, so those expectations depend on the order in which keys
// are written. Dropping the first offer moves B to the front, hence 18000000 in its message.
INSTANTIATE_TEST_SUITE_P(
    Arbeitsdatei, Fehlerhaft,
    ::testing::Values(
        Fehlerfall{"leer", [] { return std::string(" \n"); }, D + "ist leer."},
        Fehlerfall{"kein_JSON", [] { return std::string("Darlehen 250000"); },
                   D + "ist keine Zinsolt-Datei: sie ist kein gültiger JSON-Text (Fehler bei Byte 1)."},
        Fehlerfall{"kein_UTF_8", [] { return std::string("{\"Format\": \"Zins\xff\"}"); },
                   D + "ist keine Zinsolt-Datei: sie ist kein gültiger JSON-Text (Fehler bei Byte 17)."},
        Fehlerfall{"abgeschnitten", [] { return ArbeitsdateiText(Beispielstand()).substr(0, 300); },
                   D + "ist unvollständig: sie endet mitten im Text (nach 300 Bytes)."},
        Fehlerfall{
            "zu_tief", [] { return std::string(100, '[') + std::string(100, ']'); },
            D + "ist keine Zinsolt-Datei: sie ist tiefer verschachtelt, als eine Zinsolt-Datei es ist."},
        Fehlerfall{
            "groesser_als_1_MB",
            [] { return ArbeitsdateiText(Beispielstand()) + std::string(ArbeitsdateiHoechstgroesse, ' '); },
            D + "ist größer als 1 MB und damit keine Zinsolt-Datei."},
        Fehlerfall{"eine_Liste", [] { return std::string("[1, 2]"); }, D + "ist keine Zinsolt-Datei."},
        Fehlerfall{"anderes_Format",
                   [] { return Geaendert([](Json& j) { j["Format"] = "Tabellenkalkulation"; }); },
                   D + "ist keine Zinsolt-Datei."},
        Fehlerfall{
            "neuere_Version", [] { return Geaendert([](Json& j) { j["Version"] = 2; }); },
            D + "wurde von einer neueren Zinsolt-Version geschrieben (Dateiversion 2); diese Version liest "
                "Dateien bis zur Version 1."},
        Fehlerfall{"Version_0", [] { return Geaendert([](Json& j) { j["Version"] = 0; }); },
                   D + "enthält im Feld „Version“ den Wert „0“; erlaubt sind 1."},
        Fehlerfall{"ohne_Version", [] { return Geaendert([](Json& j) { j.erase("Version"); }); },
                   D + "ist unvollständig: ihr fehlt das Feld „Version“."},
        Fehlerfall{"ohne_Nominalzins",
                   [] { return Geaendert([](Json& j) { j["Rechnung"].erase("Nominalzins"); }); },
                   D + "ist unvollständig: der Rechnung fehlt das Feld „Nominalzins“."},
        Fehlerfall{"ohne_Plan", [] { return Geaendert([](Json& j) { j.erase("Finanzierungsplan"); }); },
                   D + "ist unvollständig: ihr fehlt das Feld „Finanzierungsplan“."},
        Fehlerfall{
            "Nominalzins_25", [] { return Geaendert([](Json& j) { j["Rechnung"]["Nominalzins"] = "25"; }); },
            D + "enthält im Feld „Nominalzins in %“ den Wert „25“; erlaubt sind 1 % bis 20 % oder leer."},
        Fehlerfall{"Nominalzins_als_Zahl",
                   [] { return Geaendert([](Json& j) { j["Rechnung"]["Nominalzins"] = 7.25; }); },
                   D + "enthält im Feld „Nominalzins“ den Wert „7.25“; erwartet ist ein Text."},
        Fehlerfall{
            "Tilgungssatz_31",
            [] { return Geaendert([](Json& j) { j["Rechnung"]["Tilgungssatz"] = "31,00 %"; }); },
            D + "enthält im Feld „anf.Tilgung in %“ den Wert „31,00 %“; erlaubt sind 0,10 % bis 30 % oder "
                "leer."},
        Fehlerfall{
            "Anschlusszins_25",
            [] { return Geaendert([](Json& j) { j["Rechnung"]["Anschlusszins"] = "25"; }); },
            D + "enthält im Feld „Anschlusszins in %“ den Wert „25“; erlaubt sind 0,01 % bis 20 % oder "
                "leer."},
        Fehlerfall{
            "Darlehensbetrag_zu_gross",
            [] { return Geaendert([](Json& j) { j["Rechnung"]["Darlehensbetrag_Pfennig"] = 1000000000; }); },
            D + "enthält im Feld „Darlehensbetrag“ den Wert „1000000000“; erlaubt sind 0 bis 999999900 "
                "Pfennig (0: leer)."},
        Fehlerfall{
            "Darlehensbetrag_negativ",
            [] { return Geaendert([](Json& j) { j["Rechnung"]["Darlehensbetrag_Pfennig"] = -100; }); },
            D + "enthält im Feld „Darlehensbetrag“ den Wert „-100“; erlaubt sind 0 bis 999999900 Pfennig (0: "
                "leer)."},
        Fehlerfall{
            "Darlehensbetrag_mit_Bruchteil",
            [] { return Geaendert([](Json& j) { j["Rechnung"]["Darlehensbetrag_Pfennig"] = 100.5; }); },
            D + "enthält im Feld „Darlehensbetrag“ den Wert „100.5“; erlaubt sind 0 bis 999999900 Pfennig "
                "(0: "
                "leer)."},
        Fehlerfall{
            "Darlehensbetrag_als_Text",
            [] {
                // A wrong type is reported under the JSON key with "erwartet ist", whereas a
                // number out of range is reported under the field's label with "erlaubt sind".
                return Geaendert([](Json& j) { j["Rechnung"]["Darlehensbetrag_Pfennig"] = "250.000,00 DM"; });
            },
            D + "enthält im Feld „Darlehensbetrag_Pfennig“ den Wert „250.000,00 DM“; erwartet ist eine ganze "
                "Zahl."},
        Fehlerfall{
            "Zinsbindung_16",
            [] { return Geaendert([](Json& j) { j["Rechnung"]["Zinsbindung_Jahre"] = 16; }); },
            D + "enthält im Feld „Zinsbindungsfrist“ den Wert „16“; erlaubt sind 0 bis 15 Jahre (0: leer)."},
        Fehlerfall{"Auszahlungsmonat_13",
                   [] { return Geaendert([](Json& j) { j["Rechnung"]["Auszahlungsmonat"] = 13; }); },
                   D + "enthält im Feld „Auszahlungsmonat“ den Wert „13“; erlaubt sind 1 bis 12 (Januar bis "
                       "Dezember)."},
        Fehlerfall{"Auszahlungsjahr_2021",
                   [] { return Geaendert([](Json& j) { j["Rechnung"]["Auszahlungsjahr"] = 2021; }); },
                   D + "enthält im Feld „Auszahlungsjahr“ den Wert „2021“; erlaubt sind 1997 bis 2020."},
        Fehlerfall{
            "Marke_hinter_der_Tabelle",
            [] { return Geaendert([](Json& j) { j["Rechnung"]["Marken"][1]["Monat"] = 181; }); },
            D + "enthält in der Marke 2 der Rechnung im Feld „Monat“ den Wert „181“; erlaubt sind 0 bis 180 "
                "(die Monate der Tabelle vom Auszahlungsmonat an)."},
        Fehlerfall{
            "Marke_vor_der_Tabelle",
            [] { return Geaendert([](Json& j) { j["Angebote"][2]["Marken"][0]["Monat"] = -1; }); },
            D + "enthält in der Marke 1 von Angebot C im Feld „Monat“ den Wert „-1“; erlaubt sind 0 bis 180 "
                "(die Monate der Tabelle vom Auszahlungsmonat an)."},
        Fehlerfall{"zwei_Marken_im_Monat",
                   [] { return Geaendert([](Json& j) { j["Rechnung"]["Marken"][1]["Monat"] = 0; }); },
                   D + "enthält zwei Marken für den Monat 0."},
        Fehlerfall{"Marke_ohne_Aussetzung",
                   [] { return Geaendert([](Json& j) { j["Rechnung"]["Marken"][1].erase("Aussetzung"); }); },
                   D + "ist unvollständig: der Marke 2 der Rechnung fehlt das Feld „Aussetzung“."},
        Fehlerfall{
            "Sondertilgung_negativ",
            [] {
                // Index 1 is the mark of month 12; the message counts marks from 1 and calls it
                // "Marke 2".
                return Geaendert([](Json& j) { j["Rechnung"]["Marken"][1]["Sondertilgung_Pfennig"] = -5; });
            },
            D + "enthält in der Marke 2 der Rechnung im Feld „Sondertilgung_Pfennig“ den Wert „-5“; erlaubt "
                "sind 0 bis 214748364799 Pfennig oder null (keine)."},
        Fehlerfall{"Angebot_B_mit_Nominalzins_0_5",
                   [] { return Geaendert([](Json& j) { j["Angebote"][1]["Nominalzins"] = "0,5"; }); },
                   D + "enthält in Angebot B im Feld „Nominalzins in %“ den Wert „0,5“; erlaubt sind 1 % bis "
                       "20 % oder leer."},
        Fehlerfall{"zwei_Angebote", [] { return Geaendert([](Json& j) { j["Angebote"].erase(0); }); },
                   D + "enthält im Feld „Angebote“ den Wert „[{\"Darlehensbetrag_Pfennig\":18000000,\"Au…“; "
                       "erwartet ist eine Liste von drei Angeboten (je null für eine leere Spalte)."},
        Fehlerfall{"sechs_Bausteine",
                   [] {
                       return Geaendert([](Json& j) {
                           // Grows the list from three parts to six, one above the limit of 5,
                           // with copies of a valid part so that only the length is at fault.
                           while (j["Finanzierungsplan"].size() < 6)
                               j["Finanzierungsplan"].push_back(j["Finanzierungsplan"][0]);
                       });
                   },
                   D + "enthält im Feld „Finanzierungsplan“ den Wert „[{\"Bezeichnung\":\"Darlehen "
                       "1\",\"Art\":\"Annu…“; "
                       "erwartet ist eine Liste von höchstens 5 Bausteinen."},
        Fehlerfall{
            "Baustein_anderer_Art",
            [] { return Geaendert([](Json& j) { j["Finanzierungsplan"][1]["Art"] = "Bausparvertrag"; }); },
            D + "enthält in Baustein 2 des Finanzierungsplans im Feld „Art“ den Wert „Bausparvertrag“; "
                "erlaubt "
                "sind „Annuitätendarlehen“ und „Förderdarlehen“."},
        Fehlerfall{
            "Baustein_ohne_Zahlweise",
            [] {
                // Index 1 is the subsidised loan of the sample, whose inputs carry the payment
                // interval.
                return Geaendert([](Json& j) { j["Finanzierungsplan"][1]["Eingaben"].erase("Zahlweise"); });
            },
            D + "ist unvollständig: dem Baustein 2 des Finanzierungsplans fehlt das Feld „Zahlweise“."},
        Fehlerfall{
            "Baustein_Zinsbindung_im_Annuitaetenteil",
            [] {
                // Part 0 is an annuity loan, so the limit of 15 years applies as in the main
                // calculation, and the message adds which part is meant.
                return Geaendert(
                    [](Json& j) { j["Finanzierungsplan"][0]["Eingaben"]["Zinsbindung_Jahre"] = 40; });
            },
            D + "enthält in Baustein 1 des Finanzierungsplans im Feld „Zinsbindungsfrist“ den Wert „40“; "
                "erlaubt sind 0 bis 15 Jahre (0: leer)."}),
    [](const ::testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.name); });

TEST(Arbeitsdatei, MeldungenFuerDieFestplatte)
{
    // The system's error number is turned into a German sentence, and the file is named exactly as
    // it was passed in; the next check does the same with a full path.
    EXPECT_EQ(
        ArbeitsdateiNichtLesbar("weg.zinsolt", ENOENT),
        "Die Datei „weg.zinsolt“ konnte nicht gelesen werden: Die Datei oder ihr Ordner existiert nicht.");
    EXPECT_EQ(
        ArbeitsdateiNichtGeschrieben("/voll/a.zinsolt", ENOSPC),
        "Die Datei „/voll/a.zinsolt“ konnte nicht geschrieben werden: Auf dem Gerät ist kein Speicherplatz "
        "mehr verfügbar.");
    // The same wording as the case with the oversized text, so a user reads one message wherever
    // the size is noticed.
    EXPECT_EQ(ArbeitsdateiZuGross("gross.zinsolt"),
              "Die Datei „gross.zinsolt“ ist größer als 1 MB und damit keine Zinsolt-Datei.");
}

} // namespace
