// The window on a screen of twice the pixel density: the same layout in the
// window's pixels, and the bar strip and the glyphs drawn at the screen's
// full resolution, each window pixel a sharp two-by-two block.
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "report/Tarvilpreview.h"
#include "ui/Angebotsvergleich.h"
#include "ui/BalkenStreifen.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Every window pixel of the image covers a block of one colour.
bool ScharfeBloecke(const QImage& bild, int v)
{
    for (int y = 0; y + v <= bild.height(); y += v)
        for (int x = 0; x + v <= bild.width(); x += v)
            for (int dy = 0; dy < v; ++dy)
                for (int dx = 0; dx < v; ++dx)
                    if (bild.pixel(x + dx, y + dy) != bild.pixel(x, y))
                        return false;
    return true;
}

} // namespace

class HochaufloesendTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void streifenInVollerAufloesung();
    void glyphenInVollerAufloesung();
    void druckerGlyphInVollerAufloesung();
    void fensterBeginntAufDemBildschirm();
    void nebenfensterAufDemBildschirm();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;
};

void HochaufloesendTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    m_f->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f));
    QCOMPARE(m_f->devicePixelRatioF(), 2.0);

    MarkenLoeschen();
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"100000"_s);
    Steuer<QLineEdit>(m_f, "Edit2")->setText(u"10"_s);
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6"_s);
    Steuer<QLineEdit>(m_f, "Edit4")->setText(u"1"_s);
    Berechnung.Monate[50].Aussetzung = true;
    Berechnung.Monate[50].Sondertilgung = true;
    Berechnung.Monate[50].Sonderbetrag = 100;
    m_f->Button2Click();
    QCOMPARE(Berechnung.LetzterMonat, 119);
}

void HochaufloesendTest::streifenInVollerAufloesung()
{
    // The layout in window pixels is the one of a normal screen.
    QCOMPARE(Steuer<BalkenStreifen>(m_f, "Paintbox1")->geometry(), QRect(1, 1, 51, 413));
    QCOMPARE(m_f->balkenskala().bereich, 388);

    const QImage& bild = Steuer<BalkenStreifen>(m_f, "Paintbox1")->bild();
    QCOMPARE(bild.size(), QSize(102, 826));
    QCOMPARE(bild.devicePixelRatio(), 2.0);
    QVERIFY(ScharfeBloecke(bild, 2));

    // Month 50's rows in window pixels, read as a click reads them: the
    // columns of a normal screen.
    const QRgb grund = Steuer<BalkenStreifen>(m_f, "Paintbox1")->palette().color(QPalette::Button).rgb();
    for (int x = 0; x < 51; ++x) {
        const QRgb erwartet = x < 5    ? grund
                              : x < 15 ? Navy
                              : x < 25 ? grund
                              : x < 35 ? Maroon
                              : x < 45 ? Lime
                                       : grund;
        QCOMPARE(Steuer<BalkenStreifen>(m_f, "Paintbox1")->pixel(x, 175), erwartet);
    }
}

void HochaufloesendTest::glyphenInVollerAufloesung()
{
    for (const QToolButton* knopf :
         {Steuer<QToolButton>(m_f, "SpeedButton3"), Steuer<QToolButton>(m_f, "SpeedButton4")}) {
        const QPixmap bild = knopf->icon().pixmap(QSize(16, 16), 2.0);
        QCOMPARE(bild.size(), QSize(32, 32));
        QCOMPARE(bild.devicePixelRatio(), 2.0);
        QVERIFY(ScharfeBloecke(bild.toImage(), 2));
    }
}

void HochaufloesendTest::druckerGlyphInVollerAufloesung()
{
    // The preview's "Drucken" button carries its printer at both densities.
    const QPushButton* knopf = Steuer<QPushButton>(m_programm.VorSchauForm.get(), "BitBtn1");
    const QPixmap bild = knopf->icon().pixmap(QSize(24, 24), 2.0);
    QCOMPARE(bild.size(), QSize(48, 48));
    QCOMPARE(bild.devicePixelRatio(), 2.0);
    const QPixmap normal = knopf->icon().pixmap(QSize(24, 24), 1.0);
    QCOMPARE(normal.size(), QSize(24, 24));
}

void HochaufloesendTest::fensterBeginntAufDemBildschirm()
{
    // The screen of 800 x 600 pixels holds 400 x 300 window pixels, less
    // than the fixed window: it lies on the free area with its menu bar, and
    // its client area keeps its designed size in a scroll area, so that a
    // click reaches the controls at its far right and bottom too.
    const QRect frei = m_f->screen()->availableGeometry();
    QVERIFY2(frei.contains(m_f->frameGeometry()), "Hauptfenster");
    QCOMPARE(m_f->frameGeometry().topLeft(), frei.topLeft());
    auto* rollbereich = Steuer<QScrollArea>(m_f, "Rollbereich");
    QCOMPARE(Steuer<QWidget>(m_f, "Clientflaeche")->size(), QSize(790, 533));
    QVERIFY(rollbereich->horizontalScrollBar()->isVisible());
    QVERIFY(rollbereich->verticalScrollBar()->isVisible());
    auto* einfuegen = Steuer<QPushButton>(m_f, "Button7");
    rollbereich->ensureWidgetVisible(einfuegen);
    QVERIFY(rollbereich->viewport()->rect().contains(
        QRect(einfuegen->mapTo(rollbereich->viewport(), QPoint(0, 0)), einfuegen->size())));
    QCOMPARE(WidgetAmPunkt(einfuegen), einfuegen);
}

void HochaufloesendTest::nebenfensterAufDemBildschirm()
{
    // The subsidy dialog, the comparison window and the preview lie on the
    // free area of 400 x 300 window pixels; what does not fit is reached by
    // scrolling, and a click reaches the last control of each.
    const QRect frei = m_f->screen()->availableGeometry();

    TZulageForm* zulage = m_programm.ZulageForm.get();
    zulage->show();
    QVERIFY(QTest::qWaitForWindowExposed(zulage));
    QVERIFY2(frei.contains(zulage->frameGeometry()), "Zulage");
    // Moved from its designed place (200, 103) no further than it must.
    QCOMPARE(zulage->frameGeometry().right(), frei.right());
    QCOMPARE(zulage->pos().y(), 103);
    zulage->hide();

    Angebotsvergleich* vergleich = m_programm.Vergleich.get();
    vergleich->Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(vergleich));
    QVERIFY2(frei.contains(vergleich->frameGeometry()), "Vergleich");
    auto* rollbereich = Steuer<QScrollArea>(vergleich, "Rollbereich");
    QVERIFY(rollbereich->verticalScrollBar()->isVisible());
    auto* schliessen = Steuer<QPushButton>(vergleich, "Schliessen");
    rollbereich->ensureWidgetVisible(schliessen);
    QVERIFY(rollbereich->viewport()->rect().contains(
        QRect(schliessen->mapTo(rollbereich->viewport(), QPoint(0, 0)), schliessen->size())));
    Klicke(schliessen);
    QVERIFY(!vergleich->isVisible());

    TVorSchauForm* vorschau = m_programm.VorSchauForm.get();
    vorschau->Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(vorschau));
    QVERIFY2(frei.contains(vorschau->frameGeometry()), "Vorschau");
    auto* leiste = Steuer<QScrollArea>(vorschau, "Leiste");
    QVERIFY(leiste->horizontalScrollBar()->isVisible());
    auto* drucken = Steuer<QPushButton>(vorschau, "BitBtn1");
    leiste->ensureWidgetVisible(drucken);
    // The bar of controls shows whole above its scroll bar.
    QVERIFY(leiste->viewport()->rect().contains(
        QRect(drucken->mapTo(leiste->viewport(), QPoint(0, 0)), drucken->size())));
    QCOMPARE(Steuer<QWidget>(vorschau, "Panel1")->height(), 41);
    QCOMPARE(WidgetAmPunkt(drucken), drucken);
    vorschau->close();
}

int main(int argc, char** argv)
{
    // A screen of 800 x 600 pixels at twice the density: 400 x 300 window
    // pixels, with window frames of one pixel.
    QTemporaryDir ordner;
    const QString bildschirm = ordner.filePath(u"bildschirm.json"_s);
    QFile datei(bildschirm);
    if (!datei.open(QIODevice::WriteOnly))
        return 1;
    datei.write(R"({"windowFrameMargins": true, "screens": [{"name": "Bildschirm", "x": 0, "y": 0,
                   "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    datei.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + bildschirm.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HochaufloesendTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hochaufloesend.moc"
