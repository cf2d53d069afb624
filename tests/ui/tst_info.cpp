// The about box: its frame, colour and controls, the information panel that
// a click on the picture shows and a click on the panel hides, the panel kept
// between openings, the keys that close the box, and its opening from the
// main window's menu.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "teile/Aussehen.h"
#include "ui/Info.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

class InfoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void aufbau();
    void klicks_data();
    void klicks();
    void panelBleibtZwischenOeffnungen();
    void tastenSchliessen_data();
    void tastenSchliessen();
    void ueberMenue();
    void bildHatNamen();
    void tasteZeigtPanel();

private:
    Programmfenster m_programm;
    TInfoForm* m_info = nullptr;

    // Opens the box as the program does, modally; `imDialog` acts inside it,
    // and a box still open afterwards is closed with "Okay !". False when
    // the box did not come up.
    bool oeffnen(const std::function<void()>& imDialog, const std::function<void()>& anzeigen = {});
};

void InfoTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_info = m_programm.InfoForm.get();
    QVERIFY(m_info);
    QCOMPARE(m_info->objectName(), u"InfoForm"_s);
    QVERIFY(!m_info->isVisible());
    QVERIFY(Steuer<QFrame>(m_info, "Panel3")->isHidden());
}

void InfoTest::init()
{
    m_info->Panel3Click();
}

bool InfoTest::oeffnen(const std::function<void()>& imDialog, const std::function<void()>& anzeigen)
{
    const ErwartetesModalfenster infofenster;
    bool offen = false;
    // A timer of this scope: should the box not come up modally, its
    // timeout dies with it instead of running later.
    QTimer zeit;
    zeit.setSingleShot(true);
    connect(&zeit, &QTimer::timeout, m_info, [this, &offen, &imDialog] {
        offen = QTest::qWaitForWindowActive(m_info);
        if (offen)
            imDialog();
        if (m_info->isVisible())
            Klicke(Steuer<QPushButton>(m_info, "BitBtn1"));
    });
    zeit.start(0);
    if (anzeigen)
        anzeigen();
    else
        m_info->Anzeigen();
    return offen && !m_info->isVisible();
}

void InfoTest::aufbau()
{
    TInfoForm f;
    QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.size(), QSize(226, 202));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QCOMPARE(f.font(), Fensterschrift());
    // Silver between the frames, where no control lies.
    const QImage fenster = f.grab().toImage();
    QCOMPARE(fenster.pixelColor(100, 98), Farbe::Silber);
    QVERIFY(Steuer<QFrame>(&f, "Panel3")->isHidden());

    const struct
    {
        QString name;
        QRect ort;
    } controls[] = {
        {u"Panel1"_s, QRect(0, 0, 226, 201)},    {u"Bevel1"_s, QRect(10, 10, 206, 86)},
        {u"Bevel2"_s, QRect(10, 100, 206, 46)},  {u"Bevel3"_s, QRect(10, 150, 206, 41)},
        {u"Image2"_s, QRect(10, 10, 206, 71)},   {u"Label12"_s, QRect(15, 109, 196, 16)},
        {u"BitBtn1"_s, QRect(15, 155, 196, 31)}, {u"Panel3"_s, QRect(14, 15, 197, 61)},
    };
    for (const auto& c : controls) {
        const auto* w = f.findChild<QWidget*>(c.name);
        QVERIFY2(w, qPrintable(c.name));
        QCOMPARE(w->geometry(), c.ort);
    }

    // The picture: 199 x 63 pixels of the 16-colour palette, centred.
    const QImage bild(u":/Info/Infobild.png"_s);
    QCOMPARE(bild.size(), QSize(199, 63));
    QVERIFY(bild.colorCount() > 0 && bild.colorCount() <= 16);
    // Centred in Image2 (10, 10; 206 x 71), the odd pixel to the right: its
    // corners at (13, 14) and (211, 76), one pixel outside the information
    // panel on every side.
    QCOMPARE(fenster.pixelColor(13, 14), bild.pixelColor(0, 0));
    QCOMPARE(fenster.pixelColor(211, 76), bild.pixelColor(198, 62));
    QCOMPARE(fenster.pixelColor(12, 14), Farbe::Silber);
    QCOMPARE(fenster.pixelColor(212, 76), Farbe::Silber);

    QCOMPARE(Steuer<QLabel>(&f, "Label12")->text(), u"Zinsolt"_s);
    QCOMPARE(Steuer<QLabel>(&f, "Label12")->font().family(), u"Liberation Serif"_s);
    QCOMPARE(Steuer<QPushButton>(&f, "BitBtn1")->text(), u"Okay !"_s);
    QVERIFY(!Steuer<QPushButton>(&f, "BitBtn1")->icon().isNull());
    QCOMPARE(Steuer<QLabel>(&f, "Label3")->text(), u"Informieren Sie sich :"_s);
    QCOMPARE(Steuer<QLabel>(&f, "Label3")->y(), 15);
    QCOMPARE(Steuer<QLabel>(&f, "Label1")->y(), 34);

    // The button is the only control that takes the focus.
    QCOMPARE(f.focusPolicy(), Qt::NoFocus);
    for (const QWidget* w : f.findChildren<QWidget*>())
        if (w != Steuer<QPushButton>(&f, "BitBtn1"))
            QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
}

void InfoTest::klicks_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QPoint>("punkt"); // in the target; null: its centre
    QTest::newRow("panel, beside its lines") << u"Panel3"_s << QPoint(6, 6);
    QTest::newRow("lead line") << u"Label3"_s << QPoint();
    QTest::newRow("contact line") << u"Label1"_s << QPoint();
}

void InfoTest::klicks()
{
    QFETCH(QString, ziel);
    QFETCH(QPoint, punkt);
    auto* w = m_info->findChild<QWidget*>(ziel);
    QVERIFY(w);
    bool gezeigt = false;
    bool versteckt = false;
    QVERIFY(oeffnen([this, w, punkt, &gezeigt, &versteckt] {
        Klicke(Steuer<QLabel>(m_info, "Image2"));
        gezeigt = Steuer<QFrame>(m_info, "Panel3")->isVisible();
        Klicke(w, Qt::LeftButton, {}, punkt.isNull() ? w->rect().center() : punkt);
        versteckt =
            !Steuer<QFrame>(m_info, "Panel3")->isVisible() && Steuer<QLabel>(m_info, "Image2")->isVisible();
    }));
    QVERIFY(gezeigt);
    QVERIFY(versteckt);
}

void InfoTest::panelBleibtZwischenOeffnungen()
{
    QVERIFY(oeffnen([this] { Klicke(Steuer<QLabel>(m_info, "Image2")); }));
    bool sichtbar = false;
    QVERIFY(oeffnen([this, &sichtbar] { sichtbar = Steuer<QFrame>(m_info, "Panel3")->isVisible(); }));
    QVERIFY(sichtbar);
}

void InfoTest::tastenSchliessen_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("space bar") << int(Qt::Key_Space);
}

void InfoTest::tastenSchliessen()
{
    QFETCH(int, taste);
    QWidget* fokus = nullptr;
    bool zu = false;
    QVERIFY(oeffnen([this, taste, &fokus, &zu] {
        // The application hands the focus on just after the window became
        // active.
        if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000))
            return;
        fokus = QApplication::focusWidget();
        // Through the window, as the keyboard delivers it.
        QTest::keyClick(m_info->windowHandle(), Qt::Key(taste));
        zu = !m_info->isVisible();
    }));
    QCOMPARE(fokus, Steuer<QPushButton>(m_info, "BitBtn1"));
    QVERIFY(zu);
    QCOMPARE(m_info->result(), int(QDialog::Accepted));
}

void InfoTest::ueberMenue()
{
    TRechnerForm* f = m_programm.RechnerForm.get();
    bool modal = false;
    QPoint mitte;
    QVERIFY(oeffnen(
        [this, &modal, &mitte] {
            modal = QApplication::activeModalWidget() == m_info;
            mitte = m_info->geometry().center();
            Klicke(Steuer<QPushButton>(m_info, "BitBtn1"));
        },
        [f] { Steuer<QAction>(f, "ber1")->trigger(); }));
    QVERIFY(modal);
    const QRect frei = m_info->screen()->availableGeometry();
    QVERIFY(qAbs(mitte.x() - frei.center().x()) <= 1);
    QVERIFY(qAbs(mitte.y() - frei.center().y()) <= 1);
}

// A screen reader announces the picture by a name of its own and says what
// a click on it does.
void InfoTest::bildHatNamen()
{
    QAccessibleInterface* bild = QAccessible::queryAccessibleInterface(Steuer<QLabel>(m_info, "Image2"));
    QVERIFY(bild);
    QCOMPARE(bild->role(), QAccessible::Graphic);
    QCOMPARE(bild->text(QAccessible::Name), u"Zinsolt: ein Haus, Ratenbalken und ein Prozentzeichen"_s);
    QCOMPARE(bild->text(QAccessible::Description),
             u"Ein Klick oder die Taste I zeigt, wo Sie sich informieren können."_s);
}

void InfoTest::tasteZeigtPanel()
{
    // The key I lays the information panel over the picture and takes it
    // away, wherever the focus is in the box.
    bool gezeigt = false;
    bool versteckt = false;
    QVERIFY(oeffnen([this, &gezeigt, &versteckt] {
        QTest::keyClick(m_info->windowHandle(), Qt::Key_I);
        gezeigt = Steuer<QFrame>(m_info, "Panel3")->isVisible();
        QTest::keyClick(m_info->windowHandle(), Qt::Key_I);
        versteckt = !Steuer<QFrame>(m_info, "Panel3")->isVisible();
    }));
    QVERIFY(gezeigt);
    QVERIFY(versteckt);
}

QTEST_MAIN(InfoTest)
#include "tst_info.moc"
