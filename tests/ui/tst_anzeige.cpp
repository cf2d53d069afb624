// The results view of the main window: the bar strip's geometry read back
// from its image, clicks on the strip, the month selector, the balance chart
// and the month detail panel, on the real window as the program builds it.
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "teile/CurrencyEdit.h"
#include "teile/SpinEdit.h"
#include "ui/BalkenStreifen.h"
#include "ui/Programmstart.h"
#include "ui/Saldodiagramm.h"
#include "ui/Tarvilunit.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// One pixel column of each bar.
constexpr int SpalteZins = 10;
constexpr int SpalteTilgung = 20;
constexpr int SpalteAussetzung = 30;
constexpr int SpalteSonder = 40;

} // namespace

class AnzeigeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void balkenGeometrie();
    void balkenFarbenUndSpalten();
    void indikator_data();
    void indikator();
    void indikatorLaesstBalkenSehen();
    void klick_data();
    void klick();
    void klickImIndikatorTutNichts();
    void klickFarbwege_data();
    void klickFarbwege();
    void klickMitDerMaus();
    void einzigerMonat();
    void schiebereglerNurNutzerZeigt();
    void kuerzererPlanHoltMonatZurueck();
    void diagramm();
    void diagrammAchseLesbar_data();
    void diagrammAchseLesbar();

    void detailWerteUndAnteile();
    void detailOhneZahlungen();
    void detailLetzterMonat();
    void detailElfMonateUebrig();
    void detailAnzahlAufNeuesHoechstmass();
    void detailSondertilgungUndAussetzung();
    void detailWerteMitIhrenBeschriftungen();

private:
    Programmfenster m_programm;
    TRechnerForm* f = nullptr;
    BalkenStreifen* strip() const { return Steuer<BalkenStreifen>(f, "Paintbox1"); }
    Saldodiagramm* saldo() const { return qobject_cast<Saldodiagramm*>(Steuer<QChartView>(f, "Chart1")); }

    // A loan of 100.000 DM at 6 % with 1 % initial repayment: it runs the
    // whole term, 12 months per year.
    void rechne(int jahre = 10);
    void waehle(int monat);
    static QString monatstext(int monat);
    // The image rows of one column that hold the colour.
    std::set<int> zeilen(int x, QRgb farbe) const;
    static std::set<int> bereich(int von, int bis);
};

void AnzeigeTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    f = m_programm.RechnerForm.get();
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
}

void AnzeigeTest::init()
{
    MarkenLoeschen();
    Steuer<QRadioButton>(f, "RadioButton1")->setChecked(true);
    f->RadioButton2Click();
    rechne();
    waehle(0);
}

void AnzeigeTest::rechne(int jahre)
{
    Steuer<QLineEdit>(f, "Edit1")->setText(u"100000"_s);
    Steuer<QLineEdit>(f, "Edit2")->setText(QString::number(jahre));
    Steuer<QLineEdit>(f, "Edit3")->setText(u"6"_s);
    Steuer<QLineEdit>(f, "Edit4")->setText(u"1"_s);
    Steuer<QLineEdit>(f, "Edit5")->clear();
    Steuer<QLineEdit>(f, "Edit6")->clear();
    f->Button2Click();
}

void AnzeigeTest::waehle(int monat)
{
    Steuer<QSlider>(f, "TB1")->setValue(monat);
    f->TB1Change();
}

QString AnzeigeTest::monatstext(int monat)
{
    const TMonatszeile& zeile = Berechnung.Monate[monat];
    return QString::fromUtf8(MonatsName(static_cast<uint8_t>(zeile.Monat))) + u' ' +
           QString::number(zeile.Jahr);
}

std::set<int> AnzeigeTest::zeilen(int x, QRgb farbe) const
{
    std::set<int> gefunden;
    for (int y = 0; y < strip()->bild().height(); ++y)
        if (strip()->pixel(x, y) == farbe)
            gefunden.insert(y);
    return gefunden;
}

std::set<int> AnzeigeTest::bereich(int von, int bis)
{
    std::set<int> r;
    for (int y = von; y <= bis; ++y)
        r.insert(y);
    return r;
}

void AnzeigeTest::balkenGeometrie()
{
    // The track bar fills its panel less one pixel above and below, which
    // gives the scale of 388 pixels.
    QCOMPARE(Steuer<QSlider>(f, "TB1")->geometry(), QRect(5, 1, 26, 411));
    QCOMPARE(Steuer<BalkenStreifen>(f, "Paintbox1")->geometry(), QRect(1, 1, 51, 413));
    QCOMPARE(strip()->bild().size(), QSize(51, 413));
    QCOMPARE(Berechnung.LetzterMonat, 119);
    QCOMPARE(f->balkenskala().oben, 12);
    QCOMPARE(f->balkenskala().spanne, 388);
    QCOMPARE(f->balkenskala().bereich, 388);
    QCOMPARE(f->balkenskala().hoehe, 4);
    QCOMPARE(f->balkenskala().offset, 10);

    // Months of a special repayment show their rows alone in the lime column.
    const auto sondertilgungen = [this](std::initializer_list<int> monate) {
        for (TMonatszeile& zeile : Berechnung.Monate)
            zeile.Sondertilgung = false;
        for (int k : monate) {
            Berechnung.Monate[k].Sondertilgung = true;
            Berechnung.Monate[k].Sonderbetrag = 1;
        }
        f->Button2Click();
        QCOMPARE(Berechnung.LetzterMonat, 119);
    };
    sondertilgungen({0, 2, 118});
    std::set<int> erwartet = bereich(12, 13);
    erwartet.merge(bereich(17, 20));
    erwartet.merge(bereich(395, 398));
    QCOMPARE(zeilen(SpalteSonder, Lime), erwartet);

    sondertilgungen({1, 119});
    erwartet = bereich(13, 16);
    erwartet.merge(bereich(398, 399));
    QCOMPARE(zeilen(SpalteSonder, Lime), erwartet);

    // Month 1 drawn after month 0 covers its second row.
    sondertilgungen({0, 1});
    Berechnung.Monate[1].Sondertilgung = false;
    Berechnung.Monate[0].Aussetzung = true;
    Berechnung.Monate[1].Aussetzung = true;
    f->Button2Click();
    QCOMPARE(zeilen(SpalteAussetzung, Maroon), bereich(12, 16));
    QCOMPARE(zeilen(SpalteSonder, Lime), bereich(12, 13));
}

void AnzeigeTest::balkenFarbenUndSpalten()
{
    Berechnung.Monate[50].Aussetzung = true;
    Berechnung.Monate[50].Sondertilgung = true;
    Berechnung.Monate[50].Sonderbetrag = 100;
    f->Button2Click();
    const QImage& bild = strip()->bild();
    const QRgb grund = strip()->palette().color(QPalette::Button).rgb();
    const int y = 180;   // inside month 52's slot: green, no lime
    const int y50 = 175; // month 50 (rows 173..175)
    for (int x = 0; x < bild.width(); ++x) {
        const QRgb erwartet = x < 5 ? grund : x < 15 ? Navy : x < 25 ? Gruen : grund;
        QCOMPARE(strip()->pixel(x, y), erwartet);
        const QRgb erwartet50 = x < 5    ? grund
                                : x < 15 ? Navy
                                : x < 25 ? grund
                                : x < 35 ? Maroon
                                : x < 45 ? Lime
                                         : grund;
        QCOMPARE(strip()->pixel(x, y50), erwartet50);
    }
    // Nothing above the first month or below the last.
    QCOMPARE(zeilen(SpalteZins, Navy), bereich(12, 399));
    QCOMPARE(zeilen(SpalteTilgung, Gruen).count(y50), 0u);
}

void AnzeigeTest::indikator_data()
{
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("oben");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("Monat 0") << 0 << 12 << 3;
    QTest::newRow("Monat 1") << 1 << 13 << 5;
    QTest::newRow("Monat 5") << 5 << 26 << 5;
    QTest::newRow("Monat 119") << 119 << 398 << 3;
}

void AnzeigeTest::indikator()
{
    QFETCH(int, monat);
    QFETCH(int, oben);
    QFETCH(int, hoehe);
    waehle(monat);
    QCOMPARE(Steuer<QFrame>(f, "Indi")->geometry(), QRect(5, oben, 43, hoehe));
    QCOMPARE(Steuer<QFrame>(f, "Indi")->parentWidget(), Steuer<QFrame>(f, "Panel4"));
}

// On screen the marker is only a frame: inside it the chosen month's bars
// show, here the maroon bar of a suspended month.
void AnzeigeTest::indikatorLaesstBalkenSehen()
{
    Berechnung.Monate[5].Aussetzung = true;
    f->Button2Click();
    waehle(5);
    const QImage bild = Steuer<QFrame>(f, "Panel4")->grab().toImage();
    // Image column 30 lies at Panel4 column 31; the marker spans rows 26..30
    // and its one-pixel frame takes only the outer two.
    const int spalte = SpalteAussetzung + 1;
    for (int y = Steuer<QFrame>(f, "Indi")->y() + 1;
         y <= Steuer<QFrame>(f, "Indi")->y() + Steuer<QFrame>(f, "Indi")->height() - 2; ++y)
        QCOMPARE(QColor(bild.pixel(spalte, y)), QColor(Maroon));
}

void AnzeigeTest::klick_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("monat");
    QTest::newRow("Y 0") << 0 << 3;
    QTest::newRow("Y 10") << 10 << 0;
    QTest::newRow("Y 11") << 11 << 0;
    QTest::newRow("Y 12") << 12 << 1;
    QTest::newRow("Y 13") << 13 << 1;
    QTest::newRow("Y 14") << 14 << 1;
    QTest::newRow("Y 15") << 15 << 2;
    QTest::newRow("Y 16") << 16 << 2;
    QTest::newRow("Y 17") << 17 << 2;
    QTest::newRow("Y 18") << 18 << 2;
    QTest::newRow("Y 19") << 19 << 3;
    QTest::newRow("unter dem letzten Monat") << 412 << 119;
}

void AnzeigeTest::klick()
{
    QFETCH(int, y);
    QFETCH(int, monat);
    waehle(5);
    f->Paintbox1MouseDown(Qt::LeftButton, Qt::NoModifier, SpalteZins, y);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), monat);
    // The panel and the marker follow the new month.
    QCOMPARE(Steuer<QLabel>(f, "Label73")->text(), monatstext(monat));
    QCOMPARE(Steuer<QFrame>(f, "Indi")->y(), qRound(monat == 0 ? 12.0 : 388.0 / 119 * monat + 10));
}

void AnzeigeTest::klickImIndikatorTutNichts()
{
    waehle(5);
    for (int y = 26; y <= 31; ++y) {
        Steuer<QLabel>(f, "Label73")->setText(u"unberührt"_s);
        f->Paintbox1MouseDown(Qt::RightButton, Qt::ShiftModifier, SpalteZins, y);
        QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 5);
        QCOMPARE(Steuer<QLabel>(f, "Label73")->text(), u"unberührt"_s); // TB1Change did not run
    }
    f->Paintbox1MouseDown(Qt::LeftButton, Qt::NoModifier, SpalteZins, 32);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 7);
}

void AnzeigeTest::klickFarbwege_data()
{
    QTest::addColumn<QList<int>>("sonder");
    QTest::addColumn<QList<int>>("ausgesetzt");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("monat");
    // Row 12 is the only visible row of month 0; the mapping gives month 1.
    QTest::newRow("lime zurück auf Monat 0") << QList<int>{0} << QList<int>{} << SpalteSonder << 12 << 0;
    QTest::newRow("maroon zurück auf Monat 0")
        << QList<int>{} << QList<int>{0} << SpalteAussetzung << 12 << 0;
    QTest::newRow("navy bleibt bei Monat 1") << QList<int>{0} << QList<int>{0} << SpalteZins << 12 << 1;
    QTest::newRow("lime, Monat 1 selbst") << QList<int>{0, 1} << QList<int>{} << SpalteSonder << 12 << 1;
    // Months 20 and 21 with special repayments: the lower half of the first
    // one's bar chooses the second.
    QTest::newRow("lime, Nachbarn 20 und 21")
        << QList<int>{20, 21} << QList<int>{} << SpalteSonder << 77 << 21;
    QTest::newRow("lime, Lücke bis 20") << QList<int>{20} << QList<int>{} << SpalteSonder << 77 << 20;
    // Month 30 suspended, 31 not: a click on 30's lower half walks back.
    QTest::newRow("maroon, zurück auf 30") << QList<int>{} << QList<int>{30} << SpalteAussetzung << 111 << 30;
    // The button-face colour around the bars starts no walk.
    QTest::newRow("Hintergrund") << QList<int>{} << QList<int>{} << SpalteSonder << 12 << 1;
}

void AnzeigeTest::klickFarbwege()
{
    QFETCH(QList<int>, sonder);
    QFETCH(QList<int>, ausgesetzt);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, monat);
    for (int k : sonder) {
        Berechnung.Monate[k].Sondertilgung = true;
        Berechnung.Monate[k].Sonderbetrag = 10;
    }
    for (int k : ausgesetzt)
        Berechnung.Monate[k].Aussetzung = true;
    f->Button2Click();
    waehle(60);
    f->Paintbox1MouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), monat);
}

void AnzeigeTest::klickMitDerMaus()
{
    // Through the widget, also over the marker that lies above the strip.
    waehle(5);
    Klicke(Steuer<BalkenStreifen>(f, "Paintbox1"), Qt::LeftButton, {}, QPoint(SpalteZins, 16));
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 2);
    Klicke(Steuer<BalkenStreifen>(f, "Paintbox1"), Qt::RightButton, {}, QPoint(SpalteZins, 32));
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 7);
    const QPoint aufIndi = Steuer<QFrame>(f, "Indi")->geometry().center();
    QCOMPARE(Steuer<QFrame>(f, "Panel4")->childAt(aufIndi), Steuer<BalkenStreifen>(f, "Paintbox1"));
}

void AnzeigeTest::einzigerMonat()
{
    // A special repayment of the whole loan in month 0 ends the schedule there.
    Berechnung.Monate[0].Sondertilgung = true;
    Berechnung.Monate[0].Sonderbetrag = 1e7;
    waehle(50);
    f->Button2Click();
    QCOMPARE(Berechnung.LetzterMonat, 0);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->maximum(), 0);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 0);
    QCOMPARE(f->balkenskala().hoehe, 389);
    QCOMPARE(zeilen(SpalteSonder, Lime), bereich(12, 399));
    QCOMPARE(Steuer<QFrame>(f, "Indi")->geometry(), QRect(5, 12, 43, 389));
    for (int y : {0, 5, 200, 405, 412}) {
        f->Paintbox1MouseDown(Qt::LeftButton, Qt::NoModifier, SpalteZins, y);
        QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 0);
    }
    QCOMPARE(saldo()->punkte().size(), 1);
}

void AnzeigeTest::schiebereglerNurNutzerZeigt()
{
    // Month 0 at the top; Down and PageDown go to later months.
    QVERIFY(Steuer<QSlider>(f, "TB1")->invertedAppearance());
    QCOMPARE(Steuer<QSlider>(f, "TB1")->orientation(), Qt::Vertical);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->tickInterval(), 12);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->pageStep(), 12);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->tickPosition(), QSlider::TicksRight);
    Steuer<QSlider>(f, "TB1")->setFocus();
    QTest::keyClick(Steuer<QSlider>(f, "TB1"), Qt::Key_Down);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 1);
    QCOMPARE(Steuer<QFrame>(f, "Indi")->y(), 13);
    QTest::keyClick(Steuer<QSlider>(f, "TB1"), Qt::Key_PageDown);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 13);
    QCOMPARE(Steuer<QLabel>(f, "Label73")->text(), monatstext(13));
    QTest::keyClick(Steuer<QSlider>(f, "TB1"), Qt::Key_End);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 119);
    QCOMPARE(Steuer<QFrame>(f, "Indi")->y(), 398);
    // A click on the groove below the handle pages towards later months.
    QTest::keyClick(Steuer<QSlider>(f, "TB1"), Qt::Key_Home);
    QCOMPARE(Steuer<QFrame>(f, "Indi")->y(), 12);
    // (x 8 lies on the groove, which the tick marks push left of the middle.)
    Klicke(Steuer<QSlider>(f, "TB1"), Qt::LeftButton, {},
           QPoint(8, Steuer<QSlider>(f, "TB1")->height() - 20));
    QVERIFY(Steuer<QSlider>(f, "TB1")->value() > 0);
    QCOMPARE(Steuer<QFrame>(f, "Indi")->y(), qRound(388.0 / 119 * Steuer<QSlider>(f, "TB1")->value() + 10));

    // Setting the position from code shows nothing.
    Steuer<QLabel>(f, "Label73")->setText(u"unberührt"_s);
    Steuer<QSlider>(f, "TB1")->setValue(40);
    QCOMPARE(Steuer<QLabel>(f, "Label73")->text(), u"unberührt"_s);
    // A key that cannot move further changes nothing either.
    Steuer<QSlider>(f, "TB1")->setValue(119);
    QTest::keyClick(Steuer<QSlider>(f, "TB1"), Qt::Key_Down);
    QCOMPARE(Steuer<QLabel>(f, "Label73")->text(), u"unberührt"_s);
    Steuer<QSlider>(f, "TB1")->setValue(40);
    QTest::keyClick(Steuer<QSlider>(f, "TB1"), Qt::Key_Up);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 39);
    QVERIFY(Steuer<QLabel>(f, "Label73")->text() != u"unberührt"_s);
}

void AnzeigeTest::kuerzererPlanHoltMonatZurueck()
{
    waehle(100);
    QCOMPARE(saldo()->punkte().size(), 120);
    // A special repayment of everything in month 40 pays the loan off there.
    Berechnung.Monate[40].Sondertilgung = true;
    Berechnung.Monate[40].Sonderbetrag = 1e7;
    f->Button2Click();
    QCOMPARE(Berechnung.LetzterMonat, 40);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->maximum(), 40);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 40);
    QCOMPARE(Steuer<Wertfeld>(f, "Label80")->text(), u"0,00 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label76")->text(),
             QString::fromUtf8(FormatWaehrung(Berechnung.Monate[40].Anfangsbestand)));
    // New geometry: step 9.7, slot height 11, offset 6.
    QCOMPARE(f->balkenskala().hoehe, 11);
    QCOMPARE(f->balkenskala().offset, 6);
    QCOMPARE(Steuer<QFrame>(f, "Indi")->geometry(), QRect(5, 394, 43, 7));
    // The chart holds the new schedule only.
    QCOMPARE(saldo()->punkte().size(), 41);
    QCOMPARE(saldo()->achseUnten()->max(), 41.0);
    QCOMPARE(saldo()->punkte().last(), 0.0);
    // The strip has nothing left below the new last slot.
    QCOMPARE(zeilen(SpalteZins, Navy), bereich(12, 399));
}

void AnzeigeTest::diagramm()
{
    QCOMPARE(saldo()->punkte().size(), int{Berechnung.LetzterMonat} + 1);
    for (int k = 0; k <= Berechnung.LetzterMonat; ++k)
        QCOMPARE(saldo()->punkte()[k], Berechnung.Monate[k].Endbestand);
    QAreaSeries* serie = saldo()->serie();
    QCOMPARE(serie->name(), u"Darlehensrestbetrag"_s);
    QCOMPARE(serie->color(), QColor(0, 128, 64));
    QCOMPARE(serie->pen().style(), Qt::NoPen);
    QVERIFY(!serie->pointsVisible());
    // Whole marks with German thousands separators, as many as fit.
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet2"));
    QCoreApplication::processEvents();
    const QStringList beschriftungen = saldo()->achseLinks()->categoriesLabels();
    QVERIFY(beschriftungen.contains(u"100.000 DM"_s));
    QVERIFY(beschriftungen.size() >= 2);
    // None of them is shortened on the screen.
    QStringList gezeigt;
    for (QGraphicsItem* teil : saldo()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(teil); text && text->isVisible())
            gezeigt << text->toPlainText();
    QVERIFY(gezeigt.contains(u"100.000 DM"_s));
    QVERIFY2(!gezeigt.join(u'|').contains(u"..."_s), qPrintable(gezeigt.join(u'|')));
    QVERIFY(!saldo()->achseUnten()->isVisible());
    // Each month's step on the screen: filled up to its value, the wall
    // above it; the last month too.
    // So too after the splitter above it made the chart higher.
    QChart* diagramm = saldo()->chart();
    const QList<int> vorher = Steuer<QSplitter>(f, "Splitter1")->sizes();
    // The window serves the next test too: the splitter goes back, also
    // when a comparison fails.
    const auto zurueck = qScopeGuard([&] {
        Steuer<QSplitter>(f, "Splitter1")->setSizes(vorher);
        QCoreApplication::processEvents();
    });
    for (const int mehr : {0, 120}) {
        if (mehr > 0) {
            Steuer<QSplitter>(f, "Splitter1")->setSizes({vorher[0] - mehr, vorher[1] + mehr});
            QCoreApplication::processEvents();
        }
        const QImage bild = saldo()->grab().toImage();
        const auto farbe = [&](double x, double y, int versatz) {
            const QPointF punkt = diagramm->mapToPosition(QPointF(x, y), saldo()->serie());
            return QColor(
                bild.pixel(saldo()->mapFromScene(diagramm->mapToScene(punkt)) + QPoint(0, versatz)));
        };
        QCOMPARE(farbe(0.5, Berechnung.Monate[0].Endbestand, 2), QColor(0, 128, 64));
        for (const int k : {37, 80, 119}) {
            const double wert = Berechnung.Monate[k].Endbestand;
            QCOMPARE(farbe(k + 0.5, wert, 2), QColor(0, 128, 64));
            QCOMPARE(farbe(k + 0.5, wert, -2), QColor(255, 255, 128));
        }
    }
    QCOMPARE(AchsenBeschriftung(1250000), u"1.250.000 DM"_s);
    QCOMPARE(AchsenBeschriftung(0), u"0 DM"_s);
}

void AnzeigeTest::diagrammAchseLesbar_data()
{
    QTest::addColumn<QString>("betrag");
    for (const char* betrag : {"50000", "100000", "150000", "200000", "250000", "300000", "400000", "600000",
                               "1000000", "3000000", "9999999"})
        QTest::newRow(betrag) << QString::fromLatin1(betrag);
}

void AnzeigeTest::diagrammAchseLesbar()
{
    // Every mark of the left axis is drawn in full, whatever the amount, at
    // the chart's designed height and after the splitter made it higher or
    // lower: the texts the scene shows, not the axis's own list.
    QFETCH(QString, betrag);
    Steuer<QLineEdit>(f, "Edit1")->setText(betrag);
    f->Button2Click();
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet2"));
    QCoreApplication::processEvents();
    const QList<int> vorher = Steuer<QSplitter>(f, "Splitter1")->sizes();
    const auto zurueck = qScopeGuard([&] {
        Steuer<QSplitter>(f, "Splitter1")->setSizes(vorher);
        QCoreApplication::processEvents();
        rechne();
    });
    // The designed height, higher ones, and every height from the lowest
    // the splitter allows (the chart's panel pulled down as far as it goes)
    // up to one that holds three labels.
    QList<int> mehrListe = {0, 60, 120, -30};
    const int ganz = vorher[0] + vorher[1];
    Steuer<QSplitter>(f, "Splitter1")->setSizes({ganz, 0});
    QCoreApplication::processEvents();
    const int tiefste = Steuer<QSplitter>(f, "Splitter1")->sizes()[1];
    for (int unten = tiefste; unten <= tiefste + 70; ++unten)
        mehrListe.append(unten - vorher[1]);
    for (const int mehr : std::as_const(mehrListe)) {
        Steuer<QSplitter>(f, "Splitter1")->setSizes({vorher[0] - mehr, vorher[1] + mehr});
        QCoreApplication::processEvents();
        const QString ort = u"chart %1 px high: "_s.arg(saldo()->height());
        QStringList gezeigt;
        for (QGraphicsItem* teil : saldo()->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(teil); text && text->isVisible())
                if (const QString t = text->toPlainText(); !t.isEmpty() && t != u"Darlehensrestbetrag"_s)
                    gezeigt << t;
        const QStringList marken = saldo()->achseLinks()->categoriesLabels();
        QVERIFY2(marken.size() >= 2, qPrintable(ort + marken.join(u'|')));
        QVERIFY2(marken.contains(u"0 DM"_s), qPrintable(ort + marken.join(u'|')));
        // Each mark appears once among the drawn texts, and nothing else.
        QStringList erwartet = marken;
        erwartet.sort();
        gezeigt.sort();
        QVERIFY2(gezeigt == erwartet,
                 qPrintable(ort + gezeigt.join(u'|') + u" for "_s + erwartet.join(u'|')));
    }
}

// ---- Month detail panel ------------------------------------------------

void AnzeigeTest::detailWerteMitIhrenBeschriftungen()
{
    // Each amount of the month is read after its caption (and the month
    // beside it) and names them; each share names what it is a share of.
    waehle(5);
    auto* tafel = Steuer<QWidget>(f, "Panel13");
    const struct
    {
        const char* wert;
        QStringList beschriftungen;
    } paare[] = {
        {"Label76", {u"Label82"_s, u"Label73"_s}},
        {"Label79", {u"Label88"_s, u"Label74"_s}},
        {"Label77", {u"Label85"_s}},
        {"Label78", {u"Label87"_s}},
        {"Label81", {u"Label53"_s}},
        {"Label39", {u"Label55"_s, u"Label29"_s}},
        {"Label80", {u"Label89"_s, u"Label75"_s}},
        {"Label69", {u"Label63"_s}},
        {"Label67", {u"Label60"_s}},
        {"Label68", {u"Label61"_s}},
        {"Label66", {u"Label59"_s}},
    };
    for (const auto& paar : paare) {
        QVERIFY2(!Steuer<QLabel>(f, paar.wert)->text().isEmpty(), paar.wert);
        const QString fehler = BeschriftungGeprueft(tafel, paar.wert, paar.beschriftungen);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
    for (const auto& [wert, beschreibung] : {std::pair{"Label72", u"Anteil an Zinsen"_s},
                                             std::pair{"Label70", u"Anteil der normalen Tilgungsleistung"_s},
                                             std::pair{"Label71", u"Anteil der Sondertilgung(en)"_s},
                                             std::pair{"Label22", u"Anteil summiert"_s}}) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(Steuer<QLabel>(f, wert));
        QCOMPARE(zugang->text(QAccessible::Name), Steuer<QLabel>(f, wert)->text());
        QCOMPARE(zugang->text(QAccessible::Description), beschreibung);
    }
}

void AnzeigeTest::detailWerteUndAnteile()
{
    TMonatszeile& zeile = Berechnung.Monate[7];
    zeile.Monat = 5;
    zeile.Jahr = 1998;
    zeile.Anfangsbestand = 91234.5;
    zeile.Zins = 456.17;
    zeile.Tilgung = 83.33;
    zeile.Rate = 539.5;
    zeile.Sonderbetrag = 1000.01;
    zeile.Endbestand = 90151.16;
    zeile.ZinsKumuliert = 5000;
    zeile.TilgungKumuliert = 3000;
    zeile.SonderKumuliert = 2000;
    waehle(7);
    for (QLabel* label :
         {Steuer<QLabel>(f, "Label73"), Steuer<QLabel>(f, "Label74"), Steuer<QLabel>(f, "Label29"),
          Steuer<QLabel>(f, "Label75"), Steuer<QLabel>(f, "Label91")})
        QCOMPARE(label->text(), u"Mai 1998"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label76")->text(), u"91.234,50 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label77")->text(), u"456,17 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label78")->text(), u"83,33 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label79")->text(), u"539,50 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label80")->text(), u"90.151,16 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label81")->text(), u"1.000,01 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label39")->text(), u"1.083,34 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label66")->text(), u"10.000,00 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label69")->text(), u"5.000,00 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label67")->text(), u"3.000,00 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label68")->text(), u"2.000,00 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label72")->text(), u"50,00 %"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label70")->text(), u"30,00 %"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label71")->text(), u"20,00 %"_s);
    QCOMPARE(Steuer<Wertfeld>(f, "Label22")->text(), u"100,00 %"_s);
    QCOMPARE(Steuer<QLabel>(f, "Label9")->text(), u"Sie möchten im Mai 1998 nicht tilgen."_s);
    QCOMPARE(Steuer<QLabel>(f, "Label10")->text(), u"Sie möchten ab Mai 1998"_s);
    QCOMPARE(Steuer<QLabel>(f, "Label13")->text(), u"Sie möchten ab Mai 1998"_s);

    // "summiert" is the sum of the three lines above it to the cent, also
    // where a single-precision number would have no cents.
    zeile.ZinsKumuliert = 67487.70;
    zeile.TilgungKumuliert = 237800.20;
    zeile.SonderKumuliert = 12199.80;
    f->TB1Change();
    QCOMPARE(Steuer<Wertfeld>(f, "Label66")->text(), u"317.487,70 DM"_s);

    // Layout of the panel: value labels right-aligned at their places.
    // (A tab page is laid out when it is first shown.)
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet2"));
    QCoreApplication::processEvents();
    QCOMPARE(Steuer<QFrame>(f, "Panel13")->geometry(),
             QRect(0, 0, Steuer<QWidget>(f, "TabSheet2")->width(), 241));
    QCOMPARE(Steuer<QSplitter>(f, "Splitter1")->handleWidth(), 3);
    QCOMPARE(Steuer<QChartView>(f, "Chart1")->y(), 241 + 3);
    QCOMPARE(Steuer<QChartView>(f, "Chart1")->height(), Steuer<QWidget>(f, "TabSheet2")->height() - 244);
    QCOMPARE(Steuer<Wertfeld>(f, "Label80")->geometry().topLeft(), QPoint(280, 125));
    QCOMPARE(Steuer<Wertfeld>(f, "Label80")->width(), 136);
    QVERIFY(Steuer<Wertfeld>(f, "Label80")->font().bold());
    QVERIFY(Steuer<Wertfeld>(f, "Label76")->alignment() & Qt::AlignRight);
    // A share label keeps its right edge; a text wider than its 46 pixels
    // widens it to the left.
    QCOMPARE(Steuer<Wertfeld>(f, "Label72")->geometry().top(), 170);
    QCOMPARE(Steuer<Wertfeld>(f, "Label72")->x() + Steuer<Wertfeld>(f, "Label72")->width(), 370 + 46);
    QVERIFY(Steuer<Wertfeld>(f, "Label72")->width() >=
            std::max(46, Steuer<Wertfeld>(f, "Label72")->sizeHint().width()));
}

void AnzeigeTest::detailOhneZahlungen()
{
    TMonatszeile& zeile = Berechnung.Monate[3];
    zeile.ZinsKumuliert = 0;
    zeile.TilgungKumuliert = 0;
    zeile.SonderKumuliert = 0;
    waehle(3);
    QCOMPARE(Steuer<Wertfeld>(f, "Label66")->text(), u"0,00 DM"_s);
    QVERIFY(Steuer<Wertfeld>(f, "Label70")->text().isEmpty());
    QVERIFY(Steuer<Wertfeld>(f, "Label71")->text().isEmpty());
    QVERIFY(Steuer<Wertfeld>(f, "Label72")->text().isEmpty());
    QCOMPARE(Steuer<Wertfeld>(f, "Label22")->text(), u"100,00 %"_s);
}

void AnzeigeTest::detailLetzterMonat()
{
    waehle(0);
    Steuer<QRadioButton>(f, "RadioButton2")->setChecked(true);
    f->RadioButton2Click();
    QVERIFY(Steuer<SpinEdit>(f, "RxSpinEdit5")->isEnabled());
    waehle(119);
    QVERIFY(Steuer<QRadioButton>(f, "RadioButton1")->isChecked());
    QVERIFY(!Steuer<QRadioButton>(f, "RadioButton2")->isEnabled());
    QVERIFY(!Steuer<QRadioButton>(f, "RadioButton3")->isEnabled());
    QVERIFY(!Steuer<SpinEdit>(f, "RxSpinEdit5")->isEnabled());
    QVERIFY(!Steuer<SpinEdit>(f, "RxSpinEdit4")->isEnabled());

    waehle(0);
    Steuer<QRadioButton>(f, "RadioButton3")->setChecked(true);
    f->RadioButton2Click();
    waehle(119);
    QVERIFY(Steuer<QRadioButton>(f, "RadioButton1")->isChecked());
    QVERIFY(!Steuer<SpinEdit>(f, "RxSpinEdit4")->isEnabled());
    // Both options come back with months to spare.
    waehle(0);
    QVERIFY(Steuer<QRadioButton>(f, "RadioButton2")->isEnabled());
    QVERIFY(Steuer<QRadioButton>(f, "RadioButton3")->isEnabled());
}

void AnzeigeTest::detailElfMonateUebrig()
{
    waehle(108);
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit5")->maxValue(), 11);
    QVERIFY(Steuer<QRadioButton>(f, "RadioButton2")->isEnabled());
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit4")->maxValue(), 0);
    QVERIFY(!Steuer<QRadioButton>(f, "RadioButton3")->isEnabled());
    waehle(107);
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit4")->maxValue(), 1);
    QVERIFY(Steuer<QRadioButton>(f, "RadioButton3")->isEnabled());
}

void AnzeigeTest::detailAnzahlAufNeuesHoechstmass()
{
    waehle(0);
    Steuer<SpinEdit>(f, "RxSpinEdit5")->setValue(40);
    Steuer<SpinEdit>(f, "RxSpinEdit4")->setValue(9);
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit5")->value(), 40);
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit4")->value(), 9);
    waehle(89);
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit5")->maxValue(), 30);
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit5")->value(), 30);
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit4")->maxValue(), 2);
    QCOMPARE(Steuer<SpinEdit>(f, "RxSpinEdit4")->value(), 2);
}

void AnzeigeTest::detailSondertilgungUndAussetzung()
{
    Berechnung.Monate[12].Sondertilgung = true;
    Berechnung.Monate[12].Sonderbetrag = 2500;
    Berechnung.Monate[13].Aussetzung = true;
    f->Button2Click();
    waehle(12);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->value(), 2500.0);
    QVERIFY(Steuer<QPushButton>(f, "Button1")->isEnabled());
    QVERIFY(!Steuer<QPushButton>(f, "Button8")->isEnabled());
    waehle(13);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->value(), 2500.0); // the field keeps the amount
    QVERIFY(!Steuer<QPushButton>(f, "Button1")->isEnabled());
    QVERIFY(Steuer<QPushButton>(f, "Button8")->isEnabled());
    QCOMPARE(Steuer<Wertfeld>(f, "Label78")->text(), u"0,00 DM"_s);
}

QTEST_MAIN(AnzeigeTest)
#include "tst_anzeige.moc"
