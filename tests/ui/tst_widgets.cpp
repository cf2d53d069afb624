// The small field widgets and the pocket calculator, driven by keyboard,
// mouse and focus as a user drives them; the value label's fit to its text.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "teile/Bildschirmplatz.h"
#include "teile/CurrencyEdit.h"
#include "teile/Feldablehnung.h"
#include "teile/FokusSperre.h"
#include "teile/Meldung.h"
#include "teile/SpinEdit.h"
#include "teile/Taschenrechner.h"
#include "teile/Wertfeld.h"

#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A field whose check takes only "gut", answered by FeldAblehnen when it
// is left; and the focus events every other control hears.
class Pruefer : public QObject
{
public:
    QLineEdit* feld = nullptr;
    QStringList gehoert;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        const bool fokus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
        if (!fokus)
            return false;
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        if (objekt != feld) {
            gehoert << objekt->objectName() + (event->type() == QEvent::FocusIn ? u" in"_s : u" aus"_s);
            return false;
        }
        if (event->type() != QEvent::FocusOut || FeldAblehnungLaeuft() || !IstFeldwechsel(grund))
            return false;
        feld->event(event);
        if (feld->text() != u"gut"_s)
            FeldAblehnen(feld, u"falsch"_s, grund, u"danach"_s);
        return true;
    }
};

} // namespace

class WidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void spinTippenUndVerlassen_data();
    void spinTippenUndVerlassen();
    void spinVerweigertZeichen();
    void spinGrenzen_data();
    void spinGrenzen();
    void spinSchritte();
    void spinPfeileFolgenDemWert();

    void currencyFormate();
    void currencyGrosseZahl();

    void rechner_data();
    void rechner();
    void rechnerMaus();
    void rechnerAbbruchBehaeltWert();
    void rechnerFuerBildschirmleser();
    void wertfeldPasstSichAn();
    void platzImFreien_data();
    void platzImFreien();
    void nebenFensterWoPlatzIst();
    void wertfeldVorDemEntwurf();
    void feldAblehnen_data();
    void feldAblehnen();

private:
    // A shown, active window with the widget under test and a line edit to
    // take the focus away from it.
    QWidget* m_fenster = nullptr;
    QLineEdit* m_anderes = nullptr;
    void zeige(QWidget* feld);
};

void WidgetsTest::init()
{
    m_fenster = new QWidget;
    m_fenster->resize(200, 80);
    m_anderes = new QLineEdit(m_fenster);
    m_anderes->setGeometry(10, 10, 150, 22);
}

void WidgetsTest::cleanup()
{
    delete m_fenster;
    m_fenster = nullptr;
}

void WidgetsTest::zeige(QWidget* feld)
{
    feld->setParent(m_fenster);
    feld->setGeometry(10, 40, 150, 22);
    m_fenster->show();
    m_fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
}

// --- SpinEdit ---------------------------------------------------------------

void WidgetsTest::spinTippenUndVerlassen_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QList<int>>("werteBeimTippen");
    QTest::addColumn<QString>("textDanach");
    QTest::addColumn<int>("wertDanach");

    // While typing the value is the typed number held to the bounds; leaving
    // the field puts the bound into its text too.
    QTest::newRow("year above the range")
        << 1997 << 2020 << u"2050"_s << QList<int>{2020} << u"2020"_s << 2020;
    QTest::newRow("year below the range") << 1997 << 2020 << u"1900"_s << QList<int>{} << u"1997"_s << 1997;
    QTest::newRow("inside") << 1997 << 2020 << u"2003"_s << QList<int>{2003} << u"2003"_s << 2003;
    QTest::newRow("inside, small bounds") << 0 << 100 << u"42"_s << QList<int>{4, 42} << u"42"_s << 42;
    // A lone sign is no number: it reads as the minimum and stays as typed.
    QTest::newRow("only a sign") << 0 << 10 << u"-"_s << QList<int>{} << u"-"_s << 0;
    QTest::newRow("negative") << 0 << 10 << u"-3"_s << QList<int>{} << u"0"_s << 0;
    QTest::newRow("digits beyond int") << 0 << 10 << u"99999999999"_s << QList<int>{9, 10} << u"10"_s << 10;
    QTest::newRow("maximum equal to minimum: unlimited")
        << 1 << 1 << u"500"_s << QList<int>{5, 50, 500} << u"500"_s << 500;
    QTest::newRow("maximum below minimum: the minimum") << 1 << 0 << u"7"_s << QList<int>{} << u"1"_s << 1;
}

void WidgetsTest::spinTippenUndVerlassen()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, getippt);
    QFETCH(QList<int>, werteBeimTippen);
    QFETCH(QString, textDanach);
    QFETCH(int, wertDanach);

    auto* spin = new SpinEdit;
    spin->setMinValue(min);
    spin->setMaxValue(max);
    spin->setValue(min);
    zeige(spin);
    spin->setFocus(Qt::TabFocusReason);
    QVERIFY(spin->hasFocus());

    QSignalSpy aenderungen(spin, &SpinEdit::valueChanged);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_Delete);
    aenderungen.clear();
    QList<int> gesehen;
    int wertBeiFertig = INT_MIN;
    // The connections end with this function, before the values they write
    // (the field lives on in the window until cleanup); clazy does not see
    // that the context is local.
    QObject kontext;
    connect(spin, &SpinEdit::valueChanged, &kontext,
            [&gesehen](int wert) { gesehen << wert; }); // clazy:exclude=lambda-in-connect
    for (const QChar zeichen : getippt) {
        QTest::keyClicks(spin, QString(zeichen));
        // The value never leaves the bounds, the text is as typed.
        QVERIFY2(spin->value() >= spin->untereGrenze() && spin->value() <= spin->obereGrenze(),
                 qPrintable(spin->text()));
    }
    QCOMPARE(gesehen, werteBeimTippen);
    QCOMPARE(spin->text(), getippt);

    QSignalSpy fertig(spin, &SpinEdit::editingFinished);
    connect(spin, &SpinEdit::editingFinished, &kontext,
            [&] { wertBeiFertig = spin->value(); }); // clazy:exclude=lambda-in-connect
    m_anderes->setFocus(Qt::TabFocusReason);
    QCOMPARE(spin->text(), textDanach);
    QCOMPARE(spin->value(), wertDanach);
    // The exit signal comes after the correction and sees its value.
    QCOMPARE(fertig.count(), 1);
    QCOMPARE(wertBeiFertig, wertDanach);
}

void WidgetsTest::spinVerweigertZeichen()
{
    auto* spin = new SpinEdit;
    spin->setMinValue(0);
    spin->setMaxValue(100);
    zeige(spin);
    spin->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, u"4a,. x2"_s);
    QCOMPARE(spin->text(), u"42"_s);
    QCOMPARE(spin->value(), 42);
}

void WidgetsTest::spinGrenzen_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("gesetzt");
    QTest::addColumn<int>("erwartet");

    QTest::newRow("inside") << 1997 << 2020 << 2005 << 2005;
    QTest::newRow("above") << 1997 << 2020 << 2030 << 2020;
    QTest::newRow("below") << 1997 << 2020 << 1990 << 1997;
    QTest::newRow("maximum below minimum") << 1 << 0 << 5 << 1;
    QTest::newRow("maximum below minimum, negative") << 1 << -3 << -5 << 1;
    QTest::newRow("maximum equal to minimum, high") << 1 << 1 << 400 << 400;
    QTest::newRow("maximum equal to minimum, low") << 1 << 1 << -4 << -4;
}

void WidgetsTest::spinGrenzen()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, gesetzt);
    QFETCH(int, erwartet);

    SpinEdit spin;
    spin.setMinValue(min);
    spin.setMaxValue(max);
    QSignalSpy aenderungen(&spin, &SpinEdit::valueChanged);
    spin.setValue(gesetzt);
    QCOMPARE(spin.value(), erwartet);
    QCOMPARE(spin.text(), QString::number(erwartet));
    if (!aenderungen.isEmpty())
        QCOMPARE(aenderungen.constLast().at(0).toInt(), erwartet);
}

void WidgetsTest::spinSchritte()
{
    auto* spin = new SpinEdit;
    spin->setMinValue(1);
    spin->setMaxValue(3);
    spin->setValue(2);
    zeige(spin);
    spin->setFocus(Qt::TabFocusReason);

    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), 3);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), 3);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(spin->value(), 1);

    // Lowering the maximum below the value pulls the value down with it;
    // below the minimum the field shows its minimum.
    spin->setValue(3);
    spin->setMaxValue(2);
    QCOMPARE(spin->value(), 2);
    spin->setMaxValue(0);
    QCOMPARE(spin->value(), 1);
    QCOMPARE(spin->text(), u"1"_s);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), 1);
}

void WidgetsTest::spinPfeileFolgenDemWert()
{
    // The arrows show whether a step is possible: what the screen shows of
    // the field after a change of its value or bounds from the program is
    // what the field paints afresh.
    auto* spin = new SpinEdit;
    spin->setMinValue(1);
    spin->setMaxValue(3);
    spin->setValue(3);
    zeige(spin);
    const auto aufDemSchirm = [spin] {
        const QPoint ort = spin->mapTo(spin->window(), QPoint());
        return spin->screen()
            ->grabWindow(spin->window()->winId(), ort.x(), ort.y(), spin->width(), spin->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto frisch = [spin] { return spin->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QTRY_COMPARE(aufDemSchirm(), frisch());
    const QImage obenAmEnde = frisch();

    spin->setValue(2);
    QTRY_COMPARE(aufDemSchirm(), frisch());
    QVERIFY(frisch() != obenAmEnde);
    spin->setMaxValue(2);
    QTRY_COMPARE(aufDemSchirm(), frisch());
    spin->setMaxValue(5);
    QTRY_COMPARE(aufDemSchirm(), frisch());
    spin->setMinValue(2);
    QTRY_COMPARE(aufDemSchirm(), frisch());
}

// --- CurrencyEdit -----------------------------------------------------------

void WidgetsTest::currencyFormate()
{
    auto* feld = new CurrencyEdit;
    zeige(feld);
    QCOMPARE(feld->text(), u"0,00 DM"_s);
    QCOMPARE(feld->value(), 0.0);

    // Rounded to cents, halves as the engine rounds them.
    feld->setValue(1234.125);
    QCOMPARE(feld->text(), u"1.234,12 DM"_s);
    QCOMPARE(feld->value(), 1234.12);

    feld->setFocus(Qt::TabFocusReason);
    QCOMPARE(feld->text(), u"1234,12"_s);
    QCOMPARE(feld->selectedText(), u"1234,12"_s);

    QSignalSpy aenderungen(feld, &CurrencyEdit::valueChanged);
    // A typed sign is kept; the rightmost separator is the decimal point.
    QTest::keyClicks(feld, u"-9.876,545"_s);
    QCOMPARE(feld->value(), -9876.55);
    QVERIFY(aenderungen.isEmpty());

    m_anderes->setFocus(Qt::TabFocusReason);
    QCOMPARE(feld->text(), u"-9.876,55 DM"_s);
    QCOMPARE(feld->value(), -9876.55);
    QCOMPARE(aenderungen.count(), 1);
    QCOMPARE(aenderungen.at(0).at(0).toDouble(), -9876.55);

    // Entered again, the edit format keeps the sign, and so does the exit.
    feld->setFocus(Qt::TabFocusReason);
    QCOMPARE(feld->text(), u"-9876,55"_s);
    m_anderes->setFocus(Qt::TabFocusReason);
    QCOMPARE(feld->value(), -9876.55);

    // Only a minus before the digits is a sign; the typographic minus of an
    // input method counts as well.
    for (const auto& [getippt, betrag] :
         {std::pair{u"- 500"_s, -500.0}, std::pair{u"500-"_s, 500.0}, std::pair{u"5-00"_s, 500.0}}) {
        feld->setFocus(Qt::TabFocusReason);
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, getippt);
        m_anderes->setFocus(Qt::TabFocusReason);
        QCOMPARE(feld->value(), betrag);
    }
    feld->setFocus(Qt::TabFocusReason);
    feld->selectAll();
    feld->insert(QChar(0x2212) + u"12,5"_s);
    m_anderes->setFocus(Qt::TabFocusReason);
    QCOMPARE(feld->value(), -12.5);

    // A value set while the field is edited shows in the edit format.
    feld->setFocus(Qt::TabFocusReason);
    feld->setValue(250000.0);
    QCOMPARE(feld->text(), u"250000,00"_s);
    m_anderes->setFocus(Qt::TabFocusReason);
    QCOMPARE(feld->text(), u"250.000,00 DM"_s);
}

void WidgetsTest::currencyGrosseZahl()
{
    auto* feld = new CurrencyEdit;
    zeige(feld);
    feld->setValue(5.0);
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    // More digits than a double can hold: no infinite amount, the field
    // falls back to 0.
    QTest::keyClicks(feld, u"1"_s + QString(400, u'0'));
    m_anderes->setFocus(Qt::TabFocusReason);
    QCOMPARE(feld->value(), 0.0);
    QCOMPARE(feld->text(), u"0,00 DM"_s);
    feld->setValue(qInf());
    QCOMPARE(feld->value(), 0.0);
}

// --- Taschenrechner ---------------------------------------------------------

namespace {

enum class Ausgang
{
    Offen,
    Bestaetigt,
    Abgebrochen
};

// Plays a row of keys into the calculator: characters are typed, and
// \r is Enter, \x1b Escape, \b Backspace, \x7f Delete, ~ a click on the
// sign key and # a click on OK.
void Tasten(Taschenrechner* rechner, const QString& folge)
{
    for (const QChar c : folge) {
        if (!rechner->isVisible())
            return;
        switch (c.unicode()) {
        case u'\r':
            QTest::keyClick(rechner, Qt::Key_Return);
            break;
        case 0x1b:
            QTest::keyClick(rechner, Qt::Key_Escape);
            break;
        case u'\b':
            QTest::keyClick(rechner, Qt::Key_Backspace);
            break;
        case 0x7f:
            QTest::keyClick(rechner, Qt::Key_Delete);
            break;
        case u'~':
            Klicke(Steuer<QPushButton>(rechner, "TasteVorzeichen"));
            break;
        case u'#':
            Klicke(Steuer<QPushButton>(rechner, "OK"));
            break;
        default:
            QTest::keyClicks(rechner, QString(c));
            break;
        }
    }
}

// Runs the calculator modally; `imDialog` acts inside it, and a dialog still
// open afterwards is closed with Escape.
bool Ausfuehren(Taschenrechner& rechner, const std::function<void()>& imDialog, bool* warOffen = nullptr)
{
    const ErwartetesModalfenster erwartet;
    QTimer::singleShot(0, &rechner, [&] {
        imDialog();
        if (warOffen)
            *warOffen = rechner.isVisible();
        if (rechner.isVisible())
            QTest::keyClick(&rechner, Qt::Key_Escape);
    });
    return rechner.execute();
}

} // namespace

void WidgetsTest::rechner_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<int>("ausgang");
    QTest::addColumn<double>("wert");

    const int offen = int(Ausgang::Offen);
    const int bestaetigt = int(Ausgang::Bestaetigt);
    const int abgebrochen = int(Ausgang::Abgebrochen);

    QTest::newRow("start value shown") << 1234.5 << u""_s << u"1234,5"_s << offen << 1234.5;
    QTest::newRow("Enter confirms the start value")
        << 250000.0 << u"\r"_s << u"250000"_s << bestaetigt << 250000.0;
    QTest::newRow("typing replaces the start value") << 99.0 << u"12+3="_s << u"15"_s << offen << 99.0;
    QTest::newRow("Enter completes, second Enter confirms") << 0.0 << u"7*6\r"_s << u"42"_s << offen << 0.0;
    QTest::newRow("Enter twice") << 0.0 << u"7*6\r\r"_s << u"42"_s << bestaetigt << 42.0;
    QTest::newRow("OK completes the pending operation") << 0.0 << u"1,5*2#"_s << u"3"_s << bestaetigt << 3.0;
    QTest::newRow("full stop is the decimal point") << 0.0 << u"0.25+1,5="_s << u"1,75"_s << offen << 0.0;
    QTest::newRow("chained operations left to right") << 0.0 << u"2+3*4="_s << u"20"_s << offen << 0.0;
    QTest::newRow("second operator replaces the first") << 0.0 << u"5+-2="_s << u"3"_s << offen << 0.0;
    QTest::newRow("operator without a second number is dropped")
        << 0.0 << u"5+#"_s << u"5"_s << bestaetigt << 5.0;
    QTest::newRow("no binary noise in the display") << 0.0 << u"0,1+0,2="_s << u"0,3"_s << offen << 0.0;
    QTest::newRow("division") << 0.0 << u"10/4="_s << u"2,5"_s << offen << 0.0;
    QTest::newRow("backspace") << 0.0 << u"123\b"_s << u"12"_s << offen << 0.0;
    QTest::newRow("backspace to nothing") << 0.0 << u"7\b\b"_s << u"0"_s << offen << 0.0;
    QTest::newRow("one decimal comma only") << 0.0 << u"1,,5"_s << u"1,5"_s << offen << 0.0;
    QTest::newRow("sign of the start value") << 100.0 << u"~#"_s << u"-100"_s << bestaetigt << -100.0;
    QTest::newRow("sign while typing") << 0.0 << u"8~-2="_s << u"-10"_s << offen << 0.0;
    QTest::newRow("clear") << 0.0 << u"12+5c"_s << u"0"_s << offen << 0.0;
    QTest::newRow("Delete clears") << 0.0
                                   << u"12+5\x7f"
                                      "3="_s
                                   << u"3"_s << offen << 0.0;
    QTest::newRow("other characters do nothing") << 0.0 << u"4a%x2"_s << u"42"_s << offen << 0.0;
    QTest::newRow("division by zero") << 7.0 << u"1/0="_s << u"Fehler"_s << offen << 7.0;
    QTest::newRow("no confirmation of an error") << 7.0 << u"1/0\r#\r"_s << u"Fehler"_s << offen << 7.0;
    QTest::newRow("digit after an error starts afresh")
        << 7.0 << u"1/0=4+1\r\r"_s << u"5"_s << bestaetigt << 5.0;
    QTest::newRow("no negative zero handed back") << 0.0 << u"~#"_s << u"0"_s << bestaetigt << 0.0;
    QTest::newRow("Escape cancels") << 3.0 << u"42\x1b"_s << u"42"_s << abgebrochen << 3.0;
    QTest::newRow("fifteen digits at most")
        << 0.0 << u"1234567890123456789"_s << u"123456789012345"_s << offen << 0.0;
}

void WidgetsTest::rechner()
{
    QFETCH(double, start);
    QFETCH(QString, tasten);
    QFETCH(QString, anzeige);
    QFETCH(int, ausgang);
    QFETCH(double, wert);

    Taschenrechner rechner;
    rechner.setValue(start);
    auto* feld = Steuer<QLabel>(&rechner, "Anzeige");
    QVERIFY(feld);
    QString gesehen;
    bool warOffen = false;
    const bool ok = Ausfuehren(
        rechner,
        [&] {
            Tasten(&rechner, tasten);
            gesehen = feld->text();
        },
        &warOffen);

    QCOMPARE(gesehen, anzeige);
    const Ausgang erwartet = Ausgang(ausgang);
    QCOMPARE(warOffen, erwartet == Ausgang::Offen);
    QCOMPARE(ok, erwartet == Ausgang::Bestaetigt);
    QCOMPARE(rechner.value(), wert);
    QVERIFY(!std::signbit(rechner.value()) || rechner.value() != 0.0);
    QCOMPARE(rechner.windowTitle(), u"Rechner"_s);
}

void WidgetsTest::rechnerMaus()
{
    Taschenrechner rechner;
    const auto klick = [&rechner](const char* name) { Klicke(Steuer<QPushButton>(&rechner, name)); };
    bool okDeaktiviert = false;
    const bool ok = Ausfuehren(rechner, [&] {
        klick("Taste1");
        klick("TasteGeteilt");
        klick("Taste0");
        klick("TasteGleich");
        okDeaktiviert = !Steuer<QPushButton>(&rechner, "OK")->isEnabled();
        klick("TasteC");
        klick("Taste7");
        klick("TasteKomma");
        klick("Taste5");
        klick("TasteMal");
        klick("Taste2");
        klick("TasteMinus");
        klick("Taste3");
        klick("TastePlus");
        klick("Taste9");
        klick("TasteRueck");
        klick("Taste4");
        klick("Taste6");
        klick("Taste8");
        klick("TasteRueck");
        klick("TasteRueck");
        klick("OK");
    });
    QVERIFY(okDeaktiviert);
    QVERIFY(ok);
    QCOMPARE(rechner.value(), 16.0);
}

void WidgetsTest::rechnerFuerBildschirmleser()
{
    // The keys are named in words, the digits by themselves; the display is
    // "Anzeige" and tells its number.
    Taschenrechner rechner;
    const std::pair<const char*, QString> namen[] = {
        {"TasteC", u"Löschen"_s},
        {"TasteRueck", u"Rückschritt"_s},
        {"TasteVorzeichen", u"Vorzeichen"_s},
        {"TasteGeteilt", u"geteilt durch"_s},
        {"TasteMal", u"mal"_s},
        {"TasteMinus", u"minus"_s},
        {"TastePlus", u"plus"_s},
        {"TasteKomma", u"Komma"_s},
        {"TasteGleich", u"gleich"_s},
        {"Taste7", u"7"_s},
        {"OK", u"OK"_s},
    };
    for (const auto& [name, text] : namen)
        QCOMPARE(QAccessible::queryAccessibleInterface(Steuer<QPushButton>(&rechner, name))
                     ->text(QAccessible::Name),
                 text);
    QAccessibleInterface* anzeige =
        QAccessible::queryAccessibleInterface(Steuer<QLabel>(&rechner, "Anzeige"));
    QString gelesen;
    QVERIFY(Ausfuehren(rechner, [&] {
        Tasten(&rechner, u"1234"_s);
        gelesen = anzeige->text(QAccessible::Description);
        Klicke(Steuer<QPushButton>(&rechner, "OK"));
    }));
    QCOMPARE(anzeige->text(QAccessible::Name), u"Anzeige"_s);
    QCOMPARE(gelesen, u"1234"_s);
}

void WidgetsTest::rechnerAbbruchBehaeltWert()
{
    Taschenrechner rechner;
    rechner.setValue(500.0);
    QVERIFY(Ausfuehren(rechner, [&] { Tasten(&rechner, u"+25#"_s); }));
    QCOMPARE(rechner.value(), 525.0);
    // The next use starts from the confirmed value, without the old
    // operation; the Abbrechen button leaves the value as it was.
    QString anzeige;
    QVERIFY(!Ausfuehren(rechner, [&] {
        anzeige = Steuer<QLabel>(&rechner, "Anzeige")->text();
        Tasten(&rechner, u"*2="_s);
        Klicke(Steuer<QPushButton>(&rechner, "Abbrechen"));
    }));
    QCOMPARE(anzeige, u"525"_s);
    QCOMPARE(rechner.value(), 525.0);
}

// --- Wertfeld ---------------------------------------------------------------

void WidgetsTest::wertfeldPasstSichAn()
{
    // Texts that grow a character at a time up to well past the designed
    // box, and back: in every step the box is as wide as the design or as
    // the text asks, whichever is more, and its right edge stays. Plain and
    // bold, since a bold text of the same characters is wider.
    QWidget eltern;
    for (const bool fett : {false, true}) {
        auto* feld = new Wertfeld(&eltern);
        feld->setEntwurf(100, 10, 91, feld->fontMetrics().height());
        QFont schrift = feld->font();
        schrift.setBold(fett);
        feld->setFont(schrift);
        QStringList texte;
        QString text;
        for (const QChar c : QStringView(u"9.999.999,99 DM 1.234,56 %WWW")) {
            text += c;
            texte << text;
        }
        for (qsizetype i = texte.size() - 1; i >= 0; --i)
            texte << texte[i];
        texte << QString() << u"0,00 DM"_s;
        for (const QString& t : std::as_const(texte)) {
            feld->setText(t);
            QCOMPARE(feld->width(), std::max(91, feld->sizeHint().width()));
            QCOMPARE(feld->x() + feld->width(), 100 + 91);
        }
        delete feld;
    }
}

void WidgetsTest::wertfeldVorDemEntwurf()
{
    // As a form builds it: placed, given its text, and only then told its
    // designed box. Until then the label stays where it was placed, with a
    // text narrower or wider than the box; from then on the box grows to
    // the left for a wide text and keeps the design's width for a narrow one.
    QWidget eltern;
    for (const QString& text : {u"1 %"_s, u"9.999.999,99 DM"_s}) {
        Wertfeld feld(&eltern);
        const QRect platz(370, 220, 46, 13);
        feld.setGeometry(platz);
        feld.setText(text);
        QCOMPARE(feld.geometry(), platz);
        feld.setEntwurf(platz.x(), platz.y(), platz.width(), platz.height());
        QCOMPARE(feld.width(), std::max(46, feld.sizeHint().width()));
        QCOMPARE(feld.x() + feld.width(), platz.x() + platz.width());
    }
}

void WidgetsTest::platzImFreien_data()
{
    QTest::addColumn<QRect>("rahmen");
    QTest::addColumn<QRect>("erwartet");
    // On a free area of 800 x 560 below a panel of 40 pixels.
    QTest::newRow("fits: stays") << QRect(200, 103, 366, 150) << QRect(200, 103, 366, 150);
    QTest::newRow("beyond the right edge") << QRect(600, 103, 366, 150) << QRect(434, 103, 366, 150);
    QTest::newRow("above the free area") << QRect(10, 0, 100, 100) << QRect(10, 40, 100, 100);
    QTest::newRow("below and right") << QRect(790, 590, 100, 100) << QRect(700, 500, 100, 100);
    QTest::newRow("wider: cut, at the left") << QRect(50, 60, 900, 100) << QRect(0, 60, 800, 100);
    QTest::newRow("larger: the free area") << QRect(-20, -20, 1000, 1000) << QRect(0, 40, 800, 560);
}

void WidgetsTest::platzImFreien()
{
    QFETCH(QRect, rahmen);
    QFETCH(QRect, erwartet);
    QCOMPARE(PlatzImFreien(rahmen, QRect(0, 40, 800, 560)), erwartet);
}

void WidgetsTest::nebenFensterWoPlatzIst()
{
    // Beside the neighbour where the free area has room, else where it
    // covers the least of it, else centred.
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget nachbar;
    nachbar.setGeometry(frei.x() + 10, frei.y() + 10, 300, 200);
    nachbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nachbar));
    QWidget fenster;
    fenster.resize(200, 100);
    NebenFenster(&fenster, &nachbar);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(fenster.frameGeometry().left(), nachbar.frameGeometry().right() + 1);
    QCOMPARE(fenster.frameGeometry().top(), nachbar.frameGeometry().top());

    // The neighbour at the right edge: to its left.
    nachbar.move(frei.right() - nachbar.frameGeometry().width() + 1, frei.y() + 10);
    NebenFenster(&fenster, &nachbar);
    QCOMPARE(fenster.frameGeometry().right(), nachbar.frameGeometry().left() - 1);

    // No side has room: the place that covers the least of the neighbour,
    // here below it at the bottom edge of the free area.
    nachbar.setGeometry(frei.adjusted(50, 50, -50, -50));
    QTest::qWait(0);
    NebenFenster(&fenster, &nachbar);
    QCOMPARE(fenster.frameGeometry().bottom(), frei.bottom());
    QCOMPARE(fenster.frameGeometry().left(), nachbar.frameGeometry().left());

    // The neighbour covering the free area: centred on it.
    nachbar.setGeometry(frei);
    QTest::qWait(0);
    NebenFenster(&fenster, &nachbar);
    QVERIFY(qAbs(fenster.frameGeometry().center().x() - frei.center().x()) <= 1);
    QVERIFY(qAbs(fenster.frameGeometry().center().y() - frei.center().y()) <= 1);
}

// --- The rejection of a field --------------------------------------------

void WidgetsTest::feldAblehnen_data()
{
    QTest::addColumn<int>("weg");
    QTest::newRow("Tab") << 0;
    QTest::newRow("Klick auf einen Knopf") << 1;
    QTest::newRow("Seitenwechsel des Stapels") << 2;
}

// Whichever way the field is left: the message once, the field's page and
// the focus back, the text after the message selected; no other control
// hears of the focus, a button under the leaving click is not clicked.
void WidgetsTest::feldAblehnen()
{
    QFETCH(int, weg);
    QStringList meldungen;
    SetzeMeldungsHaken([&meldungen](QWidget*, const QString& text) { meldungen << text; });
    auto* stapel = new QStackedWidget(m_fenster);
    stapel->setGeometry(0, 40, 200, 40);
    auto* seiteA = new QWidget;
    auto* seiteB = new QWidget;
    stapel->addWidget(seiteA);
    stapel->addWidget(seiteB);
    auto* feld = new QLineEdit(seiteA);
    feld->setObjectName(u"feld"_s);
    feld->setGeometry(10, 5, 80, 22);
    auto* knopf = new QPushButton(u"Knopf"_s, seiteA);
    knopf->setObjectName(u"knopf"_s);
    knopf->setGeometry(100, 5, 80, 22);
    auto* dort = new QLineEdit(seiteB);
    dort->setObjectName(u"dort"_s);
    dort->setGeometry(10, 5, 80, 22);
    m_anderes->setObjectName(u"anderes"_s);
    QSignalSpy geklickt(knopf, &QPushButton::clicked);
    Pruefer pruefer;
    pruefer.feld = feld;
    for (QWidget* w : {static_cast<QWidget*>(feld), static_cast<QWidget*>(knopf), static_cast<QWidget*>(dort),
                       static_cast<QWidget*>(m_anderes)})
        w->installEventFilter(&pruefer);
    m_fenster->show();
    m_fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));

    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(feld, u"schlecht"_s);
    pruefer.gehoert.clear();
    if (weg == 0)
        QTest::keyClick(feld, Qt::Key_Tab);
    else if (weg == 1)
        Klicke(knopf);
    else
        stapel->setCurrentWidget(seiteB);

    QCOMPARE(meldungen, QStringList{u"falsch"_s});
    QCOMPARE(stapel->currentWidget(), seiteA);
    QCOMPARE(QApplication::focusWidget(), feld);
    QCOMPARE(feld->text(), u"danach"_s);
    QCOMPARE(feld->selectedText(), u"danach"_s);
    QVERIFY(!FeldAblehnungLaeuft());
    QTest::qWait(20);
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(QApplication::focusWidget(), feld);
    QCOMPARE(pruefer.gehoert, QStringList());
    QCOMPARE(geklickt.count(), 0);
    SetzeMeldungsHaken({});
}

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
