// Repayment suspensions: the panel's starting state and radio group, the
// four kinds of insertion with the loop held to the schedule, the whole term
// after an early payoff, a suspended month holding a special repayment, and
// removal of one and of all.
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "teile/CurrencyEdit.h"
#include "teile/SpinEdit.h"
#include "ui/BalkenStreifen.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int SpalteGruen = 20;
constexpr int SpalteMaroon = 30;
constexpr int SpalteLime = 40;

QList<int> AusgesetzteMonate()
{
    QList<int> monate;
    for (int k = 0; k < MonateAnzahl; ++k)
        if (Berechnung.Monate[k].Aussetzung)
            monate << k;
    return monate;
}

QList<int> Bereich(int von, int bis)
{
    QList<int> monate;
    for (int k = von; k <= bis; ++k)
        monate << k;
    return monate;
}

} // namespace

class AussetzungTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void anfangszustand();
    void auswahlSchaltetAnzahlfelder();
    void monateUndJahreAbMonat100();
    void anzahlUeberDasEndeHinaus();
    void ganzeLaufzeitNachFruehemEnde();
    void ausgesetztMitSondertilgung();
    void alleEntfernenAuchHinterDemPlan();

private:
    Programmfenster m_programm;
    std::unique_ptr<TRechnerForm> m_f;

    void darlehen(const QString& jahre, const QString& tilgung);
    void waehle(int monat);
    QRgb pixel(int x, int monat) const { return StreifenPixel(m_f.get(), x, monat); }
    // Schedule runs regular repayment in month k / keeps the balance.
    static bool getilgt(int k) { return Berechnung.Monate[k].Tilgung > 0.0; }
};

void AussetzungTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
}

void AussetzungTest::init()
{
    MarkenLoeschen();
    m_f = std::make_unique<TRechnerForm>();
    m_f->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f.get()));
}

void AussetzungTest::cleanup()
{
    m_f.reset();
    MarkenLoeschen();
}

// 100.000 DM at 6 %, paid out in March 1997.
void AussetzungTest::darlehen(const QString& jahre, const QString& tilgung)
{
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"100000"_s);
    Steuer<QLineEdit>(m_f, "Edit2")->setText(jahre);
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6"_s);
    Steuer<QLineEdit>(m_f, "Edit4")->setText(tilgung);
    Steuer<QLineEdit>(m_f, "Edit5")->clear();
    Steuer<QLineEdit>(m_f, "Edit6")->clear();
    Steuer<QComboBox>(m_f, "ComboBox4")->setCurrentIndex(2);
    Steuer<SpinEdit>(m_f, "RxSpinEdit3")->setValue(1997);
    m_f->Button2Click();
}

void AussetzungTest::waehle(int monat)
{
    Steuer<QSlider>(m_f, "TB1")->setValue(monat);
    m_f->TB1Change();
}

void AussetzungTest::anfangszustand()
{
    QCOMPARE(Steuer<QFrame>(m_f, "Panel11")->geometry(),
             QRect(0, 196, Steuer<QWidget>(m_f, "TabSheet3")->width(), 190));
    QVERIFY(Steuer<QRadioButton>(m_f, "RadioButton1")->isChecked());
    for (QRadioButton* r :
         {Steuer<QRadioButton>(m_f, "RadioButton1"), Steuer<QRadioButton>(m_f, "RadioButton2"),
          Steuer<QRadioButton>(m_f, "RadioButton3"), Steuer<QRadioButton>(m_f, "RadioButton4")}) {
        QVERIFY(r->text().isEmpty());
        QCOMPARE(r->size(), QSize(16, 17));
        QVERIFY(r->property("hinweis").toString().contains(u"\r\n"_s));
    }
    for (SpinEdit* s : {Steuer<SpinEdit>(m_f, "RxSpinEdit5"), Steuer<SpinEdit>(m_f, "RxSpinEdit4")}) {
        QCOMPARE(s->minValue(), 1);
        QVERIFY(!s->isEnabled());
    }
    QVERIFY(Steuer<QPushButton>(m_f, "Button7")->isEnabled());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button8")->isEnabled());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button9")->isEnabled());
    QCOMPARE(Steuer<QPushButton>(m_f, "Button9")->geometry(), QRect(270, 90, 146, 36));
    QCOMPARE(Steuer<QPushButton>(m_f, "Button9")->text(), u"Alle Aussetzungen entfernen"_s);
    QCOMPARE(Steuer<QFrame>(m_f, "Panel11")->findChild<QLabel*>(u"Label14"_s)->text(),
             u"Sie möchten während der gesamten Zinsbindungs-"_s);

    const QList<QWidget*> reihe = {
        Steuer<QRadioButton>(m_f, "RadioButton1"), Steuer<QRadioButton>(m_f, "RadioButton2"),
        Steuer<SpinEdit>(m_f, "RxSpinEdit5"),      Steuer<QRadioButton>(m_f, "RadioButton3"),
        Steuer<SpinEdit>(m_f, "RxSpinEdit4"),      Steuer<QRadioButton>(m_f, "RadioButton4"),
        Steuer<QPushButton>(m_f, "Button7"),       Steuer<QPushButton>(m_f, "Button8"),
        Steuer<QPushButton>(m_f, "Button9")};
    for (qsizetype i = 1; i < reihe.size(); ++i)
        QCOMPARE(NaechsterTabHalt(reihe[i - 1]), reihe[i]);

    // The sentences name the chosen month.
    darlehen(u"10"_s, u"1"_s);
    waehle(14);
    QCOMPARE(Steuer<QLabel>(m_f, "Label9")->text(), u"Sie möchten im Mai 1998 nicht tilgen."_s);
    QVERIFY(Steuer<QLabel>(m_f, "Label9")->width() >= Steuer<QLabel>(m_f, "Label9")->sizeHint().width());
}

void AussetzungTest::auswahlSchaltetAnzahlfelder()
{
    darlehen(u"10"_s, u"1"_s);
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton2"));
    QVERIFY(Steuer<QRadioButton>(m_f, "RadioButton2")->isChecked() &&
            !Steuer<QRadioButton>(m_f, "RadioButton1")->isChecked());
    QVERIFY(Steuer<SpinEdit>(m_f, "RxSpinEdit5")->isEnabled());
    QVERIFY(!Steuer<SpinEdit>(m_f, "RxSpinEdit4")->isEnabled());
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton3"));
    QVERIFY(!Steuer<SpinEdit>(m_f, "RxSpinEdit5")->isEnabled());
    QVERIFY(Steuer<SpinEdit>(m_f, "RxSpinEdit4")->isEnabled());
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton4"));
    QVERIFY(!Steuer<SpinEdit>(m_f, "RxSpinEdit5")->isEnabled() &&
            !Steuer<SpinEdit>(m_f, "RxSpinEdit4")->isEnabled());
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton2"));
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton1"));
    QVERIFY(!Steuer<SpinEdit>(m_f, "RxSpinEdit5")->isEnabled() &&
            !Steuer<SpinEdit>(m_f, "RxSpinEdit4")->isEnabled());
    QVERIFY(!Steuer<QRadioButton>(m_f, "RadioButton2")->isChecked() &&
            !Steuer<QRadioButton>(m_f, "RadioButton3")->isChecked() &&
            !Steuer<QRadioButton>(m_f, "RadioButton4")->isChecked());
}

void AussetzungTest::monateUndJahreAbMonat100()
{
    darlehen(u"10"_s, u"1"_s);
    QCOMPARE(int{Berechnung.LetzterMonat}, 119);
    waehle(100);

    Klicke(Steuer<QRadioButton>(m_f, "RadioButton2"));
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit5")->maxValue(), 19);
    Steuer<SpinEdit>(m_f, "RxSpinEdit5")->setValue(19);
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    QCOMPARE(AusgesetzteMonate(), Bereich(100, 118));
    QVERIFY(Steuer<QPushButton>(m_f, "Button9")->isEnabled());
    QVERIFY(Steuer<QPushButton>(m_f, "Button8")->isEnabled());
    // Only interest is paid: the balance stands still through the suspension.
    for (int k = 100; k <= 118; ++k) {
        QCOMPARE(Berechnung.Monate[k].Tilgung, 0.0);
        QCOMPARE(Berechnung.Monate[k].Endbestand, Berechnung.Monate[100].Anfangsbestand);
        QCOMPARE(pixel(SpalteMaroon, k), Maroon);
    }
    QVERIFY(getilgt(119));
    QVERIFY(getilgt(99));

    Klicke(Steuer<QPushButton>(m_f, "Button9"));
    QVERIFY(AusgesetzteMonate().isEmpty());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button8")->isEnabled());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button9")->isEnabled());

    Klicke(Steuer<QRadioButton>(m_f, "RadioButton3"));
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit4")->maxValue(), 1);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit4")->value(), 1);
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    QCOMPARE(AusgesetzteMonate(), Bereich(100, 111));
    QVERIFY(getilgt(112));

    // The chosen month alone; the selection and counts stay as they were.
    Klicke(Steuer<QPushButton>(m_f, "Button9"));
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton1"));
    waehle(7);
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    QCOMPARE(AusgesetzteMonate(), QList<int>{7});
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit4")->value(), 1);
}

// The spin field leaves its value unlimited when its maximum equals its
// minimum, so a count reaching past the last month can stand there: the
// loop stops at the last month. A count below 1 suspends nothing.
void AussetzungTest::anzahlUeberDasEndeHinaus()
{
    darlehen(u"10"_s, u"1"_s);
    waehle(118);
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton2"));
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit5")->maxValue(), 1);
    QVERIFY(!Steuer<QRadioButton>(m_f, "RadioButton3")->isEnabled());
    Steuer<SpinEdit>(m_f, "RxSpinEdit5")->setValue(3);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit5")->value(), 3);
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    QCOMPARE(AusgesetzteMonate(), (QList<int>{118, 119}));
    QCOMPARE(int{Berechnung.LetzterMonat}, 119);
    QVERIFY(!Berechnung.Monate[120].Aussetzung);

    Klicke(Steuer<QPushButton>(m_f, "Button9"));
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton2"));
    Steuer<SpinEdit>(m_f, "RxSpinEdit5")->setValue(0);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit5")->value(), 0);
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    QVERIFY(AusgesetzteMonate().isEmpty());
    QVERIFY(Steuer<QPushButton>(m_f, "Button9")->isEnabled());

    // An absurd count stops at the end as well.
    Steuer<SpinEdit>(m_f, "RxSpinEdit5")->setValue(2147483647);
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    QCOMPARE(AusgesetzteMonate(), (QList<int>{118, 119}));
}

void AussetzungTest::ganzeLaufzeitNachFruehemEnde()
{
    // 26,5 % initial repayment pays 100.000 DM off in month 40 of five years.
    darlehen(u"5"_s, u"26,5"_s);
    QCOMPARE(int{Berechnung.LetzterMonat}, 40);
    waehle(40);

    Klicke(Steuer<QRadioButton>(m_f, "RadioButton4"));
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    // One click suspends the whole fixed term, also the months the early
    // payoff had cut off: the loan runs the full term without repayment.
    QCOMPARE(AusgesetzteMonate(), Bereich(0, 59));
    QCOMPARE(int{Berechnung.LetzterMonat}, 59);
    QCOMPARE(Steuer<QSlider>(m_f, "TB1")->maximum(), 59);
    for (int k = 0; k <= 59; ++k) {
        QVERIFY(!getilgt(k));
        QCOMPARE(Berechnung.Monate[k].Endbestand, 100000.0);
        QCOMPARE(pixel(SpalteMaroon, k), Maroon);
        QVERIFY(pixel(SpalteGruen, k) != Gruen);
    }
    QCOMPARE(Berechnung.Restschuld, 100000.0);
}

void AussetzungTest::ausgesetztMitSondertilgung()
{
    darlehen(u"10"_s, u"1"_s);
    const int p = 30;
    waehle(p);
    QCOMPARE(pixel(SpalteGruen, p), Gruen);
    Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->setValue(5000.0);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton1"));
    Klicke(Steuer<QPushButton>(m_f, "Button7"));

    const TMonatszeile& zeile = Berechnung.Monate[p];
    QVERIFY(zeile.Aussetzung);
    QCOMPARE(zeile.Tilgung, 0.0);
    QCOMPARE(zeile.Sonderbetrag, 5000.0);
    QCOMPARE(zeile.Endbestand, zeile.Anfangsbestand - 5000.0);
    QCOMPARE(pixel(SpalteMaroon, p), Maroon);
    QCOMPARE(pixel(SpalteLime, p), Lime);
    QVERIFY(pixel(SpalteGruen, p) != Gruen);
    QVERIFY(Steuer<QPushButton>(m_f, "Button8")->isEnabled());
    QVERIFY(Steuer<QPushButton>(m_f, "Button1")->isEnabled());

    // Removing the suspension brings the green bar back; the special repayment stays.
    Klicke(Steuer<QPushButton>(m_f, "Button8"));
    QVERIFY(!zeile.Aussetzung);
    QVERIFY(!Steuer<QPushButton>(m_f, "Button8")->isEnabled());
    QVERIFY(Steuer<QPushButton>(m_f, "Button9")->isEnabled());
    QVERIFY(zeile.Tilgung > 0.0);
    QCOMPARE(pixel(SpalteGruen, p), Gruen);
    QVERIFY(pixel(SpalteMaroon, p) != Maroon);
    QCOMPARE(pixel(SpalteLime, p), Lime);
}

void AussetzungTest::alleEntfernenAuchHinterDemPlan()
{
    darlehen(u"10"_s, u"1"_s);
    waehle(100);
    Klicke(Steuer<QRadioButton>(m_f, "RadioButton3"));
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    QCOMPARE(AusgesetzteMonate(), Bereich(100, 111));

    // A shorter term leaves them behind the schedule; they stay marked and
    // return when the term grows again.
    darlehen(u"5"_s, u"1"_s);
    QCOMPARE(AusgesetzteMonate(), Bereich(100, 111));
    darlehen(u"10"_s, u"1"_s);
    QCOMPARE(Berechnung.Monate[105].Tilgung, 0.0);

    darlehen(u"5"_s, u"1"_s);
    Klicke(Steuer<QPushButton>(m_f, "Button9"));
    QVERIFY(AusgesetzteMonate().isEmpty());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button9")->isEnabled());
    darlehen(u"10"_s, u"1"_s);
    QVERIFY(getilgt(105));
}

QTEST_MAIN(AussetzungTest)
#include "tst_aussetzung.moc"
