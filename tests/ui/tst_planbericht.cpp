// The report "Finanzierungsplan", from the window's "Drucken …" to the
// pages in the print preview: the page header, footer and page number on
// every page, the parts, the whole plan and the phases as the engine words
// them, the chart's bands and steps inside its frame, every calendar year
// in order with the year table's header on each page it runs on, nothing
// below the footer's top or beyond the band's width, Ctrl+C in the preview,
// and the pages written as a PDF file.
#include "Testhilfen.h"
#include "engine/Ausblick.h"
#include "engine/Finanzierungsplan.h"
#include "engine/Restschuldmodul2.h"
#include "engine/Tilgungsplantext.h"
#include "report/Bandbericht.h"
#include "report/Planbericht.h"
#include "report/Seitenvorschau.h"
#include "report/Tarvilpreview.h"
#include "teile/Zahltexte.h"
#include "ui/Finanzierungsplanfenster.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The texts of a band's labels whose name starts with `anfang`, in their order.
QStringList Texte(const Berichtsband& band, const QString& anfang)
{
    QStringList texte;
    for (const Berichtselement& e : band.elemente)
        if (e.art == Elementart::Text && e.name.startsWith(anfang))
            texte << e.text;
    return texte;
}

std::vector<const GedrucktesBand*> BaenderNamens(const Seitenspeicher& seiten, const QString& name)
{
    std::vector<const GedrucktesBand*> gefunden;
    for (int n = 1; n <= seiten.anzahl(); ++n)
        for (const GedrucktesBand& b : seiten.seite(n).baender)
            if (b.band.name == name)
                gefunden.push_back(&b);
    return gefunden;
}

Foerdereingaben Foerderung(Zahlweise z)
{
    Foerdereingaben e = FoerdereingabenVorgabe(5, 2001);
    e.Zahlweise = z;
    e.Felder.Darlehensbetrag = "80.000,00 DM";
    e.Felder.Sollzins = "2,90 %";
    e.Felder.Laufzeit = "30 Jahr(e)";
    e.Felder.TilgungsfreieJahre = "3 Jahr(e)";
    e.Felder.Zinsbindung = "10 Jahr(e)";
    return e;
}

} // namespace

class PlanberichtTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seitenAusDemFenster();
    void fuenfBausteineImSeitenrahmen();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;
    Finanzierungsplanfenster* m_p = nullptr;

    // Every page of the run against the plan it was made from.
    void pruefeSeiten(const Seitenspeicher& seiten, const Finanzierungsplan& plan) const;
};

void PlanberichtTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    m_f->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    // A work file with a plan opened before the plan's window is made: the
    // window, made later, shows its parts.
    Finanzierungsplan plan;
    plan.Bausteine.push_back(FoerderBaustein("KfW-Darlehen", Foerderung(Zahlweise::Monatlich)));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"vorrat.zinsolt"_s);
    m_programm.Bedarf->Vorrat = plan;
    QVERIFY(m_f->DateiSpeichern(pfad));
    m_programm.Bedarf->Vorrat = {};
    QVERIFY(m_f->DateiOeffnen(pfad));
    QVERIFY(!m_programm.Plan());
    m_f->PlanZeigen();
    m_p = m_programm.Plan();
    QVERIFY(m_p);
    QCOMPARE(m_p->plan(), plan);
    m_p->setPlan({});
}

void PlanberichtTest::pruefeSeiten(const Seitenspeicher& seiten, const Finanzierungsplan& plan) const
{
    const Planergebnis ergebnis = PlanBerechnen(plan);
    QVERIFY(seiten.fertig());
    QVERIFY(seiten.anzahl() >= 2);
    const double fussOben = PapierHoehe - PapierRand - 12.0;
    bool jahreBegonnen = false;
    for (int n = 1; n <= seiten.anzahl(); ++n) {
        const Berichtsseite& seite = seiten.seite(n);
        QCOMPARE(seite.nummer, n);
        // The page header first, the footer with the page number last.
        QCOMPARE(seite.baender.front().band.name, u"PlanKopf"_s);
        QCOMPARE(seite.baender.front().band.finde(u"PlanTitel"_s)->text, u"Finanzierungsplan"_s);
        QVERIFY(!seite.baender.front().band.finde(u"PlanDatum"_s)->text.isEmpty());
        QCOMPARE(seite.baender.back().band.name, u"PlanFuss"_s);
        QCOMPARE(seite.baender.back().band.finde(u"PlanSeite"_s)->text, QString::number(n));
        QCOMPARE(seite.baender.back().oben, fussOben);
        bool jahrAufSeite = false;
        for (size_t i = 1; i + 1 < seite.baender.size(); ++i) {
            const GedrucktesBand& b = seite.baender[i];
            QVERIFY2(b.oben + b.band.hoehe <= fussOben + 1e-6, qPrintable(b.band.name));
            for (const Berichtselement& e : b.band.elemente)
                if (e.art == Elementart::Text && e.breite > 0)
                    QVERIFY2(e.x + e.breite <= BandBreite + 1e-6, qPrintable(e.name));
            if (b.band.name == u"PlanJahr"_s || b.band.name == u"PlanJahreTitel"_s) {
                // A page the year table runs on to begins it with the column header.
                if (jahreBegonnen && !jahrAufSeite)
                    QCOMPARE(seite.baender[i - 1].band.name, u"PlanJahreKopf"_s);
                jahrAufSeite = true;
                jahreBegonnen = true;
            }
        }
    }

    // The parts, with their anf. Tilgungssatz, and the whole plan as the engine words them.
    const std::vector<const GedrucktesBand*> teile = BaenderNamens(seiten, u"PlanBausteine"_s);
    QCOMPARE(teile.size(), size_t(1));
    for (size_t z = 0; z < plan.Bausteine.size(); ++z) {
        const QStringList zellen = Texte(teile[0]->band, u"Baustein"_s + QString::number(z + 1) + u"_"_s);
        QCOMPARE(zellen.size(), BausteinspaltenAnzahl + 1);
        QCOMPARE(zellen[0], Text(plan.Bausteine[z].Bezeichnung));
        QCOMPARE(zellen[2], Text(Bausteinzelle(plan.Bausteine[z], Bausteinspalte::Darlehensbetrag)));
        QCOMPARE(zellen[6], Text(Bausteinzelle(plan.Bausteine[z], Bausteinspalte::Restschuld)));
        QVERIFY(Text(Bausteinhinweis(plan.Bausteine[z])).endsWith(zellen[BausteinspaltenAnzahl - 1]));
    }
    const std::vector<const GedrucktesBand*> gesamt = BaenderNamens(seiten, u"PlanGesamt"_s);
    QCOMPARE(gesamt.size(), size_t(1));
    for (int i = 0; i < PlanzeilenAnzahl; ++i) {
        QCOMPARE(gesamt[0]->band.finde(u"Gesamt"_s + QString::number(i))->text,
                 Text(Planwert(ergebnis.Zahlen, static_cast<Planzeile>(i))));
        QCOMPARE(gesamt[0]->band.finde(u"TextGesamt"_s + QString::number(i))->text,
                 Text(Planbeschriftung(ergebnis.Zahlen, static_cast<Planzeile>(i))));
    }
    // The phases, a band each.
    const std::vector<const GedrucktesBand*> phasen = BaenderNamens(seiten, u"PlanPhase"_s);
    QCOMPARE(phasen.size(), ergebnis.Phasen.size());
    for (size_t i = 0; i < phasen.size(); ++i) {
        QStringList erwartet;
        for (const std::string& zelle : Phasenzeile(ergebnis.Phasen[i]))
            erwartet << Text(zelle);
        QCOMPARE(Texte(phasen[i]->band, u"Phase"_s), erwartet);
    }
    // The chart: a band per part, the steps, all inside the band.
    const std::vector<const GedrucktesBand*> bild = BaenderNamens(seiten, u"PlanDiagramm"_s);
    QCOMPARE(bild.size(), size_t(1));
    int flaechen = 0;
    for (const Berichtselement& e : bild[0]->band.elemente) {
        if (e.art == Elementart::Flaeche)
            ++flaechen;
        for (const QPointF& p : e.punkte) {
            QVERIFY(p.x() >= 0 && p.x() <= BandBreite);
            QVERIFY(p.y() >= 0 && p.y() <= bild[0]->band.hoehe);
        }
    }
    QCOMPARE(flaechen, static_cast<int>(plan.Bausteine.size()));
    QVERIFY(bild[0]->band.finde(u"Gesamtbelastung"_s));
    // Every calendar year in order, its figures without the currency.
    QStringList jahre;
    for (int n = 1; n <= seiten.anzahl(); ++n)
        for (const GedrucktesBand& b : seiten.seite(n).baender)
            if (b.band.name == u"PlanJahr"_s || b.band.name == u"PlanJahreTitel"_s)
                for (const Berichtselement& e : b.band.elemente)
                    if (e.name.startsWith(u"Jahr"_s) && e.name.endsWith(u"_0"_s))
                        jahre << e.text;
    QStringList erwartet;
    for (const Planjahr& j : ergebnis.Jahre)
        erwartet << Text(Jahreszeile(j).front());
    QCOMPARE(jahre, erwartet);
}

void PlanberichtTest::seitenAusDemFenster()
{
    // The building-society example of the window test, through the window.
    const auto darlehen = [this](const QString& betrag, const QString& zins, const QString& tilgung,
                                 const QString& rate) {
        const std::pair<const char*, QString> felder[] = {
            {"Edit1", betrag},  {"Edit9", u"100,00 %"_s}, {"Edit2", u"10 Jahr(e)"_s}, {"Edit3", zins},
            {"Edit4", tilgung}, {"Edit5", rate},          {"Edit6", QString()},
        };
        for (const auto& [name, text] : felder)
            Steuer<QLineEdit>(m_f, name)->setText(text);
        m_f->Button2Click();
    };
    darlehen(u"100.000,00 DM"_s, u"3,70 %"_s, u"1,70 %"_s, QString());
    m_p->UebernehmenClick();
    darlehen(u"30.000,00 DM"_s, u"4,25 %"_s, QString(), u"300,00 DM"_s);
    m_p->UebernehmenClick();
    QVERIFY(QTest::qWaitForWindowActive(m_p));
    Klicke(Steuer<QPushButton>(m_p, "Drucken"));
    TVorSchauForm* vorschau = m_programm.VorSchauForm.get();
    QVERIFY(vorschau->isVisible());
    const std::shared_ptr<const Seitenspeicher>& seiten =
        Steuer<Seitenvorschau>(vorschau, "QRPreview1")->seitenspeicher();
    QVERIFY(seiten);
    pruefeSeiten(*seiten, m_p->plan());
    QCOMPARE(Steuer<QLabel>(vorschau, "Label2")->text(),
             u"Seite 1 von "_s + QString::number(seiten->anzahl()));
    // Ctrl+C in the preview copies the plan, not the schedule.
    QApplication::clipboard()->clear();
    vorschau->TilgungsplanKopieren();
    QCOMPARE(QApplication::clipboard()->text(), Text(PlanAlsText(m_p->plan(), m_p->ergebnis())));
    QCOMPARE(QApplication::clipboard()->mimeData()->html(), Text(PlanAlsHtml(m_p->plan(), m_p->ergebnis())));
    // F2 afterwards shows the schedule again, whose rows Ctrl+C copies.
    m_f->Berechnungdrucken1Click();
    vorschau->TilgungsplanKopieren();
    const Ausblicktexte ausblick =
        AusblicktexteBerechnen(AusblickBerechnen(Berechnung, m_f->anschlussvorgaben()));
    QCOMPARE(QApplication::clipboard()->text(),
             Text(TilgungsplanAlsText(TilgungsplanZeilen(Berechnung, ausblick))));
    vorschau->hide();
}

void PlanberichtTest::fuenfBausteineImSeitenrahmen()
{
    // Five parts of both kinds and payment modes, over more than 40 years.
    Finanzierungsplan plan = m_p->plan();
    plan.Bausteine.push_back(FoerderBaustein("KfW monatlich", Foerderung(Zahlweise::Monatlich)));
    plan.Bausteine.push_back(FoerderBaustein("KfW vierteljährlich", Foerderung(Zahlweise::Vierteljaehrlich)));
    plan.Bausteine.push_back(FoerderBaustein("Förderdarlehen", Foerderung(Zahlweise::Monatlich)));
    QCOMPARE(plan.Bausteine.size(), size_t(5));
    Planbericht bericht;
    const std::shared_ptr<Seitenspeicher> seiten = bericht.erstellen(plan, PlanBerechnen(plan));
    pruefeSeiten(*seiten, plan);
    QVERIFY(seiten->anzahl() >= 3);
    // Written as a PDF of landscape A4 pages.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"plan.pdf"_s);
    QVERIFY(PdfDateiSchreiben(pfad, *seiten, {}, {u"Finanzierungsplan"_s, u"Zinsolt"_s, 300}));
    QFile pdf(pfad);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    QVERIFY(inhalt.startsWith("%PDF"));
    QCOMPARE(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "),
             seiten->anzahl());
}

QTEST_MAIN(PlanberichtTest)
#include "tst_planbericht.moc"
