// End to end through the real widgets of the started program: a loan typed
// into the fields, a month chosen on the track bar, a special repayment typed
// and inserted, a suspension placed from a click on the strip; the summary,
// the strip's pixels and the detail panel are checked against the engine's
// figures, and those against a run of the engine of its own.
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "engine/moduletx.h"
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
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString Waehrung(double wert)
{
    return QString::fromUtf8(FormatWaehrung(wert));
}

QString Monatstext(const TMonatszeile& zeile)
{
    return QString::fromUtf8(MonatsName(static_cast<uint8_t>(zeile.Monat))) + u' ' +
           QString::number(zeile.Jahr);
}

} // namespace

class EndeZuEndeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void darlehenSondertilgungUndAussetzung();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;

    void tippe(QWidget* feld, const QString& text);
    void enter();
    int zeileVon(int monat) const;
    QRgb pixel(int x, int monat) const
    {
        return Steuer<BalkenStreifen>(m_f, "Paintbox1")->pixel(x, zeileVon(monat));
    }
};

void EndeZuEndeTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    QVERIFY(m_f);
    m_f->show();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

// Types into the control that has the focus; it must be `feld`.
void EndeZuEndeTest::tippe(QWidget* feld, const QString& text)
{
    QCOMPARE(QApplication::focusWidget(), feld);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void EndeZuEndeTest::enter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// A pixel row of the month's slot that only this month draws: the row
// below the slot's first one, which the month before still covers in the
// columns this month leaves empty (month 0 has no month before it). Holds
// while a step of the scale is at least two pixels.
int EndeZuEndeTest::zeileVon(int monat) const
{
    const int letzter = Berechnung.LetzterMonat;
    const double s = double(m_f->balkenskala().bereich) / (letzter == 0 ? 1 : letzter);
    return monat == 0 ? m_f->balkenskala().oben
                      : int(std::nearbyint(float(s * monat + m_f->balkenskala().offset))) + 1;
}

void EndeZuEndeTest::darlehenSondertilgungUndAussetzung()
{
    // The loan: 100.000 DM, ten years at 6 % with 2 % initial repayment,
    // paid out in March 1997, typed field by field, Enter moving on.
    Steuer<QLineEdit>(m_f, "Edit1")->setFocus(Qt::TabFocusReason);
    tippe(Steuer<QLineEdit>(m_f, "Edit1"), u"100000"_s);
    enter();
    tippe(Steuer<QLineEdit>(m_f, "Edit9"), QString());
    enter();
    tippe(Steuer<QLineEdit>(m_f, "Edit2"), u"10"_s);
    enter();
    tippe(Steuer<QLineEdit>(m_f, "Edit3"), u"6"_s);
    enter();
    tippe(Steuer<QLineEdit>(m_f, "Edit4"), u"2"_s);
    enter();
    enter(); // Edit5
    enter(); // Edit6
    QCOMPARE(QApplication::focusWidget(), Steuer<QComboBox>(m_f, "ComboBox4"));
    QTest::keyClick(Steuer<QComboBox>(m_f, "ComboBox4"), Qt::Key_Home);
    QTest::keyClick(Steuer<QComboBox>(m_f, "ComboBox4"), Qt::Key_Down);
    QTest::keyClick(Steuer<QComboBox>(m_f, "ComboBox4"), Qt::Key_Down);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->currentText(), u"März"_s);
    enter();
    QCOMPARE(QApplication::focusWidget(), Steuer<SpinEdit>(m_f, "RxSpinEdit3"));
    QTest::keyClick(Steuer<SpinEdit>(m_f, "RxSpinEdit3"), Qt::Key_A, Qt::ControlModifier);
    tippe(Steuer<SpinEdit>(m_f, "RxSpinEdit3"), u"1997"_s);
    enter();
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));

    // Back in the amount field, which shows the bare number while entered.
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"100000,00"_s);
    QCOMPARE(Berechnung.StartMonat, uint16_t{2});
    QCOMPARE(Berechnung.StartJahr, uint16_t{1997});
    QCOMPARE(int{Berechnung.LetzterMonat}, 119);

    // The engine on a record of its own, with the same inputs.
    auto eigene = std::make_unique<TBerechnung>();
    MonateInitialisieren(*eigene);
    eigene->StartMonat = 2;
    eigene->StartJahr = 1997;
    eigene->Darlehensbetrag = 100000.0;
    eigene->Zinsbindung = 10;
    eigene->Nominalzins = 6.0;
    eigene->Tilgungssatz = 2.0;
    eigene->Auszahlungskurs = 100.0;
    eigene->Perioden = 12;
    BerechnungAusfuehren(*eigene);
    QCOMPARE(Berechnung.Monatsrate, eigene->Monatsrate);
    QCOMPARE(Berechnung.Restschuld, eigene->Restschuld);

    // A month on the track bar, by keyboard: two pages down from the top.
    Steuer<QTabWidget>(m_f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(m_f, "TabSheet3"));
    Steuer<QSlider>(m_f, "TB1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Steuer<QSlider>(m_f, "TB1"), Qt::Key_Home);
    QCOMPARE(Steuer<QSlider>(m_f, "TB1")->value(), 0);
    QTest::keyClick(Steuer<QSlider>(m_f, "TB1"), Qt::Key_PageDown);
    QTest::keyClick(Steuer<QSlider>(m_f, "TB1"), Qt::Key_PageDown);
    const int p = Steuer<QSlider>(m_f, "TB1")->value();
    QCOMPARE(p, 24);
    QCOMPARE(Steuer<QLabel>(m_f, "Label9")->text(), u"Sie möchten im März 1999 nicht tilgen."_s);

    // The special repayment: typed into the amount field, inserted by a click.
    Klicke(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1"));
    QCOMPARE(QApplication::focusWidget(), Steuer<CurrencyEdit>(m_f, "CurrencyEdit1"));
    QTest::keyClick(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1"), Qt::Key_A, Qt::ControlModifier);
    tippe(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1"), u"5000"_s);
    Klicke(Steuer<QPushButton>(m_f, "Button4"));
    QVERIFY(Berechnung.Monate[p].Sondertilgung);
    QCOMPARE(Berechnung.Monate[p].Sonderbetrag, 5000.0);
    QCOMPARE(Steuer<CurrencyEdit>(m_f, "CurrencyEdit1")->text(), u"5.000,00 DM"_s);
    QVERIFY(Steuer<QPushButton>(m_f, "Button1")->isEnabled());
    QVERIFY(Steuer<QPushButton>(m_f, "Button6")->isEnabled());

    // The suspension: a click on the strip chooses month 40, Button7 suspends it.
    const int q = 40;
    Klicke(Steuer<BalkenStreifen>(m_f, "Paintbox1"), Qt::LeftButton, {}, QPoint(10, zeileVon(q)));
    QCOMPARE(Steuer<QSlider>(m_f, "TB1")->value(), q);
    QVERIFY(Steuer<QRadioButton>(m_f, "RadioButton1")->isChecked());
    Klicke(Steuer<QPushButton>(m_f, "Button7"));
    QVERIFY(Berechnung.Monate[q].Aussetzung);
    QVERIFY(Steuer<QPushButton>(m_f, "Button8")->isEnabled());
    QVERIFY(Steuer<QPushButton>(m_f, "Button9")->isEnabled());

    // The engine's figures with the same two marks.
    eigene->Monate[p].Sondertilgung = true;
    eigene->Monate[p].Sonderbetrag = 5000.0;
    eigene->Monate[q].Aussetzung = true;
    BerechnungAusfuehren(*eigene);
    QCOMPARE(Berechnung.LetzterMonat, eigene->LetzterMonat);
    QCOMPARE(Berechnung.Restschuld, eigene->Restschuld);
    QCOMPARE(Berechnung.Zinssumme, eigene->Zinssumme);
    QCOMPARE(Berechnung.Tilgungssumme, eigene->Tilgungssumme);
    for (int k = 0; k <= eigene->LetzterMonat; ++k)
        QCOMPARE(Berechnung.Monate[k].Endbestand, eigene->Monate[k].Endbestand);
    QVERIFY(Berechnung.Restschuld > 0.0);

    // The summary.
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label34")->text(), u"6,00 %"_s);
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label20")->text(), u"2,00 %"_s);
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label32")->text(), Waehrung(eigene->Restschuld));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label33")->text(), Waehrung(eigene->Zinssumme));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label24")->text(), Waehrung(eigene->Tilgungssumme));

    // The strip: the special repayment's month lime beside green, the
    // suspended month maroon without green, a plain month green only.
    QCOMPARE(pixel(10, p), Navy);
    QCOMPARE(pixel(20, p), Gruen);
    QCOMPARE(pixel(40, p), Lime);
    QCOMPARE(pixel(10, q), Navy);
    QCOMPARE(pixel(30, q), Maroon);
    QVERIFY(pixel(20, q) != Gruen);
    QVERIFY(pixel(40, q) != Lime);
    QCOMPARE(pixel(20, q + 1), Gruen);
    QVERIFY(pixel(30, q + 1) != Maroon);

    // The detail panel of the suspended month: interest only, the special
    // repayment in the running totals.
    const TMonatszeile& zeile = eigene->Monate[q];
    QCOMPARE(Steuer<QLabel>(m_f, "Label73")->text(), Monatstext(zeile));
    QCOMPARE(Steuer<QLabel>(m_f, "Label73")->text(), u"Juli 2000"_s);
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label76")->text(), Waehrung(zeile.Anfangsbestand));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label77")->text(), Waehrung(zeile.Zins));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label78")->text(), u"0,00 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label80")->text(), Waehrung(zeile.Anfangsbestand));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label68")->text(), u"5.000,00 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label69")->text(), Waehrung(zeile.ZinsKumuliert));
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label67")->text(), Waehrung(zeile.TilgungKumuliert));

    // Back on the special repayment's month by keyboard: the panel shows it.
    Steuer<QSlider>(m_f, "TB1")->setFocus(Qt::TabFocusReason);
    for (int i = q; i > p; --i)
        QTest::keyClick(Steuer<QSlider>(m_f, "TB1"), Qt::Key_Up);
    QCOMPARE(Steuer<QSlider>(m_f, "TB1")->value(), p);
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label81")->text(), u"5.000,00 DM"_s);
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label80")->text(), Waehrung(eigene->Monate[p].Endbestand));
    QVERIFY(Steuer<QPushButton>(m_f, "Button1")->isEnabled());
    QVERIFY(!Steuer<QPushButton>(m_f, "Button8")->isEnabled());
}

QTEST_MAIN(EndeZuEndeTest)
#include "tst_ende_zu_ende.moc"
