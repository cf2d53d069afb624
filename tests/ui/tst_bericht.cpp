// The schedule report and its print preview: the texts and switches a run
// prints (read from the pages it built, a few from the painted page), the
// page layout, printing through the preview, and the preview's page and
// zoom bars.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "engine/Ausblick.h"
#include "engine/Restschuldmodul2.h"
#include "report/Bandbericht.h"
#include "report/Druckmeldung.h"
#include "report/Seitenvorschau.h"
#include "report/TarvilDrucken.h"
#include "report/Tarvilpreview.h"
#include "teile/Zahltexte.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

inline constexpr QRgb Weiss = qRgb(255, 255, 255);

struct Darlehen
{
    double betrag = 250000;
    double zins = 6.5;
    double tilgungssatz = 1;
    double monatsrate = 0;
    uint8_t jahre = 15;
    uint16_t startMonat = 0;      // 0 = January
    bool sondertilgungen = false; // 5.000 DM every March
    bool aussetzung = false;      // no regular repayment through the third year
    double kurs = 100;            // Auszahlungskurs
};

// Computes the loan into the program's record, as the calculate operation does.
void Berechnen(const Darlehen& d)
{
    Berechnung = TBerechnung{};
    MonateInitialisieren();
    Berechnung.StartMonat = d.startMonat;
    Berechnung.StartJahr = 1999;
    Berechnung.Darlehensbetrag = d.betrag;
    Berechnung.Nominalzins = d.zins;
    Berechnung.Tilgungssatz = d.tilgungssatz;
    Berechnung.Monatsrate = d.monatsrate;
    Berechnung.Zinsbindung = d.jahre;
    Berechnung.Perioden = 12;
    Berechnung.Auszahlungskurs = d.kurs;
    for (int i = 0; i < MonateAnzahl; ++i) {
        if (d.sondertilgungen && i % 12 == 2) {
            Berechnung.Monate[i].Sondertilgung = true;
            Berechnung.Monate[i].Sonderbetrag = 5000;
        }
        Berechnung.Monate[i].Aussetzung = d.aussetzung && i >= 24 && i < 36;
    }
    BerechnungAusfuehren();
}

// The detail bands of a run, in the order they were printed.
std::vector<const GedrucktesBand*> Details(const Seitenspeicher& seiten)
{
    std::vector<const GedrucktesBand*> zeilen;
    for (int n = 1; n <= seiten.anzahl(); ++n)
        for (const GedrucktesBand* b : seiten.seite(n).baenderDerArt(Bandart::Detail))
            zeilen.push_back(b);
    return zeilen;
}

const Berichtselement& Element(const GedrucktesBand* band, const QString& name)
{
    const Berichtselement* e = band->band.finde(name);
    Q_ASSERT(e);
    return *e;
}

// The page painted at 4 pixels per millimetre.
constexpr double PixelProMm = 4.0;
QImage Gemalt(const Berichtsseite& seite, double pixelProMm = PixelProMm)
{
    QImage bild(int(PapierBreite * pixelProMm), int(PapierHoehe * pixelProMm), QImage::Format_RGB32);
    QPainter maler(&bild);
    SeiteMalen(maler, seite, QRectF(bild.rect()));
    return bild;
}

// The colour in the middle of an element of a printed band.
QRgb FarbeIn(const QImage& bild, const GedrucktesBand* band, const QString& name)
{
    const Berichtselement& e = Element(band, name);
    const double x = PapierRand + e.x + e.breite / 2;
    const double y = band->oben + 2.5; // the middle of a 5-mm row
    return bild.pixel(int(x * PixelProMm), int(y * PixelProMm));
}

// Runs `handlung` and answers the first message box that opens meanwhile;
// its text, or empty when none opened.
QString MeldungBei(const std::function<void()>& handlung)
{
    // The boxes of the action are the test's own to answer.
    const ErwartetesModalfenster erwartet;
    QString text;
    QTimer wache;
    wache.setInterval(10);
    QObject::connect(&wache, &QTimer::timeout, &wache, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            wache.stop();
            box->accept();
        }
    });
    wache.start();
    handlung();
    return text;
}

// Fills Qt's print dialog as a user does once it opens: the file printer
// with `datei`, pages `von` to `bis`, `kopien` copies. False when the
// dialog did not show as expected.
void DialogAusfuellen(bool& gesehen, const QString& datei, int von = 0, int bis = 0, int kopien = 1)
{
    QTimer::singleShot(0, qApp, [&gesehen, datei, von, bis, kopien] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto abbrechen = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        // The file printer is the last entry of the printer list.
        auto* drucker = dialog->findChild<QComboBox*>(u"printers"_s);
        auto* name = dialog->findChild<QLineEdit*>(u"filename"_s);
        auto* bereich = dialog->findChild<QRadioButton*>(u"printRange"_s);
        auto* vonFeld = dialog->findChild<QSpinBox*>(u"from"_s);
        auto* bisFeld = dialog->findChild<QSpinBox*>(u"to"_s);
        auto* kopienFeld = dialog->findChild<QSpinBox*>(u"copies"_s);
        QVERIFY(drucker && name && bereich && vonFeld && bisFeld && kopienFeld);
        drucker->setCurrentIndex(drucker->count() - 1);
        QVERIFY(name->isEnabled());
        name->setText(datei);
        if (von > 0) {
            bereich->setChecked(true);
            bisFeld->setValue(bis);
            vonFeld->setValue(von);
        }
        kopienFeld->setValue(kopien);
        gesehen = true;
        dialog->accept();
    });
}

QByteArray Inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Darlehen)
Q_DECLARE_METATYPE(Anschlussvorgaben)

class BerichtTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // The report's content
    void titelwerte();
    void keineWerte();
    void ohneSondertilgung();
    void mitSondertilgungUndAussetzung();
    void zeilenUndSeiten_data();
    void zeilenUndSeiten();
    void dezember();
    void linienUndBalkenGemalt_data();
    void linienUndBalkenGemalt();
    void leereZelleUndNullCent();
    void breiterWertWaechstNachLinks();
    void millionenUngeschnitten_data();
    void millionenUngeschnitten();
    void ausblick_data();
    void ausblick();
    void zweiLaeufeGleich();
    void seitenBleibenBeiAenderung();

    // Printing
    void druckenMitBereichUndKopien();
    void deutscheDialoge();
    void druckdialog();
    void druckInDateiScheitert_data();
    void druckInDateiScheitert();
    void druckerNichtGeoeffnet();

    // The preview window
    void eineSeite();
    void mehrereSeiten();
    void zoomGrenzenUndNutzerzoom();
    void breiteEinpassen();
    void zweiterLaufAufSeite5();
    void nichtModal();
    void haeltProgrammNichtAm();

private:
    Programmfenster m_programm;
    TDF* m_df = nullptr;
    TVorSchauForm* m_vorschau = nullptr;

    std::shared_ptr<const Seitenspeicher> Lauf()
    {
        m_df->BerichtErstellen();
        return m_df->Seiten();
    }
    QString Titel(const QString& name) const
    {
        const auto titel = m_df->Seiten()->seite(1).baenderDerArt(Bandart::Titel);
        return titel.empty() ? QString() : Element(titel.front(), name).text;
    }
};

void BerichtTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_df = m_programm.DF.get();
    m_vorschau = m_programm.VorSchauForm.get();
    QVERIFY(m_df && m_vorschau);
    // Created hidden.
    QVERIFY(!m_vorschau->isVisible());
    QCOMPARE(m_vorschau->windowTitle(), u"Druckvorschau"_s);
    m_programm.RechnerForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_programm.RechnerForm.get()));
}

void BerichtTest::init()
{
    Berechnen(Darlehen{});
}

void BerichtTest::titelwerte()
{
    Berechnen({.sondertilgungen = true});
    const auto seiten = Lauf();
    QCOMPARE(Titel(u"QRLabel15"_s), u"250.000,00 DM"_s);
    QCOMPARE(Titel(u"QRLabel16"_s), u"15 Jahre"_s);
    QCOMPARE(Titel(u"QRLabel18"_s), u"6,50 %"_s);
    QCOMPARE(Titel(u"QRLabel19"_s), u"1,00 %"_s);
    QCOMPARE(Titel(u"QRLabel24"_s), u"Januar 1999"_s);
    QCOMPARE(Titel(u"QRLabel57"_s), u"1.562,50 DM"_s);
    QCOMPARE(Titel(u"QRLabel59"_s), u"18.750,00 DM"_s);
    QCOMPARE(Titel(u"QRLabel17"_s), Waehrung(Berechnung.Restschuld));
    QCOMPARE(Titel(u"QRLabel21"_s), Waehrung(Berechnung.Zinssumme));
    QCOMPARE(Titel(u"QRLabel22"_s), Waehrung(Berechnung.Tilgungssumme));
    QCOMPARE(Titel(u"QRLabel23"_s), u"75.000,00 DM"_s); // 15 Marches
    // The page header with today's date.
    const GedrucktesBand* kopf = seiten->seite(1).baenderDerArt(Bandart::Seitenkopf).front();
    QCOMPARE(Element(kopf, u"QRLabel1"_s).text, u"Ihr konkreter Darlehensverlauf"_s);
    // Today in the German short form, also where the system's locale is
    // another (the tests run under LC_ALL=C.UTF-8, whose short form is
    // "25 Dec 2026").
    QCOMPARE(Element(kopf, u"QRSysData1"_s).text, QDate::currentDate().toString(u"dd.MM.yy"_s));

    Berechnen({.jahre = 1});
    Lauf();
    QCOMPARE(Titel(u"QRLabel16"_s), u"1 Jahr"_s);
}

void BerichtTest::keineWerte()
{
    // No repayment given: the rate stays 0.
    Berechnen({.betrag = 10000, .zins = 6, .tilgungssatz = 0, .jahre = 1});
    Lauf();
    QCOMPARE(Titel(u"QRLabel19"_s), u"keine"_s);
    // Paid off within the term: no remaining debt, printed bold.
    Berechnen({.betrag = 10000, .zins = 6, .tilgungssatz = 0, .monatsrate = 1000, .jahre = 1});
    QCOMPARE(Berechnung.Restschuld, 0.0);
    const auto seiten = Lauf();
    QCOMPARE(Titel(u"QRLabel17"_s), u"keine"_s);
    QVERIFY(Element(seiten->seite(1).baenderDerArt(Bandart::Titel).front(), u"QRLabel17"_s).schrift.fett);
}

void BerichtTest::ohneSondertilgung()
{
    const auto seiten = Lauf();
    QCOMPARE(Titel(u"QRLabel23"_s), u"keine"_s);
    const auto zeilen = Details(*seiten);
    QCOMPARE(zeilen.size(), std::size_t(180));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        QCOMPARE(Element(zeilen[i], u"QRLabel30"_s).text, QString());
        QVERIFY(!Element(zeilen[i], u"sSondertilgung"_s).aktiv);
        // The sum of the payments is interest plus repayment.
        const TMonatszeile& m = Berechnung.Monate[i];
        QCOMPARE(Element(zeilen[i], u"QRLabel27"_s).text, Waehrung(Runden2(m.Zins + m.Tilgung)));
    }
    // On the painted page: navy and green in every row, never lime.
    const QImage bild = Gemalt(seiten->seite(2));
    for (const GedrucktesBand* zeile : seiten->seite(2).baenderDerArt(Bandart::Detail)) {
        QCOMPARE(FarbeIn(bild, zeile, u"sZinszahlung"_s), Navy);
        QCOMPARE(FarbeIn(bild, zeile, u"sTilgungszahlung"_s), Gruen);
        QCOMPARE(FarbeIn(bild, zeile, u"sSondertilgung"_s), Weiss);
    }
}

void BerichtTest::mitSondertilgungUndAussetzung()
{
    Berechnen({.sondertilgungen = true, .aussetzung = true});
    const auto seiten = Lauf();
    const auto zeilen = Details(*seiten);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const bool ausgesetzt = i >= 24 && i < 36;
        const bool sonder = i % 12 == 2;
        QCOMPARE(Element(zeilen[i], u"sAussetzung"_s).aktiv, ausgesetzt);
        // Suspended: maroon and not green, although the row's TilgungFlag is set.
        QCOMPARE(Element(zeilen[i], u"sTilgungszahlung"_s).aktiv, !ausgesetzt);
        QCOMPARE(Element(zeilen[i], u"sSondertilgung"_s).aktiv, sonder);
        QCOMPARE(Element(zeilen[i], u"QRLabel30"_s).text, sonder ? u"5.000,00 DM"_s : QString());
        // The sum of the payments takes the special repayment in.
        const TMonatszeile& m = Berechnung.Monate[i];
        QCOMPARE(Element(zeilen[i], u"QRLabel27"_s).text,
                 Waehrung(Runden2(m.Rate + (sonder ? 5000.0 : 0.0))));
    }
    QCOMPARE(Element(zeilen[2], u"QRLabel27"_s).text, u"6.562,50 DM"_s);
    QVERIFY(Berechnung.Monate[25].TilgungFlag);
    // Page 2 holds rows 17 to 44: the suspension of months 24 to 35.
    const QImage bild = Gemalt(seiten->seite(2));
    const auto aufSeite2 = seiten->seite(2).baenderDerArt(Bandart::Detail);
    for (std::size_t k = 0; k < aufSeite2.size(); ++k) {
        const std::size_t i = 17 + k;
        const bool ausgesetzt = i >= 24 && i < 36;
        QCOMPARE(FarbeIn(bild, aufSeite2[k], u"sAussetzung"_s), ausgesetzt ? Maroon : Weiss);
        QCOMPARE(FarbeIn(bild, aufSeite2[k], u"sTilgungszahlung"_s), ausgesetzt ? Weiss : Gruen);
        QCOMPARE(FarbeIn(bild, aufSeite2[k], u"sSondertilgung"_s), i % 12 == 2 ? Lime : Weiss);
    }
    // The bars of consecutive rows join: no white between two rows.
    const Berichtselement& zins = Element(aufSeite2.front(), u"sZinszahlung"_s);
    const int x = int((PapierRand + zins.x + zins.breite / 2) * PixelProMm);
    const int oben = int(aufSeite2.front()->oben * PixelProMm) + 1;
    const int unten = int((aufSeite2.back()->oben + 5.0) * PixelProMm);
    for (int y = oben; y < unten; ++y)
        QCOMPARE(bild.pixel(x, y), Navy);
}

void BerichtTest::zeilenUndSeiten_data()
{
    QTest::addColumn<int>("letzterMonat");
    QTest::addColumn<int>("seitenzahl");
    QTest::addColumn<QList<int>>("zeilenProSeite");
    QTest::addColumn<bool>("ausblickAllein"); // the closing band on a page of its own
    QTest::newRow("LetzterMonat 0") << 0 << 1 << QList<int>{1} << false;
    // 17 rows fill page 1: the closing band goes to page 2.
    QTest::newRow("17 rows fill page 1") << 16 << 2 << QList<int>{17, 0} << true;
    QTest::newRow("18 rows") << 17 << 2 << QList<int>{17, 1} << false;
    // 23 rows on page 7 leave 27.8 mm, the band takes 27.7.
    QTest::newRow("15 years") << 179 << 7 << QList<int>{17, 28, 28, 28, 28, 28, 23} << false;
    QTest::newRow("LetzterMonat 180") << 180 << 8 << QList<int>{17, 28, 28, 28, 28, 28, 24, 0} << true;
}

void BerichtTest::zeilenUndSeiten()
{
    QFETCH(int, letzterMonat);
    QFETCH(int, seitenzahl);
    QFETCH(QList<int>, zeilenProSeite);
    QFETCH(bool, ausblickAllein);
    Berechnung.LetzterMonat = uint16_t(letzterMonat);
    const auto seiten = Lauf();
    QCOMPARE(seiten->anzahl(), seitenzahl);
    QVERIFY(seiten->fertig());
    int zeile = 0;
    for (int n = 1; n <= seiten->anzahl(); ++n) {
        const Berichtsseite& seite = seiten->seite(n);
        const auto details = seite.baenderDerArt(Bandart::Detail);
        QCOMPARE(int(details.size()), zeilenProSeite.at(n - 1));
        // Page header, the title on page 1 only, column header above rows,
        // rows, footer.
        QCOMPARE(seite.baenderDerArt(Bandart::Seitenkopf).size(), std::size_t(1));
        QCOMPARE(seite.baenderDerArt(Bandart::Titel).size(), std::size_t(n == 1 ? 1 : 0));
        QCOMPARE(seite.baenderDerArt(Bandart::Spaltenkopf).size(), std::size_t(details.empty() ? 0 : 1));
        const auto fuss = seite.baenderDerArt(Bandart::Seitenfuss);
        QCOMPARE(fuss.size(), std::size_t(1));
        QCOMPARE(fuss.front()->oben, PapierHoehe - PapierRand - 21.2);
        QCOMPARE(Element(fuss.front(), u"QRSysData2"_s).text, QString::number(n));
        QCOMPARE(seite.baender.front().oben, PapierRand);
        if (!details.empty())
            QVERIFY(details.back()->oben + 5.0 <= fuss.front()->oben + 1e-9);
        // Every row once, in order.
        for (const GedrucktesBand* d : details) {
            const TMonatszeile& m = Berechnung.Monate[zeile];
            QCOMPARE(Element(d, u"QRLabel31"_s).text, Monatstext(m.Monat, m.Jahr));
            ++zeile;
        }
        // The closing band once, on the last page: right below the last
        // row, or right below the page header on a page of its own; above
        // the footer either way.
        const auto ausblick = seite.baenderDerArt(Bandart::Abschluss);
        QCOMPARE(ausblick.size(), std::size_t(n == seitenzahl ? 1 : 0));
        if (ausblick.empty())
            continue;
        const double oben = ausblick.front()->oben;
        QCOMPARE(oben, ausblickAllein ? PapierRand + 16.7 : details.back()->oben + 5.0);
        QVERIFY(oben + ausblick.front()->band.hoehe <= fuss.front()->oben + 1e-9);
        QCOMPARE(&seite.baender.back() - 1, ausblick.front()); // footer last, the band before it
    }
    QCOMPARE(zeile, letzterMonat + 1);
}

void BerichtTest::dezember()
{
    Berechnen({.startMonat = 11});
    const auto seiten = Lauf();
    QCOMPARE(Titel(u"QRLabel24"_s), u"Dezember 1999"_s);
    const auto zeilen = Details(*seiten);
    QCOMPARE(Element(zeilen[0], u"QRLabel31"_s).text, u"Dezember 1999"_s);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        QCOMPARE(Element(zeilen[i], u"QRShape3"_s).aktiv, i % 12 == 0);
}

void BerichtTest::linienUndBalkenGemalt_data()
{
    QTest::addColumn<double>("pixelProMm");
    QTest::newRow("4 px/mm") << 4.0;
    QTest::newRow("12 px/mm") << 12.0;
}

// Rules are one device dot wide at any resolution; bars are filled to their
// edges, without an outline.
void BerichtTest::linienUndBalkenGemalt()
{
    QFETCH(double, pixelProMm);
    Berechnen({.startMonat = 11});
    const auto seiten = Lauf();
    const Berichtsseite& seite = seiten->seite(1);
    const QImage bild = Gemalt(seite, pixelProMm);
    // The first pixel whose centre lies at or beyond mm.
    const auto px = [&](double mm) { return int(std::ceil(mm * pixelProMm - 0.5)); };
    // Non-white pixels on a line across [von, bis) mm, all black.
    const auto striche = [&](bool senkrecht, double fest, double von, double bis) {
        int anzahl = 0;
        for (int i = px(von); i < px(bis); ++i) {
            const QRgb farbe = senkrecht ? bild.pixel(px(fest), i) : bild.pixel(i, px(fest));
            if (farbe != Weiss) {
                ++anzahl;
                if (farbe != qRgb(0, 0, 0))
                    return -1;
            }
        }
        return anzahl;
    };
    // The December rule of row 0, down through the empty "Sondertilgung"
    // column; the vertical rule of the title, across between the headings.
    const GedrucktesBand* zeile0 = seite.baenderDerArt(Bandart::Detail).front();
    QVERIFY(Element(zeile0, u"QRShape3"_s).aktiv);
    QCOMPARE(striche(true, PapierRand + 135, zeile0->oben, zeile0->oben + 5.0), 1);
    const GedrucktesBand* titel = seite.baenderDerArt(Bandart::Titel).front();
    QCOMPARE(striche(false, titel->oben + 3, PapierRand + 136, PapierRand + 143), 1);
    // The navy bars of the rows, where the green one does not cover them,
    // edges included.
    const Berichtselement& zins = Element(zeile0, u"sZinszahlung"_s);
    const Berichtselement& tilgung = Element(zeile0, u"sTilgungszahlung"_s);
    for (const GedrucktesBand* d : seite.baenderDerArt(Bandart::Detail))
        for (int y = px(d->oben + zins.y); y < px(d->oben + zins.y + 5.0); ++y)
            for (int x = px(PapierRand + zins.x); x < px(PapierRand + tilgung.x); ++x)
                QCOMPARE(bild.pixel(x, y), Navy);
}

void BerichtTest::leereZelleUndNullCent()
{
    Berechnung.Monate[1].Tilgung = 0;
    Berechnung.Monate[2].Tilgung = 0.004;
    const auto zeilen = Details(*Lauf());
    QCOMPARE(Element(zeilen[1], u"QRLabel29"_s).text, QString());
    QCOMPARE(Element(zeilen[2], u"QRLabel29"_s).text, u"0,00 DM"_s);
}

void BerichtTest::breiterWertWaechstNachLinks()
{
    Berichtselement e = m_df->QRBand2.element(u"QRLabel28"_s);
    e.text = u"1,00 DM"_s;
    QCOMPARE(Textbox(e), QRectF(e.x, e.y, e.breite, e.hoehe));
    e.text = u"9.999.999.999.999,99 DM"_s;
    const QRectF box = Textbox(e);
    QVERIFY(box.width() > e.breite);
    QCOMPARE(box.right(), e.x + e.breite);
}

void BerichtTest::millionenUngeschnitten_data()
{
    QTest::addColumn<int>("jahre");
    QTest::newRow("10 years") << 10;
    QTest::newRow("15 years") << 15;
}

// The largest loan at the highest rate: sums of millions. Every label of the
// title and of every row shows its whole text inside the band and apart
// from every other label of its band.
void BerichtTest::millionenUngeschnitten()
{
    QFETCH(int, jahre);
    Berechnen({.betrag = 9999999, .zins = 20, .tilgungssatz = 1, .jahre = uint8_t(jahre)});
    QVERIFY(Berechnung.Zinssumme > 10e6);
    const auto seiten = Lauf();
    QCOMPARE(Titel(u"QRLabel21"_s), Waehrung(Berechnung.Zinssumme));
    for (int n = 1; n <= seiten->anzahl(); ++n) {
        for (const GedrucktesBand& gedruckt : seiten->seite(n).baender) {
            // The legend's captions are placed by the design to touch.
            if (gedruckt.band.art == Bandart::Seitenfuss)
                continue;
            std::vector<std::pair<QString, QRectF>> boxen;
            for (const Berichtselement& e : gedruckt.band.elemente)
                if (e.art == Elementart::Text && !e.text.isEmpty())
                    boxen.emplace_back(e.name, Textbox(e));
            for (std::size_t i = 0; i < boxen.size(); ++i) {
                const auto& [name, box] = boxen[i];
                QVERIFY2(box.left() >= 0 && box.right() <= BandBreite, qPrintable(name));
                for (std::size_t k = i + 1; k < boxen.size(); ++k) {
                    // Boxes that only touch do not overlap.
                    const QRectF schnitt = box.intersected(boxen[k].second);
                    QVERIFY2(schnitt.width() < 1e-6 || schnitt.height() < 1e-6,
                             qPrintable(name + u" / "_s + boxen[k].first));
                }
            }
        }
    }
}

using Ausblickwerte = QMap<QString, QString>;

void BerichtTest::ausblick_data()
{
    QTest::addColumn<Darlehen>("darlehen");
    QTest::addColumn<Anschlussvorgaben>("anschluss");
    QTest::addColumn<Ausblickwerte>("erwartet");
    // 66.400,42 DM left after 15 years at 1.562,50 DM a month and 6,5 %:
    // 48 more full payments and one of 669,37 DM, the 229th payment in
    // January 2018; interest 48 x 1.562,50 + 669,37 - 66.400,42 = 9.268,95
    // DM, with the term's 168.855,33 DM 178.124,28 DM. Without disagio the
    // effective rate is (1 + 6,5 / 1200)^12 - 1 = 6,697 %.
    QTest::newRow("example loan, follow-up at the nominal rate")
        << Darlehen{.sondertilgungen = true, .aussetzung = true} << Anschlussvorgaben{}
        << Ausblickwerte{{u"AusblickAuszahlungsbetrag"_s, u"250.000,00 DM"_s},
                         {u"AusblickDisagio"_s, u"0,00 DM"_s},
                         {u"AusblickEffektivzins"_s, u"6,70 %"_s},
                         {u"AusblickAnschlusszins"_s, u"6,50 %"_s},
                         {u"AusblickAnschlussrate"_s, u"1.562,50 DM"_s},
                         {u"AusblickSchuldenfrei"_s, u"Januar 2018"_s},
                         {u"AusblickGesamtlaufzeit"_s, u"19 Jahre 1 Monat (229 Raten)"_s},
                         {u"AusblickLetzteRate"_s, u"669,37 DM"_s},
                         {u"AusblickZinsenNachZinsbindung"_s, u"9.268,95 DM"_s},
                         {u"AusblickZinsenInsgesamt"_s, u"178.124,28 DM"_s},
                         {u"AusblickHinweis"_s, QString()}};
    // 96 % of 250.000 DM paid out, 4 % kept as disagio.
    QTest::newRow("96 % payout") << Darlehen{.sondertilgungen = true, .aussetzung = true, .kurs = 96}
                                 << Anschlussvorgaben{}
                                 << Ausblickwerte{{u"AusblickAuszahlungsbetrag"_s, u"240.000,00 DM"_s},
                                                  {u"AusblickDisagio"_s, u"10.000,00 DM"_s}};
    // 5 % and 2 % of 66.400,42 DM: 4.648,03 DM a year, 387,34 DM a month.
    QTest::newRow("follow-up inputs given")
        << Darlehen{.sondertilgungen = true, .aussetzung = true}
        << Anschlussvorgaben{.Anschlusszins = 5.0, .AnschlussTilgung = 2.0}
        << Ausblickwerte{{u"AusblickAnschlusszins"_s, u"5,00 %"_s},
                         {u"AusblickAnschlussrate"_s, u"387,34 DM"_s}};
    // 20 % of the remaining debt is far more than 1.562,50 DM a month.
    QTest::newRow("payment below the follow-up interest")
        << Darlehen{} << Anschlussvorgaben{.Anschlusszins = 20.0, .AnschlussTilgung = std::nullopt}
        << Ausblickwerte{{u"AusblickSchuldenfrei"_s, QString()},
                         {u"AusblickGesamtlaufzeit"_s, QString()},
                         {u"AusblickLetzteRate"_s, QString()},
                         {u"AusblickHinweis"_s,
                          u"Die Rate deckt den Anschlusszins nicht: das Darlehen wird so nie getilgt."_s}};
    // 10.000 DM at 6 % with 1.000 DM a month: repaid with the eleventh
    // payment, in November 1999.
    QTest::newRow("repaid within the term")
        << Darlehen{.betrag = 10000, .zins = 6, .tilgungssatz = 0, .monatsrate = 1000, .jahre = 1}
        << Anschlussvorgaben{.Anschlusszins = 5.0, .AnschlussTilgung = 2.0}
        << Ausblickwerte{
               {u"AusblickAnschlusshinweis"_s, u"Das Darlehen ist innerhalb der Zinsbindung getilgt."_s},
               {u"AusblickAnschlusszins"_s, QString()},
               {u"AusblickAnschlussrate"_s, QString()},
               {u"AusblickSchuldenfrei"_s, u"November 1999"_s},
               {u"AusblickZinsenNachZinsbindung"_s, QString()},
               {u"AusblickHinweis"_s, QString()}};
}

// The closing band: its captions, and the outlook's figures in their labels.
void BerichtTest::ausblick()
{
    QFETCH(Darlehen, darlehen);
    QFETCH(Anschlussvorgaben, anschluss);
    QFETCH(Ausblickwerte, erwartet);
    Berechnen(darlehen);
    m_df->BerichtErstellen(anschluss);
    const auto seiten = m_df->Seiten();
    const auto baender = seiten->seite(seiten->anzahl()).baenderDerArt(Bandart::Abschluss);
    QCOMPARE(baender.size(), std::size_t(1));
    const GedrucktesBand* band = baender.front();
    QCOMPARE(Element(band, u"TextAusblick"_s).text, u"Ausblick nach Ablauf der Zinsbindung"_s);
    QCOMPARE(Element(band, u"TextEffektivzins"_s).text, u"Effektivzins nach PAngV"_s);
    QCOMPARE(Element(band, u"TextAnschluss"_s).text, u"Nach Ablauf der Zinsbindung"_s);
    QCOMPARE(Element(band, u"TextAusblickAnschlussrate"_s).text, u"Anschlussrate monatlich"_s);
    QCOMPARE(Element(band, u"TextAusblickSchuldenfrei"_s).text, u"schuldenfrei im"_s);
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
        QVERIFY2(Element(band, it.key()).text == it.value(),
                 qPrintable(it.key() + u": "_s + Element(band, it.key()).text));
    // A row prints with its caption when it has a value, and not at all
    // without one; the rows of a column stand one below the other from the
    // first place on, a sentence in the place of a row.
    QMap<double, QList<double>> zeilenJeSpalte;
    for (const Berichtselement& e : band->band.elemente) {
        if (!e.name.startsWith(u"Ausblick"_s))
            continue;
        QVERIFY2(e.aktiv == !e.text.isEmpty(), qPrintable(e.name));
        if (const Berichtselement* beschriftung = band->band.finde(u"Text"_s + e.name)) {
            QCOMPARE(beschriftung->aktiv, e.aktiv);
            QCOMPARE(beschriftung->y, e.y);
            if (e.aktiv)
                zeilenJeSpalte[beschriftung->x] << e.y;
        } else if (e.aktiv && e.name == u"AusblickAnschlusshinweis"_s) {
            zeilenJeSpalte[e.x] << e.y;
        }
    }
    for (QList<double>& ys : zeilenJeSpalte) {
        std::sort(ys.begin(), ys.end());
        for (qsizetype i = 0; i < ys.size(); ++i)
            QVERIFY(std::fabs(ys[i] - (9.2 + 3.7 * double(i))) < 1e-9);
    }
    // The disagio raises the effective rate above the nominal one's 6,70 %.
    if (darlehen.kurs < 100)
        QVERIFY(Zahl(Element(band, u"AusblickEffektivzins"_s).text) > 6.70);
}

void BerichtTest::zweiLaeufeGleich()
{
    Berechnen({.sondertilgungen = true, .aussetzung = true});
    const auto erster = Lauf();
    const auto zweiter = Lauf();
    QVERIFY(erster != zweiter);
    QCOMPARE(erster->anzahl(), zweiter->anzahl());
    for (int n = 1; n <= erster->anzahl(); ++n) {
        QVERIFY(erster->seite(n) == zweiter->seite(n));
        QCOMPARE(Gemalt(erster->seite(n)), Gemalt(zweiter->seite(n)));
    }
}

void BerichtTest::seitenBleibenBeiAenderung()
{
    const auto seiten = Lauf();
    const Berichtsseite vorher = seiten->seite(1);
    const QImage bildVorher = Gemalt(vorher);
    // A new calculation and the labels of the report changed: the pages built stay.
    Berechnen({.betrag = 100000, .sondertilgungen = true});
    m_df->element(u"QRLabel15"_s).text = u"geändert"_s;
    m_df->QRBand2.element(u"QRLabel31"_s).text = u"geändert"_s;
    QVERIFY(seiten->seite(1) == vorher);
    QCOMPARE(Gemalt(seiten->seite(1)), bildVorher);
}

void BerichtTest::druckenMitBereichUndKopien()
{
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    Lauf();
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // "Pages: n" and "Page size: 842 x 595 pts (A4)" of pdfinfo.
    const auto info = [&](const QString& datei) {
        QProcess prozess;
        prozess.start(pdfinfo, {datei});
        prozess.waitForFinished();
        return QString::fromUtf8(prozess.readAllStandardOutput());
    };
    const auto seitenImPdf = [&](const QString& datei) {
        const QString ausgabe = info(datei);
        if (!ausgabe.contains(u"842 x 595 pts (A4)"_s))
            return -1; // not A4 landscape
        for (const QString& zeile : ausgabe.split(u'\n'))
            if (zeile.startsWith(u"Pages:"_s))
                return zeile.mid(6).trimmed().toInt();
        return 0;
    };
    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(u"alle.pdf"_s));
        QVERIFY(m_vorschau->Drucken(drucker));
    }
    QCOMPARE(seitenImPdf(ordner.filePath(u"alle.pdf"_s)), 7);
    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(u"teil.pdf"_s));
        drucker.setPrintRange(QPrinter::PageRange);
        drucker.setFromTo(6, 9); // beyond the last page: up to page 7
        drucker.setCopyCount(3);
        QVERIFY(!drucker.supportsMultipleCopies());
        QVERIFY(m_vorschau->Drucken(drucker));
    }
    QCOMPARE(seitenImPdf(ordner.filePath(u"teil.pdf"_s)), 6);
}

void BerichtTest::deutscheDialoge()
{
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), u"Drucken"_s);
}

// "Drucken" in the preview: Qt's print dialog in German, set to A4
// landscape and the report's pages; what the user chooses in it (the file
// printer, pages 6 to 7, two copies) is what comes out.
void BerichtTest::druckdialog()
{
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    Lauf();
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(u"dialog.pdf"_s);
    const ErwartetesModalfenster druckdialog;
    bool gesehen = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"Drucken"_s);
        const QPageLayout seite = dialog->printer()->pageLayout();
        QCOMPARE(seite.orientation(), QPageLayout::Landscape);
        QCOMPARE(seite.pageSize().id(), QPageSize::A4);
        QCOMPARE(dialog->printer()->duplex(), QPrinter::DuplexNone);
        QCOMPARE(dialog->printer()->copyCount(), 1);
        QCOMPARE(dialog->printer()->printRange(), QPrinter::AllPages);
        QCOMPARE(dialog->minPage(), 1);
        QCOMPARE(dialog->maxPage(), 7);
        // Then the user's choice.
        DialogAusfuellen(gesehen, datei, 6, 7, 2);
    });
    Klicke(Steuer<QPushButton>(m_vorschau, "BitBtn1"));
    QVERIFY(gesehen);
    QProcess prozess;
    prozess.start(pdfinfo, {datei});
    QVERIFY(prozess.waitForFinished());
    const QString info = QString::fromUtf8(prozess.readAllStandardOutput());
    QVERIFY2(info.contains(u"842 x 595 pts (A4)"_s), qPrintable(info));
    // Pages 6 and 7, twice.
    QVERIFY2(info.contains(QRegularExpression(u"Pages: +4\n"_s)), qPrintable(info));
}

enum class Ziel
{
    VollesGeraet, // a device that takes no byte: the full disk
    ZuGross,      // a file beyond the size limit, over an older file
    OrdnerFehlt,  // a folder that does not exist
};
Q_DECLARE_METATYPE(Ziel)

void BerichtTest::druckInDateiScheitert_data()
{
    QTest::addColumn<Ziel>("ziel");
    QTest::addColumn<QString>("grund");
    QTest::newRow("device full") << Ziel::VollesGeraet
                                 << u"Auf dem Gerät ist kein Speicherplatz mehr verfügbar."_s;
    QTest::newRow("file too large, old file stays") << Ziel::ZuGross << u"Die Datei ist zu groß."_s;
    QTest::newRow("no such folder") << Ziel::OrdnerFehlt << u"Die Datei oder ihr Ordner existiert nicht."_s;
}

// "Drucken" into a file that cannot be written: a message with the file
// and the reason, the print reports failure, and no broken file is left;
// a file of that name that was there before keeps its contents.
void BerichtTest::druckInDateiScheitert()
{
    QFETCH(Ziel, ziel);
    QFETCH(QString, grund);
    Lauf();
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QString datei = ordner.filePath(u"Verlauf.pdf"_s);
    const QByteArray alt = "%PDF-1.4 die Fassung von gestern";
    rlimit grenze{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &grenze) == 0);
    const rlimit vorher = grenze;
    const auto zurueck = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    switch (ziel) {
    case Ziel::VollesGeraet:
        // The system's full device; as root a node of its own, so that a
        // fault here cannot replace the system's.
        if (geteuid() == 0) {
            datei = ordner.filePath(u"voll"_s);
            QVERIFY(mknod(QFile::encodeName(datei).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0);
        } else {
            datei = u"/dev/full"_s;
        }
        break;
    case Ziel::ZuGross: {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
        f.close();
        // Writes beyond 16 KiB fail with EFBIG instead of a signal.
        std::signal(SIGXFSZ, SIG_IGN);
        grenze.rlim_cur = rlim_t{16} * 1024;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &grenze) == 0);
        break;
    }
    case Ziel::OrdnerFehlt:
        datei = ordner.filePath(u"fehlt/Verlauf.pdf"_s);
        break;
    }
    const QStringList davor =
        QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    bool gesehen = false;
    DialogAusfuellen(gesehen, datei);
    const QString meldung = MeldungBei([&] { Klicke(Steuer<QPushButton>(m_vorschau, "BitBtn1")); });
    QVERIFY(gesehen);
    QCOMPARE(meldung, u"Die Datei „"_s + datei + u"“ konnte nicht geschrieben werden: "_s + grund);

    // Nothing new beside what was there, and the old file as it was.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), davor);
    if (ziel == Ziel::ZuGross)
        QCOMPARE(Inhalt(datei), alt);
    if (ziel == Ziel::VollesGeraet)
        QVERIFY(!QFileInfo(datei).isFile());

    // The same print without a dialog reports its failure too.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    QVERIFY(!m_vorschau->Drucken(drucker));

    // Once the file can be written, the new report takes the old one's place.
    if (ziel == Ziel::ZuGross) {
        QVERIFY(setrlimit(RLIMIT_FSIZE, &vorher) == 0);
        QVERIFY(m_vorschau->Drucken(drucker));
        QVERIFY(Inhalt(datei).startsWith("%PDF-"));
        QVERIFY(Inhalt(datei).trimmed().endsWith("%%EOF"));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{u"Verlauf.pdf"_s});
    }
}

// A printer that cannot be opened is told in a message (one the system
// does not know keeps no name).
void BerichtTest::druckerNichtGeoeffnet()
{
    const auto seiten = Lauf();
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::NativeFormat);
    drucker.setPrinterName(u"Gibt es nicht"_s);
    bool gedruckt = true;
    const QString meldung = MeldungBei([&] { gedruckt = DruckenMitMeldung(m_vorschau, drucker, *seiten); });
    QVERIFY(!gedruckt);
    QCOMPARE(meldung, u"Der Drucker konnte nicht geöffnet werden."_s);
}

void BerichtTest::eineSeite()
{
    Berechnung.LetzterMonat = 0;
    Lauf();
    QVERIFY(m_vorschau->isVisible());
    QCOMPARE(Steuer<QLabel>(m_vorschau, "Label2")->text(), u"Seite 1 von 1"_s);
    QVERIFY(!Steuer<QScrollBar>(m_vorschau, "Seite")->isEnabled());
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seitenzahl(), 1);
}

void BerichtTest::mehrereSeiten()
{
    Lauf();
    QVERIFY(Steuer<QScrollBar>(m_vorschau, "Seite")->isEnabled());
    QCOMPARE(Steuer<QScrollBar>(m_vorschau, "Seite")->minimum(), 1);
    QCOMPARE(Steuer<QScrollBar>(m_vorschau, "Seite")->maximum(), 7);
    QCOMPARE(Steuer<QLabel>(m_vorschau, "Label2")->text(), u"Seite 1 von 7"_s);
    Steuer<QScrollBar>(m_vorschau, "Seite")->setValue(3);
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seite(), 3);
    QCOMPARE(Steuer<QLabel>(m_vorschau, "Label2")->text(), u"Seite 3 von 7"_s);
    // By the user: one step to the right.
    QTest::keyClick(Steuer<QScrollBar>(m_vorschau, "Seite"), Qt::Key_Right);
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seite(), 4);
    QCOMPARE(Steuer<QLabel>(m_vorschau, "Label2")->text(), u"Seite 4 von 7"_s);
    // The preview control ignores a page that was not built.
    Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->zeigeSeite(8);
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seite(), 4);
}

void BerichtTest::zoomGrenzenUndNutzerzoom()
{
    Lauf();
    QScrollBar* zoom = Steuer<QScrollBar>(m_vorschau, "zoom");
    zoom->setValue(zoom->minimum());
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->zoom(), 20);
    zoom->setValue(zoom->maximum());
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->zoom(), 180);
    zoom->setValue(50);
    // The user's zoom stays while the pages are turned, and after closing.
    Steuer<QScrollBar>(m_vorschau, "Seite")->setValue(2);
    m_vorschau->close();
    QVERIFY(!m_vorschau->isVisible());
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->zoom(), 50);
    QCOMPARE(Steuer<QScrollBar>(m_vorschau, "zoom")->value(), 50);
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seitenzahl(), 7);
    // The page grows with the zoom.
    const QSize bei100 = Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seitengroesseBei100();
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seitenRechteck().width(),
             int(std::lround(bei100.width() * 0.5)));
    // The control takes 2..2000 only.
    Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->setZoom(1);
    Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->setZoom(2001);
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->zoom(), 50);
    // The next run fits the width again.
    Lauf();
    QVERIFY(Steuer<QScrollBar>(m_vorschau, "zoom")->value() != 50);
}

void BerichtTest::breiteEinpassen()
{
    Lauf();
    Seitenvorschau* vorschau = Steuer<Seitenvorschau>(m_vorschau, "QRPreview1");
    const double breite100 = vorschau->seitengroesseBei100().width();
    QCOMPARE(breite100, std::round(PapierBreite / 25.4 * vorschau->logicalDpiX()));
    // The width the window had when the pages came: maximised.
    QVERIFY(m_vorschau->windowState() & Qt::WindowMaximized);
    const int erwartet = int(std::nearbyint(vorschau->width() / breite100 * 90));
    QCOMPARE(vorschau->zoom(), std::clamp(erwartet, 20, 180));
    QCOMPARE(Steuer<QScrollBar>(m_vorschau, "zoom")->value(), std::clamp(erwartet, 20, 180));
    // Narrower: the fitted zoom follows, within the bar's range.
    vorschau->setFixedWidth(int(breite100 * 0.5));
    vorschau->zoomAufBreite();
    QCOMPARE(vorschau->zoom(), 45);
    vorschau->setMinimumWidth(0);
    vorschau->setMaximumWidth(QWIDGETSIZE_MAX);
}

void BerichtTest::zweiterLaufAufSeite5()
{
    Lauf();
    Steuer<QScrollBar>(m_vorschau, "Seite")->setValue(5);
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seite(), 5);
    Berechnung.LetzterMonat = 30; // two pages
    Lauf();
    QCOMPARE(Steuer<QScrollBar>(m_vorschau, "Seite")->value(), 1);
    QCOMPARE(Steuer<Seitenvorschau>(m_vorschau, "QRPreview1")->seite(), 1);
    QCOMPARE(Steuer<QLabel>(m_vorschau, "Label2")->text(), u"Seite 1 von 2"_s);
    QCOMPARE(Steuer<QScrollBar>(m_vorschau, "Seite")->maximum(), 2);
}

void BerichtTest::nichtModal()
{
    TRechnerForm* f = m_programm.RechnerForm.get();
    m_vorschau->close();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    // F2 in the main window opens the preview without making it modal.
    QTest::keyClick(f, Qt::Key_F2);
    QVERIFY(m_vorschau->isVisible());
    QVERIFY(!m_vorschau->isModal());
    QCOMPARE(m_vorschau->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_vorschau->isWindow());
    QVERIFY(!(m_vorschau->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(m_vorschau->windowFlags() & Qt::WindowMinimizeButtonHint));
    // The main window stays usable: it takes the focus and input.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    Steuer<QLineEdit>(f, "Edit2")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Steuer<QLineEdit>(f, "Edit2"), u"12"_s);
    QCOMPARE(Steuer<QLineEdit>(f, "Edit2")->text().left(2), u"12"_s);
    m_vorschau->close();
}

// Closing the main window ends the program while the preview is open.
void BerichtTest::haeltProgrammNichtAm()
{
    TRechnerForm* f = m_programm.RechnerForm.get();
    Lauf();
    QVERIFY(m_vorschau->isVisible());
    QVERIFY(f->isVisible());
    // The event loop ends by itself when the main window closes; if the
    // preview kept the program alive, the second timer would end it with 1.
    QTimer::singleShot(0, f, [f] { f->close(); });
    QTimer ausweg;
    ausweg.setSingleShot(true);
    connect(&ausweg, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    ausweg.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    ausweg.stop();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
}

QTEST_MAIN(BerichtTest)
#include "tst_bericht.moc"
