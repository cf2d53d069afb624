// Special repayments: the panel's starting state and enabling rules, the
// recurring series as the panel's boxes and fields give it, single
// insertions with capping and replacement, removal of one and of all, and
// the two amount aids.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "engine/moduletx.h"
#include "teile/CurrencyEdit.h"
#include "teile/SpinEdit.h"
#include "teile/Taschenrechner.h"
#include "ui/BalkenStreifen.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Month index of a calendar month in a schedule paid out in March 1997.
int Index1997(int monat, int jahr)
{
    return (jahr - 1997) * 12 + (monat - 1) - 2;
}

QList<int> MonateMitSondertilgung()
{
    QList<int> monate;
    for (int k = 0; k < MonateAnzahl; ++k)
        if (Berechnung.Monate[k].Sondertilgung)
            monate << k;
    return monate;
}

QString Waehrung(double wert)
{
    return QString::fromUtf8(FormatWaehrung(wert));
}

} // namespace

class SonderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void anfangszustand();
    void haekchenSchaltenFelder();
    void reihe_data();
    void reihe();
    void reiheKapptJedeZeileFuerSich();
    void einzelnKappenUndErsetzen();
    void ohneBetragNurRechnen();
    void entfernen();
    void alleEntfernenAuchHinterDemPlan();
    void taschenrechner();
    void rechnerPerTaste();
    void foerderungEinmal();

private:
    Programmfenster m_programm;
    std::unique_ptr<TRechnerForm> m_f;

    void darlehen(const QString& betrag, const QString& jahre, int startMonat, int startJahr);
    void waehle(int monat);
    QRgb pixel(int x, int monat) const { return StreifenPixel(m_f.get(), x, monat); }
    void modal(const std::function<void(QWidget*)>& imDialog, const std::function<void()>& oeffnen);
};

void SonderTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
}

void SonderTest::init()
{
    MarkenLoeschen();
    m_f = std::make_unique<TRechnerForm>();
    m_f->setHelferfenster({m_programm.ZulageForm.get()});
    m_f->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f.get()));
}

void SonderTest::cleanup()
{
    m_f.reset();
    MarkenLoeschen();
}

// A loan at 6 % with 1 % initial repayment, set into the fields and calculated.
void SonderTest::darlehen(const QString& betrag, const QString& jahre, int startMonat, int startJahr)
{
    Steuer<QLineEdit>(m_f, "Edit1")->setText(betrag);
    Steuer<QLineEdit>(m_f, "Edit2")->setText(jahre);
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6"_s);
    Steuer<QLineEdit>(m_f, "Edit4")->setText(u"1"_s);
    Steuer<QLineEdit>(m_f, "Edit5")->clear();
    Steuer<QLineEdit>(m_f, "Edit6")->clear();
    Steuer<QComboBox>(m_f, "ComboBox4")->setCurrentIndex(startMonat);
    Steuer<SpinEdit>(m_f, "RxSpinEdit3")->setValue(startJahr);
    m_f->Button2Click();
}

void SonderTest::waehle(int monat)
{
    Steuer<QSlider>(m_f, "TB1")->setValue(monat);
    m_f->TB1Change();
}

// Runs `oeffnen`, which shows a modal dialog; `imDialog` acts on that dialog.
void SonderTest::modal(const std::function<void(QWidget*)>& imDialog, const std::function<void()>& oeffnen)
{
    const ErwartetesModalfenster erwartet;
    bool gesehen = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        gesehen = true;
        imDialog(dialog);
    });
    oeffnen();
    QVERIFY(gesehen);
}

void SonderTest::anfangszustand()
{
    QCOMPARE(Steuer<QFrame>(m_f, "Panel10")->geometry(),
             QRect(0, 0, Steuer<QWidget>(m_f, "TabSheet3")->width(), 196));
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 0.0);
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->text(), u"0,00 DM"_s);

    struct Platz
    {
        QWidget* control;
        QRect geometrie;
    };
    const Platz plaetze[] = {
        {Steuer<CurrencyEdit>(m_f, "CurrencyEdit1"), {105, 33, 106, 21}},
        {Steuer<QToolButton>(m_f, "SpeedButton1"), {210, 33, 19, 21}},
        {Steuer<QToolButton>(m_f, "SpeedButton2"), {229, 33, 19, 21}},
        {Steuer<QCheckBox>(m_f, "CheckBox1"), {245, 74, 16, 17}},
        {Steuer<QPushButton>(m_f, "Button4"), {270, 10, 146, 36}},
        {Steuer<QPushButton>(m_f, "Button1"), {270, 50, 146, 36}},
        {Steuer<QPushButton>(m_f, "Button6"), {270, 90, 146, 36}},
    };
    for (const Platz& p : plaetze)
        QCOMPARE(p.control->geometry(), p.geometrie);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox2")->pos(), QPoint(105, 113));
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox3")->pos(), QPoint(105, 133));
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit1")->geometry().topLeft(), QPoint(210, 133));
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit2")->geometry().topLeft(), QPoint(105, 153));
    QCOMPARE(Steuer<QFrame>(m_f, "Panel10")->findChild<QLabel*>(u"Label47"_s)->text(),
             u"Sie möchten eine regelmäßige Sondertilgung "_s);
    QCOMPARE(Steuer<QFrame>(m_f, "Panel10")->findChild<QLabel*>(u"Label48"_s)->text(),
             u"Diese regelmäßigen Sondertilgungen findet statt"_s);
    QVERIFY(Steuer<QCheckBox>(m_f, "CheckBox1")->text().isEmpty());

    QVERIFY(Steuer<QPushButton>(m_f, "Button4")->isEnabled());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button1")->isEnabled());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button6")->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{
             Steuer<QCheckBox>(m_f, "CheckBox3"), Steuer<QComboBox>(m_f, "ComboBox2"),
             Steuer<QCheckBox>(m_f, "CheckBox4"), Steuer<QComboBox>(m_f, "ComboBox3"),
             Steuer<SpinEdit>(m_f, "RxSpinEdit1"), Steuer<QCheckBox>(m_f, "CheckBox5"),
             Steuer<SpinEdit>(m_f, "RxSpinEdit2")})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox3")->currentIndex(), -1);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox3")->count(), 12);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox3")->itemText(2), u"März"_s);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit1")->minValue(), 1997);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit1")->maxValue(), 2020);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit2")->minValue(), 1);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit2")->maxValue(), 10);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit2")->value(), 10);
    QCOMPARE(Steuer<QToolButton>(m_f, "SpeedButton1")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Steuer<QToolButton>(m_f, "SpeedButton2")->focusPolicy(), Qt::NoFocus);
    QVERIFY(!Steuer<QToolButton>(m_f, "SpeedButton1")->icon().isNull());
    QVERIFY(!Steuer<QToolButton>(m_f, "SpeedButton2")->icon().isNull());

    // Tab order: the amount first, then down the panel to the buttons.
    const QList<QWidget*> reihe = {
        Steuer<CurrencyEdit>(m_f, "CurrencyEdit1"), Steuer<QCheckBox>(m_f, "CheckBox1"),
        Steuer<QCheckBox>(m_f, "CheckBox3"),        Steuer<QComboBox>(m_f, "ComboBox2"),
        Steuer<QCheckBox>(m_f, "CheckBox4"),        Steuer<QComboBox>(m_f, "ComboBox3"),
        Steuer<SpinEdit>(m_f, "RxSpinEdit1"),       Steuer<QCheckBox>(m_f, "CheckBox5"),
        Steuer<SpinEdit>(m_f, "RxSpinEdit2"),       Steuer<QPushButton>(m_f, "Button4"),
        Steuer<QPushButton>(m_f, "Button1"),        Steuer<QPushButton>(m_f, "Button6")};
    for (qsizetype i = 1; i < reihe.size(); ++i)
        QCOMPARE(NaechsterTabHalt(reihe[i - 1]), reihe[i]);

    for (QWidget* w : std::initializer_list<QWidget*>{
             Steuer<CurrencyEdit>(m_f, "CurrencyEdit1"), Steuer<QToolButton>(m_f, "SpeedButton1"),
             Steuer<QToolButton>(m_f, "SpeedButton2"), Steuer<QPushButton>(m_f, "Button4"),
             Steuer<QPushButton>(m_f, "Button1"), Steuer<QPushButton>(m_f, "Button6"),
             Steuer<QCheckBox>(m_f, "CheckBox1"), Steuer<QCheckBox>(m_f, "CheckBox3"),
             Steuer<QCheckBox>(m_f, "CheckBox4"), Steuer<QCheckBox>(m_f, "CheckBox5")})
        QVERIFY2(w->property("hinweis").toString().contains(u"\r\n"_s), qPrintable(w->objectName()));
}

void SonderTest::haekchenSchaltenFelder()
{
    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    waehle(Index1997(7, 1998));

    Klicke(Steuer<QCheckBox>(m_f, "CheckBox1"));
    QVERIFY(Steuer<QCheckBox>(m_f, "CheckBox3")->isEnabled() &&
            Steuer<QCheckBox>(m_f, "CheckBox4")->isEnabled() &&
            Steuer<QCheckBox>(m_f, "CheckBox5")->isEnabled());

    Klicke(Steuer<QCheckBox>(m_f, "CheckBox3"));
    QVERIFY(Steuer<QComboBox>(m_f, "ComboBox2")->isEnabled());
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox2")->currentIndex(),
             6); // Juli, the chosen month's calendar month
    Klicke(Steuer<QCheckBox>(m_f, "CheckBox4"));
    QVERIFY(Steuer<QComboBox>(m_f, "ComboBox3")->isEnabled() &&
            Steuer<SpinEdit>(m_f, "RxSpinEdit1")->isEnabled());
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox3")->currentIndex(), 2);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit1")->value(), 1998);
    Klicke(Steuer<QCheckBox>(m_f, "CheckBox5"));
    QVERIFY(Steuer<SpinEdit>(m_f, "RxSpinEdit2")->isEnabled());

    // Unticking the outer box disables the three boxes but keeps their ticks
    // and leaves the fields beside them as they are.
    Klicke(Steuer<QCheckBox>(m_f, "CheckBox1"));
    QVERIFY(!Steuer<QCheckBox>(m_f, "CheckBox3")->isEnabled() &&
            !Steuer<QCheckBox>(m_f, "CheckBox4")->isEnabled() &&
            !Steuer<QCheckBox>(m_f, "CheckBox5")->isEnabled());
    QVERIFY(Steuer<QCheckBox>(m_f, "CheckBox3")->isChecked() &&
            Steuer<QCheckBox>(m_f, "CheckBox4")->isChecked() &&
            Steuer<QCheckBox>(m_f, "CheckBox5")->isChecked());
    QVERIFY(Steuer<QComboBox>(m_f, "ComboBox2")->isEnabled() &&
            Steuer<SpinEdit>(m_f, "RxSpinEdit2")->isEnabled());
    Klicke(Steuer<QCheckBox>(m_f, "CheckBox1"));

    Klicke(Steuer<QCheckBox>(m_f, "CheckBox3"));
    QVERIFY(!Steuer<QComboBox>(m_f, "ComboBox2")->isEnabled());
    Klicke(Steuer<QCheckBox>(m_f, "CheckBox4"));
    QVERIFY(!Steuer<QComboBox>(m_f, "ComboBox3")->isEnabled() &&
            !Steuer<SpinEdit>(m_f, "RxSpinEdit1")->isEnabled());
    Klicke(Steuer<QCheckBox>(m_f, "CheckBox5"));
    QVERIFY(!Steuer<SpinEdit>(m_f, "RxSpinEdit2")->isEnabled());

    // The year after the payout is held within the field's bounds.
    darlehen(u"100000"_s, u"5"_s, 2, 2020);
    Klicke(Steuer<QCheckBox>(m_f, "CheckBox4"));
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit1")->value(), 2020);
}

void SonderTest::reihe_data()
{
    QTest::addColumn<QString>("haken"); // which of "jedes Jahr im" (3), "erst ab" (4), "insgesamt" (5)
    QTest::addColumn<int>("imMonat");   // month of ComboBox2, 1..12
    QTest::addColumn<int>("abMonat");   // month of ComboBox3, 1..12
    QTest::addColumn<int>("abJahr");    // RxSpinEdit1
    QTest::addColumn<int>("jahre");     // RxSpinEdit2
    QTest::addColumn<int>("gewaehlt");  // chosen month index
    QTest::addColumn<QList<int>>("erwartet");
    QTest::addColumn<bool>("alleEntfernen"); // Button6 afterwards

    // Which rows each choice reaches is the engine's (test_sondertilgungen);
    // these rows show that every box and field of the panel is read.
    const int juli98 = Index1997(7, 1998);
    QTest::newRow("jedes Jahr im Juni")
        << u"3"_s << 6 << 3 << 1999 << 10 << 0
        << QList<int>{Index1997(6, 1997), Index1997(6, 1998), Index1997(6, 1999), Index1997(6, 2000),
                      Index1997(6, 2001)}
        << true;
    QTest::newRow("Juni erst ab März 1999")
        << u"34"_s << 6 << 3 << 1999 << 10 << 0
        << QList<int>{Index1997(6, 1999), Index1997(6, 2000), Index1997(6, 2001)} << true;
    QTest::newRow("insgesamt 2 ab Juli 1998")
        << u"5"_s << 1 << 3 << 1999 << 2 << juli98
        << QList<int>{Index1997(7, 1997), juli98, Index1997(7, 1999)} << true;
    QTest::newRow("alle drei") << u"345"_s << 6 << 1 << 1998 << 2 << juli98
                               << QList<int>{juli98, Index1997(7, 1999)} << true;
    QTest::newRow("nur erst ab") << u"4"_s << 6 << 3 << 1999 << 10 << 0 << QList<int>{} << true;
    QTest::newRow("keiner der drei") << u""_s << 6 << 3 << 1999 << 10 << 0 << QList<int>{} << false;
}

void SonderTest::reihe()
{
    QFETCH(QString, haken);
    QFETCH(int, imMonat);
    QFETCH(int, abMonat);
    QFETCH(int, abJahr);
    QFETCH(int, jahre);
    QFETCH(int, gewaehlt);
    QFETCH(QList<int>, erwartet);
    QFETCH(bool, alleEntfernen);

    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    QCOMPARE(int{Berechnung.LetzterMonat}, 59);
    waehle(gewaehlt);

    Klicke(Steuer<QCheckBox>(m_f, "CheckBox1"));
    if (haken.contains(u'3')) {
        Klicke(Steuer<QCheckBox>(m_f, "CheckBox3"));
        Steuer<QComboBox>(m_f, "ComboBox2")->setCurrentIndex(imMonat - 1);
    }
    if (haken.contains(u'4')) {
        Klicke(Steuer<QCheckBox>(m_f, "CheckBox4"));
        Steuer<QComboBox>(m_f, "ComboBox3")->setCurrentIndex(abMonat - 1);
        Steuer<SpinEdit>(m_f, "RxSpinEdit1")->setValue(abJahr);
    }
    if (haken.contains(u'5')) {
        Klicke(Steuer<QCheckBox>(m_f, "CheckBox5"));
        Steuer<SpinEdit>(m_f, "RxSpinEdit2")->setValue(jahre);
    }
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(1000.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));

    QCOMPARE(MonateMitSondertilgung(), erwartet);
    for (int k : erwartet) {
        QCOMPARE(Berechnung.Monate[k].Sonderbetrag, 1000.0);
        QCOMPARE(Berechnung.Monate[k].SonderKumuliert -
                     (k > 0 ? Berechnung.Monate[k - 1].SonderKumuliert : 0.0),
                 1000.0);
    }
    QCOMPARE(Steuer<QPushButton>(m_f, "Button6")->isEnabled(), alleEntfernen);
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 1000.0);
}

// Each row of a series is cut at its own end balance, the amount field keeps
// the typed amount, and rows behind the payoff keep what they were given.
void SonderTest::reiheKapptJedeZeileFuerSich()
{
    darlehen(u"10000"_s, u"5"_s, 2, 1997);
    const int juni[] = {Index1997(6, 1997), Index1997(6, 1998), Index1997(6, 1999)};
    double ende[3];
    for (int i = 0; i < 3; ++i)
        ende[i] = Berechnung.Monate[juni[i]].Endbestand;
    QVERIFY(ende[0] < 9990.0);

    Klicke(Steuer<QCheckBox>(m_f, "CheckBox1"));
    Klicke(Steuer<QCheckBox>(m_f, "CheckBox3"));
    Steuer<QComboBox>(m_f, "ComboBox2")->setCurrentIndex(5);
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(9990.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));

    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 9990.0);
    // The first one pays the loan off; the schedule ends there.
    QCOMPARE(int{Berechnung.LetzterMonat}, juni[0]);
    QCOMPARE(Berechnung.Monate[juni[0]].Endbestand, 0.0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Berechnung.Monate[juni[i]].Sonderbetrag, ende[i]);
}

void SonderTest::einzelnKappenUndErsetzen()
{
    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    const int p = 20;
    waehle(p);
    const double ende = Berechnung.Monate[p].Endbestand;

    // An amount below the end balance goes in as typed ...
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(ende - 1000.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    QCOMPARE(Berechnung.Monate[p].Sonderbetrag, ende - 1000.0);
    QCOMPARE(Berechnung.Monate[p].Endbestand, 1000.0);
    QVERIFY(Steuer<QPushButton>(m_f, "Button1")->isEnabled());
    QVERIFY(Steuer<QPushButton>(m_f, "Button6")->isEnabled());
    QCOMPARE(pixel(40, p), Lime);

    // ... a second one replaces it, cut at the balance before the first
    // (not at the 1000 DM the first one left) ...
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(2500.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    QCOMPARE(Berechnung.Monate[p].Sonderbetrag, 2500.0);
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->text(), u"2.500,00 DM"_s);
    QCOMPARE(Berechnung.Monate[p].Endbestand, ende - 2500.0);
    QCOMPARE(MonateMitSondertilgung(), QList<int>{p});

    // ... so that one paying the loan off stays when it is entered again.
    for (int mal = 0; mal < 2; ++mal) {
        Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(ende + 5000.0);
        Klicke(Steuer<QPushButton>(m_f, "Button4"));
        QCOMPARE(Berechnung.Monate[p].Sonderbetrag, ende);
        QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->text(), Waehrung(ende));
        QCOMPARE(int{Berechnung.LetzterMonat}, p);
        QCOMPARE(Berechnung.Restschuld, 0.0);
    }
    Klicke(Steuer<QPushButton>(m_f, "Button1"));
    QVERIFY(MonateMitSondertilgung().isEmpty());

    // Above the end balance of a month without one: cut, and the field shows the cut amount.
    const int q = 30;
    waehle(q);
    const double endeQ = Berechnung.Monate[q].Endbestand;
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(endeQ + 2000.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    QCOMPARE(Berechnung.Monate[q].Sonderbetrag, endeQ);
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->text(), Waehrung(endeQ));
    QCOMPARE(int{Berechnung.LetzterMonat}, q);
    QCOMPARE(Berechnung.Restschuld, 0.0);
    QCOMPARE(Steuer<QSlider>(m_f, "TB1")->maximum(), q);
}

void SonderTest::ohneBetragNurRechnen()
{
    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    waehle(10);
    // A changed field that was not left: the button's calculation takes it.
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"50000"_s);
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(0.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    QVERIFY(MonateMitSondertilgung().isEmpty());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button6")->isEnabled());
    QCOMPARE(Berechnung.Darlehensbetrag, 50000.0);
}

void SonderTest::entfernen()
{
    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    waehle(12);
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(3000.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    waehle(24);
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(4000.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    QCOMPARE(pixel(40, 12), Lime);

    // Moving to a month without one leaves the amount and disables the button.
    waehle(13);
    QVERIFY(!Steuer<QPushButton>(m_f, "Button1")->isEnabled());
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 4000.0);
    waehle(12);
    QVERIFY(Steuer<QPushButton>(m_f, "Button1")->isEnabled());
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 3000.0);

    Klicke(Steuer<QPushButton>(m_f, "Button1"));
    QCOMPARE(MonateMitSondertilgung(), QList<int>{24});
    QCOMPARE(Berechnung.Monate[12].Sonderbetrag, 0.0);
    QCOMPARE(Berechnung.Monate[12].SonderKumuliert, 0.0);
    QVERIFY(!Steuer<QPushButton>(m_f, "Button1")->isEnabled());
    QVERIFY(Steuer<QPushButton>(m_f, "Button6")->isEnabled());
    QVERIFY(pixel(40, 12) != Lime);
    QCOMPARE(pixel(40, 24), Lime);

    // On the last one too: "Alle Sondertilg. entfernen" stays enabled.
    waehle(24);
    Klicke(Steuer<QPushButton>(m_f, "Button1"));
    QVERIFY(MonateMitSondertilgung().isEmpty());
    QVERIFY(Steuer<QPushButton>(m_f, "Button6")->isEnabled());
    QCOMPARE(Berechnung.Monate[59].SonderKumuliert, 0.0);
}

void SonderTest::alleEntfernenAuchHinterDemPlan()
{
    darlehen(u"100000"_s, u"10"_s, 2, 1997);
    waehle(100);
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(500.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    waehle(5);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));

    // A shorter term leaves month 100 behind the schedule; it keeps its mark.
    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    QCOMPARE(MonateMitSondertilgung(), (QList<int>{5, 100}));

    Klicke(Steuer<QPushButton>(m_f, "Button6"));
    QVERIFY(MonateMitSondertilgung().isEmpty());
    QCOMPARE(Berechnung.Monate[100].Sonderbetrag, 0.0);
    QVERIFY(!Steuer<QPushButton>(m_f, "Button6")->isEnabled());
    QCOMPARE(Berechnung.Monate[59].SonderKumuliert, 0.0);

    // Growing the term again brings nothing back.
    darlehen(u"100000"_s, u"10"_s, 2, 1997);
    QVERIFY(MonateMitSondertilgung().isEmpty());
}

void SonderTest::taschenrechner()
{
    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    // A changed loan amount that was not left: the aids do not calculate.
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"50000"_s);
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(1234.56);
    modal(
        [](QWidget* dialog) {
            QTest::keyClicks(dialog, u"*2"_s);
            QTest::keyClick(dialog, Qt::Key_Return); // =
            QTest::keyClick(dialog, Qt::Key_Return); // confirm
        },
        [&] { Klicke(Steuer<QToolButton>(m_f, "SpeedButton1")); });
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 2469.12);
    QCOMPARE(Steuer<Taschenrechner>(m_f, "RxCalculator1")->value(), 2469.12);

    // Cancelled: the field keeps its amount.
    modal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); },
          [&] { Klicke(Steuer<QToolButton>(m_f, "SpeedButton1")); });
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 2469.12);
    QVERIFY(MonateMitSondertilgung().isEmpty());

    // Without an amount the calculator starts from its last value.
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(0.0);
    Steuer<Taschenrechner>(m_f, "RxCalculator1")->setValue(77.0);
    modal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); },
          [&] { Klicke(Steuer<QToolButton>(m_f, "SpeedButton1")); });
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 77.0);
    QVERIFY(MonateMitSondertilgung().isEmpty());
    QCOMPARE(Berechnung.Darlehensbetrag, 100000.0);
}

void SonderTest::rechnerPerTaste()
{
    // F7 and F8 open the calculators of the pair beside the focus, which the
    // glyph buttons cannot take.
    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    Steuer<QTabWidget>(m_f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(m_f, "TabSheet3"));
    auto* betrag = Steuer<CurrencyEdit>(m_f, "CurrencyEdit1");
    betrag->setValue(1000.0);
    betrag->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(betrag->hasFocus());
    modal(
        [this](QWidget* dialog) {
            QCOMPARE(dialog, Steuer<Taschenrechner>(m_f, "RxCalculator1"));
            QTest::keyClicks(dialog, u"*3"_s);
            QTest::keyClick(dialog, Qt::Key_Return); // =
            QTest::keyClick(dialog, Qt::Key_Return); // confirm
        },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7); });
    QCOMPARE(betrag->value(), 3000.0);
    QCOMPARE(Berechnung.Darlehensbetrag, 100000.0);

    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f.get()));
    QTRY_VERIFY(betrag->hasFocus());
    TZulageForm* zulage = m_programm.ZulageForm.get();
    modal(
        [zulage](QWidget* dialog) {
            QCOMPARE(dialog, zulage);
            zulage->reject();
        },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); });

    // From the loan amount the pair of "Vorgaben": the result goes there.
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f.get()));
    auto* darlehensbetrag = Steuer<QLineEdit>(m_f, "Edit1");
    darlehensbetrag->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(darlehensbetrag->hasFocus());
    modal(
        [](QWidget* dialog) {
            QTest::keyClicks(dialog, u"*2"_s);
            QTest::keyClick(dialog, Qt::Key_Return);
            QTest::keyClick(dialog, Qt::Key_Return);
        },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7); });
    QCOMPARE(Berechnung.Darlehensbetrag, 200000.0);
    QCOMPARE(betrag->value(), 3000.0);

    // The key is named where a user looks for it: the hint and the
    // description a screen reader speaks.
    for (const char* name : {"SpeedButton1", "SpeedButton3"}) {
        QVERIFY(Steuer<QToolButton>(m_f, name)->property("hinweis").toString().contains(u"F7"_s));
        QVERIFY(Steuer<QToolButton>(m_f, name)->accessibleDescription().contains(u"F7"_s));
    }
    for (const char* name : {"SpeedButton2", "SpeedButton4"}) {
        QVERIFY(Steuer<QToolButton>(m_f, name)->property("hinweis").toString().contains(u"F8"_s));
        QVERIFY(Steuer<QToolButton>(m_f, name)->accessibleDescription().contains(u"F8"_s));
    }
}

void SonderTest::foerderungEinmal()
{
    darlehen(u"100000"_s, u"5"_s, 2, 1997);
    TZulageForm* zulage = m_programm.ZulageForm.get();
    QVERIFY(zulage);
    modal(
        [zulage](QWidget* dialog) {
            QCOMPARE(dialog, zulage);
            Steuer<QComboBox>(zulage, "ComboBox2")->setCurrentIndex(0); // Neubau
            Steuer<SpinEdit>(zulage, "RxSpinEdit1")->setValue(2);
            zulage->ZulageBerechnen();
            auto* ok = Steuer<QPushButton>(zulage, "BitBtn1");
            QVERIFY(ok->isEnabled());
            ok->click();
        },
        [&] { Klicke(Steuer<QToolButton>(m_f, "SpeedButton2")); });
    QVERIFY(zulage->Foerderung > 0.0);
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), zulage->Foerderung);
    QVERIFY(MonateMitSondertilgung().isEmpty());

    // Cancelled: the field keeps what it holds.
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(12.0);
    modal([zulage](QWidget*) { Steuer<QPushButton>(zulage, "BitBtn2")->click(); },
          [&] { Klicke(Steuer<QToolButton>(m_f, "SpeedButton2")); });
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 12.0);

    // A window built without the dialog ignores the button.
    m_f->setHelferfenster({});
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton2"));
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->value(), 12.0);
}

QTEST_MAIN(SonderTest)
#include "tst_sonder.moc"
