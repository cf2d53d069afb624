// The print preview as a page viewer used from the keyboard and the wheel:
// Tab reaches both bars and the arrow keys drive them; the page keys turn
// the pages, + and − and Ctrl+wheel zoom, the wheel over the page bar turns
// forward when it turns down, Escape hides the window; what a screen reader
// calls the two bars.
#include "Testhilfen.h"
#include "engine/Ausblick.h"
#include "engine/Berichtswerte.h"
#include "engine/Restschuldmodul2.h"
#include "engine/Tilgungsplantext.h"
#include "report/Bandbericht.h"
#include "report/Seitenvorschau.h"
#include "report/TarvilDrucken.h"
#include "report/Tarvilpreview.h"
#include "ui/Programmstart.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// A loan of 15 years: seven pages.
void Berechnen()
{
    Berechnung = TBerechnung{};
    MonateInitialisieren();
    Berechnung.StartMonat = 0;
    Berechnung.StartJahr = 1999;
    Berechnung.Darlehensbetrag = 250000;
    Berechnung.Nominalzins = 6.5;
    Berechnung.Tilgungssatz = 1;
    Berechnung.Zinsbindung = 15;
    Berechnung.Perioden = 12;
    Berechnung.Auszahlungskurs = 100;
    BerechnungAusfuehren();
}

// One notch of the wheel (or `stufen` of them, down when negative) at the
// middle of w, with the keys held.
void Rad(QWidget* w, int stufen, Qt::KeyboardModifiers tasten = {})
{
    const QPointF mitte = QRectF(w->rect()).center();
    QWheelEvent ereignis(mitte, w->mapToGlobal(mitte), QPoint(), QPoint(0, 120 * stufen), Qt::NoButton,
                         tasten, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ereignis);
}

} // namespace

class VorschauTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tabErreichtBeideLeisten();
    void pfeiltasten();
    void tasten_data();
    void tasten();
    void rad_data();
    void rad();
    void escapeVersteckt();
    void zugaenglicheNamen();
    void tilgungsplanKopieren();
    void kontextmenueKopiert();

private:
    Programmfenster m_programm;
    TVorSchauForm* m_vorschau = nullptr;
    QScrollBar* m_seite = nullptr;
    QScrollBar* m_zoom = nullptr;
    QPushButton* m_drucken = nullptr;
    Seitenvorschau* m_vorschauflaeche = nullptr;

    // A report run shown in the preview, the window active.
    void zeigen();
    QWidget* fokusNach(const char* name);
};

void VorschauTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_vorschau = m_programm.VorSchauForm.get();
    m_seite = Steuer<QScrollBar>(m_vorschau, "Seite");
    m_zoom = Steuer<QScrollBar>(m_vorschau, "zoom");
    m_drucken = Steuer<QPushButton>(m_vorschau, "BitBtn1");
    m_vorschauflaeche = Steuer<Seitenvorschau>(m_vorschau, "QRPreview1");
    Berechnen();
}

void VorschauTest::init()
{
    zeigen();
}

void VorschauTest::zeigen()
{
    m_programm.DF->BerichtErstellen();
    QVERIFY(m_vorschau->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(m_vorschau));
    QCOMPARE(m_seite->maximum(), 7);
    m_zoom->setValue(100);
    m_drucken->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), m_drucken);
}

QWidget* VorschauTest::fokusNach(const char* name)
{
    auto* w = Steuer<QWidget>(m_vorschau, name);
    w->setFocus(Qt::TabFocusReason);
    return w;
}

void VorschauTest::tabErreichtBeideLeisten()
{
    QList<QWidget*> halte;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Tab);
        halte << QApplication::focusWidget();
    }
    QVERIFY(halte.contains(m_seite));
    QVERIFY(halte.contains(m_zoom));
    QVERIFY(halte.contains(m_drucken));
    // From left to right: the page bar, the zoom bar, "Drucken".
    const auto s = halte.indexOf(m_seite);
    QCOMPARE(halte.at(s + 1), m_zoom);
    QCOMPARE(halte.at(s + 2 < halte.size() ? s + 2 : 0), m_drucken);
    // Backwards the same way.
    m_zoom->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_seite);
    // A bar shows that it holds the focus, which the style alone does not.
    m_zoom->setFocus(Qt::TabFocusReason);
    const QImage mitFokus = m_zoom->grab().toImage();
    m_drucken->setFocus(Qt::TabFocusReason);
    QVERIFY(m_zoom->grab().toImage() != mitFokus);
    // A click on a bar leaves the focus where it was.
    m_drucken->setFocus(Qt::OtherFocusReason);
    Klicke(m_zoom, Qt::LeftButton, {}, QPoint(m_zoom->width() - 4, m_zoom->height() / 2));
    QCOMPARE(QApplication::focusWidget(), m_drucken);
}

void VorschauTest::pfeiltasten()
{
    // Each bar as the Tab key reaches it, from "Drucken".
    const auto mitTabAuf = [this](QWidget* ziel) {
        for (int i = 0; i < 6 && QApplication::focusWidget() != ziel; ++i)
            QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Tab);
        return QApplication::focusWidget() == ziel;
    };
    QVERIFY(mitTabAuf(m_seite));
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Right);
    QCOMPARE(m_vorschauflaeche->seite(), 2);
    QCOMPARE(Steuer<QLabel>(m_vorschau, "Label2")->text(), u"Seite 2 von 7"_s);
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Left);
    QCOMPARE(m_vorschauflaeche->seite(), 1);
    QVERIFY(mitTabAuf(m_zoom));
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Right);
    QCOMPARE(m_vorschauflaeche->zoom(), 101);
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Left);
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Left);
    QCOMPARE(m_vorschauflaeche->zoom(), 99);
    QCOMPARE(m_vorschauflaeche->seite(), 1);
}

void VorschauTest::tasten_data()
{
    QTest::addColumn<QString>("fokus"); // the control that holds the focus
    QTest::addColumn<int>("seite");     // the page before
    QTest::addColumn<int>("zoom");      // the zoom before
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("tasten"); // modifiers
    QTest::addColumn<int>("seiteDanach");
    QTest::addColumn<int>("zoomDanach");

    const int ohne = Qt::NoModifier;
    const int strg = Qt::ControlModifier;
    const int zifferblock = Qt::KeypadModifier;
    for (const QString& fokus : {u"QRPreview1"_s, u"BitBtn1"_s, u"Seite"_s, u"zoom"_s}) {
        const QByteArray f = fokus.toLatin1() + ": ";
        const auto zeile = [&f](const char* was) -> QTestData& {
            return QTest::newRow(QByteArray(f + was).constData());
        };
        zeile("Page Down") << fokus << 3 << 100 << int(Qt::Key_PageDown) << ohne << 4 << 100;
        zeile("Page Up") << fokus << 3 << 100 << int(Qt::Key_PageUp) << ohne << 2 << 100;
        zeile("Page Down on the last page") << fokus << 7 << 100 << int(Qt::Key_PageDown) << ohne << 7 << 100;
        zeile("Page Up on the first page") << fokus << 1 << 100 << int(Qt::Key_PageUp) << ohne << 1 << 100;
        zeile("Ctrl+End") << fokus << 3 << 100 << int(Qt::Key_End) << strg << 7 << 100;
        zeile("Ctrl+Home") << fokus << 5 << 100 << int(Qt::Key_Home) << strg << 1 << 100;
        zeile("+") << fokus << 3 << 100 << int(Qt::Key_Plus) << ohne << 3 << 110;
        zeile("-") << fokus << 3 << 100 << int(Qt::Key_Minus) << ohne << 3 << 90;
        zeile("keypad +") << fokus << 3 << 100 << int(Qt::Key_Plus) << zifferblock << 3 << 110;
        zeile("keypad -") << fokus << 3 << 100 << int(Qt::Key_Minus) << zifferblock << 3 << 90;
        zeile("+ near the right end") << fokus << 3 << 175 << int(Qt::Key_Plus) << ohne << 3 << 180;
        zeile("- near the left end") << fokus << 3 << 25 << int(Qt::Key_Minus) << ohne << 3 << 20;
    }
    // Home and End turn to the first and last page where the control with
    // the focus has no use for them (the page, "Drucken"); the zoom bar
    // takes them to its ends.
    QTest::newRow("QRPreview1: End") << u"QRPreview1"_s << 3 << 100 << int(Qt::Key_End) << ohne << 7 << 100;
    QTest::newRow("QRPreview1: Home") << u"QRPreview1"_s << 3 << 100 << int(Qt::Key_Home) << ohne << 1 << 100;
    QTest::newRow("BitBtn1: End") << u"BitBtn1"_s << 3 << 100 << int(Qt::Key_End) << ohne << 7 << 100;
    QTest::newRow("BitBtn1: Home") << u"BitBtn1"_s << 3 << 100 << int(Qt::Key_Home) << ohne << 1 << 100;
    QTest::newRow("Seite: End") << u"Seite"_s << 3 << 100 << int(Qt::Key_End) << ohne << 7 << 100;
    QTest::newRow("Seite: Home") << u"Seite"_s << 3 << 100 << int(Qt::Key_Home) << ohne << 1 << 100;
    QTest::newRow("zoom: End") << u"zoom"_s << 3 << 100 << int(Qt::Key_End) << ohne << 3 << 180;
    QTest::newRow("zoom: Home") << u"zoom"_s << 3 << 100 << int(Qt::Key_Home) << ohne << 3 << 20;
}

void VorschauTest::tasten()
{
    QFETCH(QString, fokus);
    QFETCH(int, seite);
    QFETCH(int, zoom);
    QFETCH(int, taste);
    QFETCH(int, tasten);
    QFETCH(int, seiteDanach);
    QFETCH(int, zoomDanach);
    m_seite->setValue(seite);
    m_zoom->setValue(zoom);
    QWidget* w = fokusNach(qPrintable(fokus));
    QCOMPARE(QApplication::focusWidget(), w);
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key(taste), Qt::KeyboardModifiers(tasten));
    QCOMPARE(m_vorschauflaeche->seite(), seiteDanach);
    QCOMPARE(m_seite->value(), seiteDanach);
    QCOMPARE(Steuer<QLabel>(m_vorschau, "Label2")->text(), u"Seite %1 von 7"_s.arg(seiteDanach));
    QCOMPARE(m_vorschauflaeche->zoom(), zoomDanach);
    QCOMPARE(m_zoom->value(), zoomDanach);
    QVERIFY(m_vorschau->isVisible());
    QCOMPARE(QApplication::focusWidget(), w);
}

void VorschauTest::rad_data()
{
    QTest::addColumn<QString>("ueber"); // the control under the mouse
    QTest::addColumn<int>("stufen");    // notches, up when positive
    QTest::addColumn<bool>("strg");
    QTest::addColumn<int>("seiteDanach"); // from page 3
    QTest::addColumn<int>("zoomDanach");  // from 100

    QTest::newRow("down over the page bar") << u"Seite"_s << -1 << false << 4 << 100;
    QTest::newRow("two notches down over the page bar") << u"Seite"_s << -2 << false << 5 << 100;
    QTest::newRow("up over the page bar") << u"Seite"_s << 1 << false << 2 << 100;
    QTest::newRow("Ctrl, up over the page") << u"QRPreview1"_s << 1 << true << 3 << 110;
    QTest::newRow("Ctrl, down over the page") << u"QRPreview1"_s << -1 << true << 3 << 90;
    QTest::newRow("Ctrl, up over the zoom bar") << u"zoom"_s << 1 << true << 3 << 110;
    QTest::newRow("Ctrl, down over the page bar") << u"Seite"_s << -1 << true << 3 << 90;
}

void VorschauTest::rad()
{
    QFETCH(QString, ueber);
    QFETCH(int, stufen);
    QFETCH(bool, strg);
    QFETCH(int, seiteDanach);
    QFETCH(int, zoomDanach);
    m_seite->setValue(3);
    QWidget* w = Steuer<QWidget>(m_vorschau, qPrintable(ueber));
    if (w == m_vorschauflaeche)
        w = m_vorschauflaeche->viewport();
    Rad(w, stufen, strg ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(m_vorschauflaeche->seite(), seiteDanach);
    QCOMPARE(m_vorschauflaeche->zoom(), zoomDanach);
    QCOMPARE(m_zoom->value(), zoomDanach);
}

void VorschauTest::escapeVersteckt()
{
    m_seite->setValue(4);
    m_zoom->setValue(60);
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_Escape);
    QVERIFY(!m_vorschau->isVisible());
    // As after the close box: the pages and the zoom stay.
    QCOMPARE(m_vorschauflaeche->seitenzahl(), 7);
    QCOMPARE(m_vorschauflaeche->seite(), 4);
    QCOMPARE(m_zoom->value(), 60);
    // Shown again, the keys act on the page.
    m_programm.DF->BerichtErstellen();
    QVERIFY(QTest::qWaitForWindowActive(m_vorschau));
    QCOMPARE(QApplication::focusWidget(), m_vorschauflaeche);
}

void VorschauTest::zugaenglicheNamen()
{
    const auto name = [](QObject* o) {
        QAccessibleInterface* schnitt = QAccessible::queryAccessibleInterface(o);
        return schnitt ? schnitt->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(m_seite), u"Seite"_s);
    QCOMPARE(name(m_zoom), u"Zoom"_s);
    // The bars still tell their positions.
    QAccessibleInterface* zoom = QAccessible::queryAccessibleInterface(m_zoom);
    QVERIFY(zoom->valueInterface());
    QCOMPARE(zoom->valueInterface()->currentValue().toInt(), 100);
}

// Ctrl+C: the whole 180-month schedule in both forms. The plain form has the
// 12 title figures (the payout rate among them), the closing band's outlook
// as the report printed it, an empty line, then a table of 181 lines: the
// column header and the 180 months the report prints, each line the
// report's nine cell texts joined by tabs.
void VorschauTest::tilgungsplanKopieren()
{
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    QVERIFY(daten);
    QVERIFY(daten->hasText());
    QVERIFY(daten->hasHtml());
    QVERIFY(daten->formats().contains(u"text/plain"_s));
    QVERIFY(daten->formats().contains(u"text/html"_s));

    const QString text = daten->text();
    QVERIFY(!text.contains(u'\r'));
    QStringList zeilen = text.split(u'\n');
    QCOMPARE(zeilen.takeLast(), QString()); // every line ends with its line feed
    QCOMPARE(zeilen.at(0), u"Darlehensbetrag\t250.000,00 DM"_s);
    QCOMPARE(zeilen.at(1), u"Auszahlungskurs\t100,00 %"_s);
    QCOMPARE(zeilen.at(12), u"Ausblick nach Ablauf der Zinsbindung"_s);
    // The band's figures as the preview's last page prints them.
    const auto seiten = m_programm.DF->Seiten();
    const auto baender = seiten->seite(seiten->anzahl()).baenderDerArt(Bandart::Abschluss);
    QCOMPARE(baender.size(), std::size_t(1));
    for (const Berichtselement& e : baender.front()->band.elemente) {
        const Berichtselement* beschriftung = baender.front()->band.finde(u"Text"_s + e.name);
        if (e.name.startsWith(u"Ausblick"_s) && beschriftung && e.aktiv)
            QVERIFY2(zeilen.contains(beschriftung->text + u'\t' + e.text), qPrintable(e.name));
    }
    QVERIFY(zeilen.contains(u"effektiver Jahreszins\t6,70 %"_s));
    const qsizetype leer = zeilen.indexOf(QString());
    QCOMPARE(leer, zeilen.size() - 182);
    const QStringList tabelle = zeilen.mid(leer + 1);
    QCOMPARE(tabelle.size(), 181);
    QCOMPARE(tabelle.at(0).split(u'\t').size(), 9);
    QVERIFY(tabelle.at(0).startsWith(u"Monat\tRestbetrag am Anfang d. Monats\t"_s));
    for (int i = 0; i < 180; ++i) {
        const Zeilenwerte z = ZeilenwerteBerechnen(Berechnung, uint16_t(i));
        const QStringList zellen = tabelle.at(i + 1).split(u'\t');
        QCOMPARE(zellen.size(), 9);
        QCOMPARE(zellen.at(0), QString::fromStdString(z.Monat));
        QCOMPARE(zellen.at(6), QString::fromStdString(z.Endbestand));
    }
    QCOMPARE(tabelle.at(1), u"Januar 1999\t250.000,00 DM\t1.354,17 DM\t208,33 DM\t\t1.562,50 DM\t"
                            u"249.791,67 DM\t1.354,17 DM\t208,33 DM"_s);

    // The HTML form: one table with a row for each line, the same texts.
    const QString html = daten->html();
    QCOMPARE(html.count(u"<table>"_s), 1);
    QCOMPARE(html.count(u"<tr>"_s), zeilen.size());
    QCOMPARE(html.count(u"<th>"_s), 9);
    const Ausblicktexte ausblick = AusblicktexteBerechnen(AusblickBerechnen(Berechnung, {}));
    QCOMPARE(html, QString::fromStdString(TilgungsplanAlsHtml(TilgungsplanZeilen(Berechnung, ausblick))));
    QCOMPARE(text, QString::fromStdString(TilgungsplanAlsText(TilgungsplanZeilen(Berechnung, ausblick))));

    // A calculation after the run changes what the main window shows, not
    // what the preview shows and copies.
    const QString& vorher = text;
    Berechnung.Darlehensbetrag = 100000;
    BerechnungAusfuehren();
    QTest::keyClick(m_vorschau->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), vorher);
    Berechnen();
}

// The way without keys: the page's context menu.
void VorschauTest::kontextmenueKopiert()
{
    QCOMPARE(m_vorschauflaeche->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* kopieren = nullptr;
    for (QAction* a : m_vorschauflaeche->actions())
        if (a->text() == u"Tilgungsplan &kopieren"_s)
            kopieren = a;
    QVERIFY(kopieren);
    QVERIFY(kopieren->isEnabled());
    QCOMPARE(kopieren->shortcut(), QKeySequence(QKeySequence::Copy));
    QGuiApplication::clipboard()->clear();
    kopieren->trigger();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
    const Ausblicktexte ausblick = AusblicktexteBerechnen(AusblickBerechnen(Berechnung, {}));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(TilgungsplanAlsText(TilgungsplanZeilen(Berechnung, ausblick))));
}

QTEST_MAIN(VorschauTest)
#include "tst_vorschau.moc"
