// Random input through the real widgets of the started program, replayable
// from a fixed seed: typed and pasted texts in every field, Enter, Escape,
// Tab, clicks on every button, check box and radio button, the strip and
// the track bar, tab switches, both calculators, the subsidy dialog, the
// report with its preview (page and zoom bars, "Drucken" with its print
// dialog, the close box) and the about box (its picture, its information
// panel, "Okay !"). Every message box and dialog that opens is answered at
// random; the print dialog by cancel, so that nothing is printed.
//
// After every event the program is still there and nothing waits for an
// answer, every value in `Berechnung` lies within what its field accepts,
// the record holds together (remaining debt, sums, balances never below 0),
// and the summary, the month detail and the balance chart show the record;
// the preview's page label names its page bar, and the about box shows its
// panel after a click on the picture and hides it after a click on the
// panel. Each fixed seed of the default length reaches all these controls.
//
// Every 250 events the work is saved as a file and opened again: the
// record holds the same bits and the summary the same texts.
//
// ZINSOLT_ZUFALL_EREIGNISSE sets the number of events of each seed (default
// 2500), ZINSOLT_ZUFALL_SAAT runs one given seed alone.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "engine/moduletx.h"
#include "report/Tarvilpreview.h"
#include "teile/Aussehen.h"
#include "teile/Zahltexte.h"
#include "tests/engine/GleicheBits.h"
#include "ui/BalkenStreifen.h"
#include "ui/Info.h"
#include "ui/Programmstart.h"
#include "ui/Saldodiagramm.h"
#include "ui/Tarvilunit.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Pieces of what a user types or pastes.
const QStringList Bausteine = {
    u"0"_s,
    u"1"_s,
    u"5"_s,
    u"9"_s,
    u"12"_s,
    u"250000"_s,
    u"9999999"_s,
    u","_s,
    u"."_s,
    u"-"_s,
    u"a"_s,
    u"X"_s,
    u"ä"_s,
    u" "_s,
    u"%"_s,
    u" DM"_s,
    u"e"_s,
    u"+"_s,
    u"1e308"_s,
    u"00"_s,
    u"3,5"_s,
    u"1.234.567,89"_s,
    u"15"_s,
    u"20"_s,
    u"99999999999999999999999999"_s,
    u"0,001"_s,
    u"-500"_s,
    u"100"_s,
    u"2020"_s,
    u"1997"_s,
};

const QList<int> Tasten = {Qt::Key_Return,   Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Tab,
                           Qt::Key_Backtab,  Qt::Key_Up,        Qt::Key_Down,   Qt::Key_PageUp,
                           Qt::Key_PageDown, Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Home,
                           Qt::Key_End,      Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space};

// Types the text key by key; a letter beyond ASCII comes as its text alone,
// as from a keyboard layout that has it.
void Tippe(QWidget* ziel, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(ziel, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The offscreen platform says so each time a window is raised; that says
// nothing about the program.
QtMessageHandler VorigerHandler = nullptr;
void OhnePlattformHinweise(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (text.startsWith(u"This plugin does not support"_s))
        return;
    VorigerHandler(art, ort, text);
}

bool Endlich(double x)
{
    return std::isfinite(x) && std::fabs(x) < 2147483648.0;
}

// How often a seed reached the controls of the preview and the about box.
struct Erreicht
{
    int vorschau = 0;   // F2 showed the preview
    int seite = 0;      // its page bar moved
    int zoom = 0;       // its zoom bar moved
    int schliessen = 0; // its close box hid it
    int drucken = 0;    // "Drucken" opened the print dialog
    int ueber = 0;      // the about box opened
    int bild = 0;       // a click on its picture
    int panel = 0;      // a click on its information panel
    int okay = 0;       // "Okay !" closed it
};

} // namespace

class ZufallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void zufallsereignisse_data();
    void zufallsereignisse();

private:
    // Whatever opens modally is answered at random: none is unexpected.
    const ErwartetesModalfenster m_alleBeantwortet;
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;
    std::mt19937 m_zufall;
    QTimer m_antworter;
    bool m_antwortet = false;
    int m_antworten = 0;
    QString m_letztesEreignis;
    // What went wrong inside a modal dialog, reported after it closed.
    QString m_fehler;
    // Windows moved out of the way of the one in front, with their places.
    struct Beiseite
    {
        QPointer<QWidget> fenster;
        QPoint ort;
        Qt::WindowStates zustand;
    };
    QList<Beiseite> m_beiseite;
    Erreicht m_erreicht;
    QTemporaryDir m_ordner;
    int m_rundreisen = 0;

    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }
    bool muenze() { return wuerfel(2) == 0; }
    QString zufallstext();
    template <class T> QList<T*> bedienbare(QWidget* in) const;

    void ereignis();
    void tippen();
    void taste();
    void klicken();
    void streifen();
    void monatsauswahl();
    void reiter();
    void bericht();
    void ueber();
    void ausruhen();
    void rundreise();
    void nachVorn(QWidget* fenster);

    void modalesBeantworten();
    void dialogBedienen(QWidget* dialog);
    void ueberBedienen(TInfoForm* info);

    void pruefen();
};

void ZufallTest::initTestCase()
{
    // Typing into a list must not depend on the time between keys, or a
    // seed would not replay.
    QApplication::setKeyboardInputInterval(0);
    VorigerHandler = qInstallMessageHandler(OhnePlattformHinweise);

    // Whatever opens modally is answered from inside its own event loop.
    m_antworter.setInterval(0);
    connect(&m_antworter, &QTimer::timeout, this, &ZufallTest::modalesBeantworten);
    m_antworter.start();
}

void ZufallTest::init()
{
    // Each seed starts from a program just started: its windows, their
    // controls and the record's user marks as after the start.
    m_programm = {};
    m_beiseite.clear();
    for (TMonatszeile& zeile : Berechnung.Monate) {
        zeile.Sondertilgung = false;
        zeile.Sonderbetrag = 0.0;
        zeile.Aussetzung = false;
    }
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    m_f->show();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_f));
}

void ZufallTest::cleanupTestCase()
{
    m_antworter.stop();
    m_programm = {};
}

void ZufallTest::zufallsereignisse_data()
{
    QTest::addColumn<unsigned>("saat");
    bool gegeben = false;
    const auto eine = static_cast<unsigned>(qEnvironmentVariableIntValue("ZINSOLT_ZUFALL_SAAT", &gegeben));
    if (gegeben) {
        QTest::newRow(qPrintable(u"Saat %1"_s.arg(eine))) << eine;
        return;
    }
    for (unsigned saat : {1u, 2u, 3u, 20261222u})
        QTest::newRow(qPrintable(u"Saat %1"_s.arg(saat))) << saat;
}

void ZufallTest::zufallsereignisse()
{
    QFETCH(unsigned, saat);
    m_zufall.seed(saat);
    m_antworten = 0;
    m_rundreisen = 0;
    m_erreicht = {};
    m_fehler.clear();
    bool gegeben = false;
    int anzahl = qEnvironmentVariableIntValue("ZINSOLT_ZUFALL_EREIGNISSE", &gegeben);
    if (!gegeben)
        anzahl = 2500;

    for (int i = 0; i < anzahl; ++i) {
        ereignis();
        ausruhen();
        if (i % 250 == 249) {
            rundreise();
            ausruhen();
        }
        pruefen();
        if (QTest::currentTestFailed()) {
            qWarning("Saat %u, Ereignis %d: %s", saat, i, qPrintable(m_letztesEreignis));
            return;
        }
    }
    qInfo("Saat %u: %d Rundreisen durch eine Datei", saat, m_rundreisen);
    const Erreicht& e = m_erreicht;
    qInfo("Saat %u: %d Ereignisse, %d Dialoge beantwortet; Vorschau %d (Seite %d, Zoom %d, geschlossen %d, "
          "Druckdialog %d), Info %d (Bild %d, Panel %d, Okay %d)",
          saat, anzahl, m_antworten, e.vorschau, e.seite, e.zoom, e.schliessen, e.drucken, e.ueber, e.bild,
          e.panel, e.okay);
    // The default length reaches every one of them from each fixed seed
    // (another seed, given alone, may by chance miss one).
    if (anzahl >= 2500 && !qEnvironmentVariableIsSet("ZINSOLT_ZUFALL_SAAT")) {
        for (int n : {e.vorschau, e.seite, e.zoom, e.schliessen, e.drucken, e.ueber, e.bild, e.panel, e.okay})
            QVERIFY(n > 0);
    }
}

QString ZufallTest::zufallstext()
{
    QString text;
    const int teile = 1 + wuerfel(4);
    for (int i = 0; i < teile; ++i)
        text += Bausteine[wuerfel(int(Bausteine.size()))];
    return text;
}

template <class T> QList<T*> ZufallTest::bedienbare(QWidget* in) const
{
    QList<T*> liste;
    for (T* w : in->findChildren<T*>())
        if (w->isVisible() && w->isEnabled())
            liste << w;
    return liste;
}

void ZufallTest::ereignis()
{
    switch (wuerfel(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        tippen();
        break;
    case 6:
    case 7:
    case 8:
    case 9:
        taste();
        break;
    case 10:
    case 11:
    case 12:
    case 13:
        klicken();
        break;
    case 14:
    case 15:
        streifen();
        break;
    case 16:
        monatsauswahl();
        break;
    case 17:
        reiter();
        break;
    case 18:
        bericht();
        break;
    default:
        if (wuerfel(4) == 0)
            ueber();
        else
            klicken();
        break;
    }
}

void ZufallTest::tippen()
{
    // Into a field by a click, as a user would: the field left before runs
    // its exit.
    const QList<QLineEdit*> felder = bedienbare<QLineEdit>(m_f);
    if (felder.isEmpty())
        return;
    QLineEdit* feld = felder[wuerfel(int(felder.size()))];
    nachVorn(m_f);
    m_letztesEreignis = u"tippen in "_s + feld->objectName() + u" / "_s + feld->parentWidget()->objectName();
    Klicke(feld, Qt::LeftButton, {}, QPoint(2 + wuerfel(qMax(1, feld->width() - 4)), feld->height() / 2));
    ausruhen();
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel)
        return;
    if (muenze())
        QTest::keyClick(ziel, Qt::Key_A, Qt::ControlModifier);
    const QString text = zufallstext();
    m_letztesEreignis += u" \""_s + text + u'"';
    if (wuerfel(5) == 0) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier);
    } else {
        Tippe(ziel, text);
    }
}

void ZufallTest::taste()
{
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel)
        ziel = m_f;
    const int t = Tasten[wuerfel(int(Tasten.size()))];
    m_letztesEreignis = u"Taste %1 in "_s.arg(t) + ziel->objectName();
    QTest::keyClick(ziel, Qt::Key(t), muenze() ? Qt::NoModifier : Qt::ShiftModifier);
}

void ZufallTest::klicken()
{
    // Buttons, check boxes, radio buttons and the glyph buttons; the two
    // calculators and the subsidy dialog open modally and are answered.
    const QList<QAbstractButton*> knoepfe = bedienbare<QAbstractButton>(m_f);
    if (knoepfe.isEmpty())
        return;
    QAbstractButton* knopf = knoepfe[wuerfel(int(knoepfe.size()))];
    m_letztesEreignis = u"Klick auf "_s + knopf->objectName();
    nachVorn(m_f);
    Klicke(knopf);
}

void ZufallTest::streifen()
{
    QWidget* p = Steuer<BalkenStreifen>(m_f, "Paintbox1");
    if (!p->isVisible())
        return;
    const QPoint wo(wuerfel(p->width()), wuerfel(p->height()));
    m_letztesEreignis = u"Klick in den Streifen bei %1,%2"_s.arg(wo.x()).arg(wo.y());
    nachVorn(m_f);
    Klicke(p, muenze() ? Qt::LeftButton : Qt::RightButton, {}, wo);
}

void ZufallTest::monatsauswahl()
{
    QSlider* tb1 = Steuer<QSlider>(m_f, "TB1");
    m_letztesEreignis = u"TB1"_s;
    if (muenze()) {
        nachVorn(m_f);
        Klicke(tb1, Qt::LeftButton, {}, QPoint(tb1->width() / 2, wuerfel(tb1->height())));
    } else {
        tb1->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(tb1, Qt::Key(Tasten[5 + wuerfel(6)]));
    }
}

void ZufallTest::reiter()
{
    QTabBar* leiste = Steuer<QTabWidget>(m_f, "PageControl1")->tabBar();
    const int i = wuerfel(leiste->count());
    m_letztesEreignis = u"Reiter %1"_s.arg(i);
    nachVorn(m_f);
    Klicke(leiste, Qt::LeftButton, {}, leiste->tabRect(i).center());
}

void ZufallTest::bericht()
{
    // F2 on the main window; then, in the preview if it came, the page and
    // zoom bars, and "Drucken" (its print dialog is cancelled), its close
    // box or the main window again.
    m_letztesEreignis = u"F2"_s;
    QTest::keyClick(m_f, Qt::Key_F2);
    ausruhen();
    TVorSchauForm* vorschau = m_programm.VorSchauForm.get();
    if (!vorschau->isVisible())
        return;
    ++m_erreicht.vorschau;
    nachVorn(vorschau);
    for (QScrollBar* leiste : bedienbare<QScrollBar>(vorschau)) {
        if (!muenze())
            continue;
        const int vorher = leiste->value();
        if (muenze())
            leiste->setValue(leiste->minimum() + wuerfel(leiste->maximum() - leiste->minimum() + 1));
        else
            Klicke(leiste, Qt::LeftButton, {}, QPoint(wuerfel(leiste->width()), leiste->height() / 2));
        ausruhen();
        if (leiste->value() != vorher)
            ++(leiste == Steuer<QScrollBar>(vorschau, "Seite") ? m_erreicht.seite : m_erreicht.zoom);
    }
    ausruhen();
    const QScrollBar* seite = Steuer<QScrollBar>(vorschau, "Seite");
    QVERIFY2(Steuer<QLabel>(vorschau, "Label2")->text() ==
                 u"Seite %1 von %2"_s.arg(seite->value()).arg(seite->maximum()),
             qPrintable(Steuer<QLabel>(vorschau, "Label2")->text()));
    switch (wuerfel(3)) {
    case 0:
        m_letztesEreignis = u"Drucken in der Vorschau"_s;
        Klicke(Steuer<QPushButton>(vorschau, "BitBtn1"));
        ausruhen();
        break;
    case 1:
        m_letztesEreignis = u"Vorschau geschlossen"_s;
        vorschau->close();
        ausruhen();
        QVERIFY2(!vorschau->isVisible(), "the preview is still shown after its close box");
        ++m_erreicht.schliessen;
        break;
    default:
        m_f->activateWindow();
        nachVorn(m_f);
        break;
    }
}

void ZufallTest::ueber()
{
    m_letztesEreignis = u"Über"_s;
    Steuer<QAction>(m_f, "ber1")->trigger();
}

void ZufallTest::ausruhen()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (QApplication::activeModalWidget())
        return;
    // A window manager gives the keyboard back to the main window when the
    // window that had it closes, a list's popup with it; the offscreen
    // platform leaves it with the closed one, and keys and F2 would go
    // nowhere.
    if (QWidget* popup = QApplication::activePopupWidget();
        popup && popup->parentWidget() && !popup->parentWidget()->window()->isVisible())
        popup->close();
    const QWidget* aktiv = QApplication::activeWindow();
    if (!aktiv || !aktiv->isVisible()) {
        m_f->activateWindow();
        QCoreApplication::processEvents();
    }
}

void ZufallTest::rundreise()
{
    m_letztesEreignis = u"Speichern und Öffnen"_s;
    const QString pfad = m_ordner.filePath(u"zufall.zinsolt"_s);
    // Saving leaves a field being typed into; a value its check rejects is
    // answered and nothing is saved. The user then empties the field (the
    // payout rate takes 100) and saves again. A loan amount beyond its
    // bounds that a calculator button put into its field unchecked is
    // refused with its field's bounds, and nothing is saved either.
    if (!m_f->DateiSpeichern(pfad)) {
        ausruhen();
        auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!feld)
            return;
        feld->setText(feld->objectName() == u"Edit9"_s ? u"100"_s : QString());
        if (!m_f->DateiSpeichern(pfad))
            return;
    }
    ausruhen();
    auto vorher = std::make_unique<TBerechnung>();
    *vorher = Berechnung;
    QStringList zusammenfassung;
    for (const char* name : {"Label34", "Label20", "Label32", "Label33", "Label24", "Label73", "Label76"})
        zusammenfassung << Steuer<QLabel>(m_f, name)->text();
    QVERIFY2(m_f->DateiOeffnen(pfad), "the file just saved does not open");
    ausruhen();
    ++m_rundreisen;
    const std::string unterschied = ErsterUnterschied(*vorher, Berechnung);
    QVERIFY2(unterschied.empty(), ("the record differs after saving and opening: " + unterschied).c_str());
    QStringList danach;
    for (const char* name : {"Label34", "Label20", "Label32", "Label33", "Label24", "Label73", "Label76"})
        danach << Steuer<QLabel>(m_f, name)->text();
    QCOMPARE(danach, zusammenfassung);
    QVERIFY(!m_f->geaendert());
}

void ZufallTest::nachVorn(QWidget* fenster)
{
    // The offscreen platform knows no stacking of windows: a click goes to
    // the window first shown last that holds its point. The window a person brings to the
    // front is therefore the one at its place, and the others of the program
    // that lie over it step out of its way (a maximised one as a normal
    // window) until they come forward again.
    // An open list (a combo box's popup) closes first, as a click beside it
    // closes it without reaching what lies below.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    bool bewegt = false;
    bool zustand = false;
    for (qsizetype i = 0; i < m_beiseite.size(); ++i)
        if (m_beiseite[i].fenster == fenster) {
            const Beiseite b = m_beiseite.takeAt(i);
            fenster->move(b.ort);
            fenster->setWindowState(b.zustand);
            bewegt = true;
            zustand = b.zustand != Qt::WindowNoState;
            break;
        }
    // Only a window made after this one wins its points.
    const QRect ort = fenster->frameGeometry();
    const QWindowList reihe = QGuiApplication::topLevelWindows();
    const qsizetype eigene = reihe.indexOf(fenster->windowHandle());
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == fenster || !w->isVisible() || w->windowType() == Qt::Popup ||
            w->windowType() == Qt::ToolTip || !w->frameGeometry().intersects(ort) ||
            reihe.indexOf(w->windowHandle()) < eigene)
            continue;
        // A window already aside keeps the place it came from.
        if (std::none_of(m_beiseite.cbegin(), m_beiseite.cend(),
                         [w](const Beiseite& b) { return b.fenster == w; }))
            m_beiseite.append({w, w->pos(), w->windowState()});
        w->setWindowState(Qt::WindowNoState);
        w->move(w->x(), ort.bottom() + 100);
        bewegt = true;
    }
    if (!bewegt)
        return;
    // The platform takes the new places a moment later.
    const auto angekommen = [&] {
        if (!fenster->windowHandle() || fenster->windowHandle()->framePosition() != fenster->pos())
            return false;
        for (const Beiseite& b : std::as_const(m_beiseite))
            if (b.fenster && b.fenster->isVisible() && b.fenster->windowHandle() &&
                b.fenster->windowHandle()->geometry().intersects(ort))
                return false;
        return true;
    };
    for (int i = 0; i < 5 && !angekommen(); ++i)
        QCoreApplication::processEvents();
    const bool beiseite = angekommen() || QTest::qWaitFor(angekommen, 1000);
    if (!beiseite)
        m_fehler = u"the windows did not step aside for "_s + fenster->objectName();
    // A window back in its state (maximised) lays out its controls anew
    // once the platform has given it its size.
    if (zustand) {
        if (!QTest::qWaitFor(
                [fenster] {
                    return fenster->windowHandle()->windowStates() == fenster->windowState() &&
                           fenster->windowHandle()->geometry().size() == fenster->size();
                },
                1000))
            m_fehler = u"the window did not come back as it was: "_s + fenster->objectName();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

void ZufallTest::modalesBeantworten()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || m_antwortet)
        return;
    m_antwortet = true;
    ++m_antworten;
    dialogBedienen(modal);
    m_antwortet = false;
}

void ZufallTest::dialogBedienen(QWidget* dialog)
{
    // A few random steps inside the dialog, then it is closed, by its own
    // buttons, by Enter or Escape, or by its close box.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            nachVorn(box);
            Klicke(ok);
        } else {
            box->reject();
        }
        return;
    }
    if (auto* druck = qobject_cast<QAbstractPrintDialog*>(dialog)) {
        ++m_erreicht.drucken;
        druck->reject();
        return;
    }
    if (auto* info = qobject_cast<TInfoForm*>(dialog)) {
        ueberBedienen(info);
        return;
    }
    nachVorn(dialog);
    const int schritte = wuerfel(6);
    for (int i = 0; i < schritte && dialog->isVisible(); ++i) {
        if (muenze()) {
            Tippe(dialog, zufallstext());
        } else {
            QList<QWidget*> ziele;
            for (QWidget* w : dialog->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() &&
                    (qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w) ||
                     (qobject_cast<QAbstractButton*>(w) && !w->objectName().startsWith(u"BitBtn"_s))))
                    ziele << w;
            if (!ziele.isEmpty()) {
                QWidget* w = ziele[wuerfel(int(ziele.size()))];
                if (auto* liste = qobject_cast<QComboBox*>(w))
                    liste->setCurrentIndex(wuerfel(liste->count()));
                else
                    Klicke(w, Qt::LeftButton, {}, w->rect().center());
            }
        }
    }
    if (!dialog->isVisible())
        return;
    switch (wuerfel(4)) {
    case 0:
        QTest::keyClick(dialog, Qt::Key_Return);
        break;
    case 1:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case 2:
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->objectName() == u"BitBtn1"_s && b->isEnabled() && b->isVisible()) {
                Klicke(b);
                break;
            }
        break;
    default:
        break;
    }
    // Whatever is still open goes by its close box.
    if (dialog->isVisible()) {
        if (auto* d = qobject_cast<QDialog*>(dialog))
            d->reject();
        else
            dialog->close();
    }
}

void ZufallTest::ueberBedienen(TInfoForm* info)
{
    // Clicks on the picture, the name and the information panel, each
    // checked; then "Okay !", Enter, the space bar or Escape.
    ++m_erreicht.ueber;
    nachVorn(info);
    QWidget* bild = Steuer<QWidget>(info, "Image2");
    QWidget* name = Steuer<QWidget>(info, "Label12");
    QWidget* panel = Steuer<QWidget>(info, "Panel3");
    QWidget* okay = Steuer<QWidget>(info, "BitBtn1");
    const int schritte = wuerfel(5);
    for (int i = 0; i < schritte; ++i) {
        // The panel, once shown, lies over the picture.
        QList<QWidget*> ziele = {name};
        if (panel->isVisible())
            ziele << panel << Steuer<QWidget>(info, "Label3") << Steuer<QWidget>(info, "Label1");
        else
            ziele << bild;
        QWidget* w = ziele[wuerfel(int(ziele.size()))];
        Klicke(w, Qt::LeftButton, {}, w->rect().center());
        if (w == bild) {
            ++m_erreicht.bild;
            if (!panel->isVisible())
                m_fehler = u"a click on the picture shows no panel"_s;
        } else if (w != name) {
            ++m_erreicht.panel;
            if (panel->isVisible())
                m_fehler = u"a click on the panel leaves it"_s;
        }
    }
    switch (wuerfel(4)) {
    case 0:
        QTest::keyClick(info, Qt::Key_Return);
        break;
    case 1:
        QTest::keyClick(okay, Qt::Key_Space);
        break;
    case 2:
        QTest::keyClick(info, Qt::Key_Escape);
        break;
    default:
        Klicke(okay);
        ++m_erreicht.okay;
        break;
    }
    if (info->isVisible()) {
        m_fehler = u"the about box stays open"_s;
        info->reject();
    }
}

void ZufallTest::pruefen()
{
    const TBerechnung& b = Berechnung;
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(m_letztesEreignis));
    QVERIFY2(m_fehler.isEmpty(), qPrintable(m_fehler + u" / "_s + m_letztesEreignis));

    // Each input within what its field accepts; a run that could not be made
    // leaves 0 where the field was empty or rejected. A field checks its
    // value as written with two decimals, while a calculation started by a
    // calculator button, which takes no focus, reads a field still being
    // typed into as it stands ("100,00 %2020" is 100.002020): the value
    // rounded to cents lies within the field's range.
    QVERIFY2(b.Darlehensbetrag >= 0.0 && Runden2(b.Darlehensbetrag) <= 9999999.0,
             qPrintable(m_letztesEreignis));
    QVERIFY2(b.Zinsbindung <= 15, qPrintable(m_letztesEreignis));
    QVERIFY2(b.Nominalzins >= 0.0 && Runden2(b.Nominalzins) <= 20.0, qPrintable(m_letztesEreignis));
    QVERIFY2(b.Auszahlungskurs == 0.0 ||
                 (Runden2(b.Auszahlungskurs) >= 60.0 && Runden2(b.Auszahlungskurs) <= 100.0),
             qPrintable(m_letztesEreignis));
    QVERIFY(b.StartMonat <= 11);
    QVERIFY(b.StartJahr >= ErstesJahr && b.StartJahr <= LetztesJahr);
    QVERIFY(b.LetzterMonat <= 180);
    // A monthly or yearly payment field accepts any amount not below the
    // interest, and a rejected repayment rate still reaches a calculation
    // started by a calculator button: the engine then computes nothing and
    // leaves the figure as read. What it computed lies within its range.
    const bool gerechnet = b.Monate[0].Anfangsbestand != 0.0;
    for (double x : {b.Tilgungssatz, b.Monatsrate, b.Jahresrate})
        QVERIFY2(gerechnet ? Endlich(x) : std::isfinite(x), qPrintable(m_letztesEreignis));
    for (double x : {b.Restschuld, b.Zinssumme, b.Tilgungssumme})
        QVERIFY2(Endlich(x), qPrintable(m_letztesEreignis));
    for (int i = 0; i <= b.LetzterMonat; ++i) {
        const TMonatszeile& z = b.Monate[i];
        for (double x : {z.Anfangsbestand, z.Zins, z.Tilgung, z.Endbestand, z.Sonderbetrag, z.ZinsKumuliert,
                         z.TilgungKumuliert, z.SonderKumuliert})
            QVERIFY2(Endlich(x), qPrintable(m_letztesEreignis));
    }

    // The record is sound in itself where the run computed: the remaining
    // debt is the last row's end balance, the sums are its running totals,
    // each row starts with the balance the one before it ended with and
    // adds its own figures to the totals, and no balance is negative.
    if (gerechnet) {
        const auto cents = [](double x) { return std::llround(x * 100.0); };
        const TMonatszeile& letzte = b.Monate[b.LetzterMonat];
        QVERIFY2(b.Restschuld == letzte.Endbestand, qPrintable(m_letztesEreignis));
        QVERIFY2(b.Zinssumme == letzte.ZinsKumuliert, qPrintable(m_letztesEreignis));
        QVERIFY2(cents(b.Tilgungssumme) == cents(letzte.TilgungKumuliert) + cents(letzte.SonderKumuliert),
                 qPrintable(m_letztesEreignis));
        QVERIFY2(b.Restschuld >= 0.0, qPrintable(m_letztesEreignis));
        long long zinsen = 0;
        long long tilgungen = 0;
        long long sonder = 0;
        for (int i = 0; i <= b.LetzterMonat; ++i) {
            const TMonatszeile& z = b.Monate[i];
            const QString zeile = u"row %1 / "_s.arg(i) + m_letztesEreignis;
            QVERIFY2(z.Anfangsbestand >= 0.0 && z.Endbestand >= 0.0, qPrintable(zeile));
            QVERIFY2(i == 0 || z.Anfangsbestand == b.Monate[i - 1].Endbestand, qPrintable(zeile));
            zinsen += cents(z.Zins);
            tilgungen += cents(z.Tilgung);
            QVERIFY2(cents(z.ZinsKumuliert) == zinsen && cents(z.TilgungKumuliert) == tilgungen,
                     qPrintable(zeile));
            QVERIFY2(cents(z.SonderKumuliert) >= sonder, qPrintable(zeile));
            sonder = cents(z.SonderKumuliert);
            QVERIFY2(cents(z.Endbestand) == cents(z.Anfangsbestand) - cents(z.Tilgung) -
                                                (cents(z.SonderKumuliert) -
                                                 (i == 0 ? 0 : cents(b.Monate[i - 1].SonderKumuliert))),
                     qPrintable(zeile));
        }
    }

    // The summary shows the record: a value label is empty or reads back to
    // its figure.
    const auto zeigt = [this](const QLabel* label, double wert) {
        if (label->text().isEmpty())
            return;
        QVERIFY2(std::fabs(Zahl(label->text()) - std::fabs(wert)) < 0.006,
                 qPrintable(label->objectName() + u": "_s + label->text() + u" / "_s + m_letztesEreignis));
    };
    zeigt(Steuer<Wertfeld>(m_f, "Label32"), b.Restschuld);
    zeigt(Steuer<Wertfeld>(m_f, "Label33"), b.Zinssumme);
    zeigt(Steuer<Wertfeld>(m_f, "Label24"), b.Tilgungssumme);

    // The month detail shows the chosen month.
    const int p = Steuer<QSlider>(m_f, "TB1")->value();
    QVERIFY(p >= 0 && p <= 180);
    const TMonatszeile& z = b.Monate[p];
    QCOMPARE(Steuer<QLabel>(m_f, "Label73")->text(), Monatstext(z.Monat, z.Jahr));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label76")->text(), Waehrung(z.Anfangsbestand));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label80")->text(), Waehrung(z.Endbestand));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label77")->text(), Waehrung(z.Zins));

    // The chart holds one value per month of the schedule, each its balance.
    const auto* diagramm = qobject_cast<const Saldodiagramm*>(Steuer<QChartView>(m_f, "Chart1"));
    QVERIFY(diagramm);
    const QList<double>& punkte = diagramm->punkte();
    QVERIFY(punkte.size() >= b.LetzterMonat + 1);
    for (int i = 0; i <= b.LetzterMonat; ++i)
        QVERIFY2(punkte[i] == b.Monate[i].Endbestand, qPrintable(m_letztesEreignis));
}

QTEST_MAIN(ZufallTest)
#include "tst_zufall.moc"
