// Every window of the program as the mouse meets it. Each row opens one
// window the way a user opens it; there every visible control must be what
// a click at its centre reaches (no frame, label or panel of the form lies
// over it), and the pointer resting on each enabled control must show that
// control's hint in the main window's notes panel "Hinweise" (the empty
// text for a control without one). A window that the program gains gets a
// row of its own in Fensterliste(); the main window is checked on each of
// its tab pages.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "teile/Hinweise.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitterHandle>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One window to check: its object name, how a user opens it from the main
// window, and the controls that take clicks though they look like labels.
// Opening a modal window does not return before it closes; the check runs
// while it is open.
struct Fensterzeile
{
    const char* name;
    const char* objekt;
    std::function<void(TRechnerForm*)> oeffnen;
    QStringList klickbar = {};
};

// Shows the tab page `seite` of the main window by a click on its tab.
void SeiteZeigen(TRechnerForm* f, int seite)
{
    QTabBar* leiste = Steuer<QTabWidget>(f, "PageControl1")->tabBar();
    Klicke(leiste, Qt::LeftButton, {}, leiste->tabRect(seite).center());
}

// The windows besides the main window, each with the way a user opens it.
QList<Fensterzeile> Fensterliste()
{
    return {
        {"Zulagerechner", "ZulageForm",
         [](TRechnerForm* f) { Klicke(Steuer<QToolButton>(f, "SpeedButton4")); }},
        {"Taschenrechner", "RxCalculator1",
         [](TRechnerForm* f) { Klicke(Steuer<QToolButton>(f, "SpeedButton3")); }},
        {"Druckvorschau", "VorSchauForm",
         [](TRechnerForm* f) { QTest::keyClick(f->windowHandle(), Qt::Key_F2); }},
        // A click on the picture opens the information panel.
        {"Info", "InfoForm", [](TRechnerForm* f) { Steuer<QAction>(f, "ber1")->trigger(); }, {u"Image2"_s}},
        {"Angebotsvergleich", "Angebotsvergleich",
         [](TRechnerForm* f) { QTest::keyClick(f->windowHandle(), Qt::Key_F3); }},
        {"Finanzierungsplan", "Finanzierungsplan",
         [](TRechnerForm* f) { QTest::keyClick(f->windowHandle(), Qt::Key_F4); }},
        // The dialog of a promotional loan, from the plan's button.
        {"Förderdarlehen", "Foerderdialog",
         [](TRechnerForm* f) {
             QTest::keyClick(f->windowHandle(), Qt::Key_F4);
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (w->objectName() == u"Finanzierungsplan"_s) {
                     QVERIFY(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
                     ModalfensterAnkuendigen();
                     Klicke(Steuer<QPushButton>(w, "FoerderHinzufuegen"));
                 }
         }},
    };
}

// What a person can click or point at: buttons, fields, lists, check and
// radio boxes, spin fields, sliders and scroll bars, tab bars, the menu bar,
// text areas and views, splitter handles, and whatever has a hint or takes
// the focus by a click. Labels, frames and panels are not.
bool IstSteuerelement(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QSplitterHandle*>(w) || !w->property("hinweis").toString().isEmpty() ||
           (w->focusPolicy() & Qt::ClickFocus) != 0;
}

QString Name(const QWidget* w)
{
    if (!w)
        return u"nichts"_s;
    return (w->objectName().isEmpty() ? u"(ohne Namen)"_s : w->objectName()) + u" ("_s +
           QString::fromLatin1(w->metaObject()->className()) + u")"_s;
}

// The visible controls of `fenster` that belong to it, not to a window of
// their own, with those named in `klickbar`.
QList<QWidget*> Steuerelemente(QWidget* fenster, const QStringList& klickbar)
{
    QList<QWidget*> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->window() == fenster && w->isVisible() &&
            (IstSteuerelement(w) || klickbar.contains(w->objectName())))
            liste << w;
    return liste;
}

// The hint text as the notes panel shows it.
QString Gezeigt(const QWidget* w)
{
    QString text = Hinweise::HinweisVon(w);
    text.replace(u"\r\n"_s, u"\n"_s);
    return text;
}

} // namespace

class MauszieleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fenster_data();
    void fenster();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;

    QString memo() const { return Steuer<QPlainTextEdit>(m_f, "Memo6")->toPlainText(); }
    QStringList pruefen(QWidget* fenster, const QStringList& klickbar);
};

void MauszieleTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    m_f->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

void MauszieleTest::fenster_data()
{
    QTest::addColumn<int>("seite"); // a tab page of the main window, or -1
    QTest::addColumn<int>("zeile"); // a row of Fensterliste(), or -1
    const auto* seiten = Steuer<QTabWidget>(m_f, "PageControl1");
    for (int i = 0; i < seiten->count(); ++i)
        QTest::newRow(qPrintable(u"Hauptfenster, "_s + seiten->tabText(i))) << i << -1;
    const QList<Fensterzeile> liste = Fensterliste();
    for (qsizetype i = 0; i < liste.size(); ++i)
        QTest::newRow(liste[i].name) << -1 << int(i);
}

void MauszieleTest::fenster()
{
    QFETCH(int, seite);
    QFETCH(int, zeile);
    const QList<Fensterzeile> liste = Fensterliste();
    const QString objekt = zeile < 0 ? m_f->objectName() : QString::fromLatin1(liste[zeile].objekt);

    // The check runs as soon as the window is open: inside the loop of a
    // modal window, which it then closes.
    QStringList probleme;
    bool geprueft = false;
    QTimer warten;
    connect(&warten, &QTimer::timeout, this, [&] {
        QWidget* offen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == objekt && w->isVisible() && w->windowHandle() &&
                w->windowHandle()->isExposed())
                offen = w;
        if (!offen)
            return;
        warten.stop();
        probleme = pruefen(offen, zeile < 0 ? QStringList() : liste[zeile].klickbar);
        if (offen != m_f) {
            if (auto* dialog = qobject_cast<QDialog*>(offen))
                dialog->reject();
            else
                offen->close();
        }
        geprueft = true;
    });
    warten.start(10);
    // A window is opened from the active main window, as its shortcuts need.
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    {
        const ErwartetesModalfenster modal;
        if (zeile < 0)
            SeiteZeigen(m_f, seite);
        else
            liste[zeile].oeffnen(m_f);
        QTRY_VERIFY_WITH_TIMEOUT(geprueft, 10000);
    }
    for (const QString& p : std::as_const(probleme))
        qWarning("%s", qPrintable(p));
    QVERIFY2(probleme.isEmpty(), qPrintable(u"%1 Steuerelemente verfehlt"_s.arg(probleme.size())));
}

QStringList MauszieleTest::pruefen(QWidget* fenster, const QStringList& klickbar)
{
    QStringList probleme;
    const QList<QWidget*> steuer = Steuerelemente(fenster, klickbar);
    if (steuer.isEmpty())
        probleme << u"%1 zeigt keine Steuerelemente"_s.arg(Name(fenster));
    for (const QString& name : klickbar)
        if (!fenster->findChild<QWidget*>(name))
            probleme << u"%1 hat kein %2"_s.arg(Name(fenster), name);

    // A click at the centre of each reaches it.
    for (QWidget* w : steuer) {
        QWidget* dort = WidgetAmPunkt(w);
        if (dort != w && !(dort && w->isAncestorOf(dort)))
            probleme << u"Ein Klick auf %1 trifft %2"_s.arg(Name(w), Name(dort));
    }

    // The offscreen platform hands the pointer to the window shown first
    // that holds the point, whichever lies on top: the windows below it (the
    // main window, and the window a dialog was opened from) step aside while
    // another window is pointed at, and come back after.
    QList<std::pair<QWidget*, QPoint>> beiseite;
    for (QWidget* anderes : QApplication::topLevelWidgets())
        if (anderes != fenster && anderes->isVisible() && anderes->windowHandle() &&
            anderes->frameGeometry().intersects(fenster->frameGeometry())) {
            beiseite.append({anderes, anderes->pos()});
            anderes->move(anderes->x(), fenster->frameGeometry().bottom() + 100);
            if (!QTest::qWaitFor([&] {
                    return !anderes->windowHandle()->geometry().intersects(fenster->frameGeometry());
                }))
                probleme << u"%1 geht nicht beiseite"_s.arg(Name(anderes));
        }

    // The pointer resting on each shows its hint, or none; a disabled
    // control too.
    for (QWidget* w : steuer) {
        const QString erwartet = Gezeigt(w);
        QTest::mouseMove(w);
        if (!QTest::qWaitFor([w] { return w->underMouse(); }, 500))
            probleme << u"Der Zeiger auf %1 erreicht es nicht"_s.arg(Name(w));
        else if (!QTest::qWaitFor([&] { return memo() == erwartet; }, 500))
            probleme << u"Über %1 zeigt \"Hinweise\" \"%2\" statt \"%3\""_s.arg(Name(w), memo(), erwartet);
    }
    for (const auto& platz : std::as_const(beiseite)) {
        QWidget* anderes = platz.first;
        const QPoint ort = platz.second;
        anderes->move(ort);
        if (!QTest::qWaitFor([anderes, ort] { return anderes->windowHandle()->framePosition() == ort; }))
            probleme << u"%1 kehrt nicht zurück"_s.arg(Name(anderes));
    }
    return probleme;
}

QTEST_MAIN(MauszieleTest)
#include "tst_mausziele.moc"
