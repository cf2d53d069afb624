// The group "Vorgaben" driven by keyboard, mouse and focus: layout, entry
// and exit formatting, each field's check with the rejection sequence, the
// emptying of the competing repayment fields, Enter/Escape, payout month and
// year, the two calculator buttons, and the focus behaviour around the
// message box.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "teile/Meldung.h"
#include "teile/SpinEdit.h"
#include "teile/Taschenrechner.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString MeldungBetrag =
    u"Der Darlehensbetrag sollte im Bereich zwischen 1 DM und 9.999.999 DM liegen."_s;
const QString MeldungKurs = u"Der Auszahlungskurs sollte im Bereich zwischen 60 % und 100 % liegen."_s;
const QString MeldungBindung = u"Die Zinsbindung sollte im Bereich zwischen 1 und 15 Jahren liegen."_s;
const QString MeldungZins = u"Der Nominalzinssatz sollte im Bereich zwischen 1 % und 20 % liegen."_s;
const QString MeldungTilgung =
    u"Der angegebene anfängliche Tilgungssatz sollte im Bereich\rzwischen 0,10 % und 30,00 % liegen."_s;
QString MeldungMonat(const QString& zins)
{
    return u"Der monatliche Aufwand sollte mindestens so hoch sein,\r"
           u"wie der monatliche Aufwand für die Darlehenszinsen.\r\r"
           u"Für die angegebenen Daten liegt der monatliche Zinsaufwand\r"
           u"momentan bei "_s +
           zins + u"."_s;
}
QString MeldungJahr(const QString& zins)
{
    return u"Der jährliche Aufwand sollte mindestens so hoch sein,\r"
           u"wie der jährliche Aufwand für die Darlehenszinsen.\r\r"
           u"Für die angegebenen Daten liegt der jährliche Zinsaufwand\r"
           u"momentan bei "_s +
           zins + u"."_s;
}

// A number far too large for a double.
const QString Riesig = QString(400, u'9');

// Counts the focus and mouse events that reach a control.
class Zaehler : public QObject
{
public:
    explicit Zaehler(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    ~Zaehler() override
    {
        if (m_w)
            m_w->removeEventFilter(this);
    }
    int fokus = 0;
    int maus = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            ++fokus;
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel)
            ++maus;
        return false;
    }

private:
    QPointer<QWidget> m_w;
};

} // namespace

class VorgabenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aufbau();
    void verlassen_data();
    void verlassen();
    void leerenDerRatenfelder();
    void ohneBetragKeinZins();
    void betreten_data();
    void betreten();
    void betretenMitDerMaus();
    void enterUndEscape();
    void monatUndJahr();
    void taschenrechner();
    void unbestaetigterWertRechnetNicht_data();
    void unbestaetigterWertRechnetNicht();
    void zulage();
    void meldungsfenster_data();
    void meldungsfenster();
    void fensterwechselIstKeinVerlassen();
    void fokuswechselWaehrendDerMeldung();

private:
    std::unique_ptr<TRechnerForm> m_f;
    std::unique_ptr<TZulageForm> m_zulage;
    QStringList m_meldungen;
    QList<QColor> m_farbeBeiMeldung;

    QLineEdit* feld(const QString& name) const { return m_f->findChild<QLineEdit*>(name); }
    QList<QWidget*> gruppe() const
    {
        return {Steuer<QLineEdit>(m_f, "Edit1"),     Steuer<QLineEdit>(m_f, "Edit9"),
                Steuer<QLineEdit>(m_f, "Edit2"),     Steuer<QLineEdit>(m_f, "Edit3"),
                Steuer<QLineEdit>(m_f, "Edit4"),     Steuer<QLineEdit>(m_f, "Edit5"),
                Steuer<QLineEdit>(m_f, "Edit6"),     Steuer<QComboBox>(m_f, "ComboBox4"),
                Steuer<SpinEdit>(m_f, "RxSpinEdit3")};
    }
    void betreten(QWidget* w) const;
    void tippen(QLineEdit* f, const QString& text) const;
    // The offscreen platform gives the activation back to no window when a
    // modal one closes; a desktop gives it to the main window.
    void zurueck() const
    {
        if (QApplication::activeWindow() != m_f.get()) {
            m_f->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), m_f.get());
        }
    }
    static void merkeBerechnung() { Berechnung.StartJahr = 0; }
    static bool berechnet() { return Berechnung.StartJahr != 0; }
    // Runs `imDialog` on the modal window that the next action opens.
    static void imModalenFenster(const std::function<void(QWidget*)>& imDialog);
    QColor normalfarbe() const { return m_f->palette().color(QPalette::Base); }
};

void VorgabenTest::init()
{
    m_meldungen.clear();
    m_farbeBeiMeldung.clear();
    SetzeMeldungsHaken([this](QWidget* f, const QString& text) {
        m_meldungen << text;
        m_farbeBeiMeldung << f->palette().color(QPalette::Base);
    });
    m_zulage = std::make_unique<TZulageForm>();
    m_f = std::make_unique<TRechnerForm>();
    m_f->setHelferfenster({m_zulage.get()});
    m_f->show();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f.get()));
    Steuer<QLineEdit>(m_f, "Edit1")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
    m_meldungen.clear();
}

void VorgabenTest::cleanup()
{
    SetzeMeldungsHaken({});
    m_f.reset();
    m_zulage.reset();
}

void VorgabenTest::betreten(QWidget* w) const
{
    w->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
}

void VorgabenTest::tippen(QLineEdit* f, const QString& text) const
{
    if (QApplication::focusWidget() == f)
        Steuer<QComboBox>(m_f, "ComboBox4")->setFocus(Qt::OtherFocusReason);
    betreten(f);
    // The whole text is selected on entry: one Backspace clears it.
    QTest::keyClick(f, Qt::Key_Backspace);
    QCOMPARE(f->text(), QString());
    QTest::keyClicks(f, text);
}

void VorgabenTest::imModalenFenster(const std::function<void(QWidget*)>& imDialog)
{
    ModalfensterAnkuendigen();
    QTimer::singleShot(0, qApp, [imDialog] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        imDialog(dialog);
    });
}

void VorgabenTest::aufbau()
{
    struct Ort
    {
        const char* name;
        QRect rect;
    };
    const Ort orte[] = {
        {"Edit1", {110, 17, 106, 21}},       {"Edit9", {155, 37, 61, 21}},
        {"Edit2", {155, 67, 61, 21}},        {"Edit3", {155, 87, 61, 21}},
        {"Edit4", {155, 117, 61, 21}},       {"Edit5", {130, 137, 86, 21}},
        {"Edit6", {130, 157, 86, 21}},       {"RxSpinEdit3", {200, 203, 51, 21}},
        {"SpeedButton3", {215, 17, 19, 21}}, {"SpeedButton4", {234, 17, 19, 21}},
    };
    for (const Ort& o : orte) {
        auto* w = Steuer<QGroupBox>(m_f, "GroupBox1")->findChild<QWidget*>(QString::fromLatin1(o.name));
        QVERIFY2(w, o.name);
        QCOMPARE(w->parentWidget(), Steuer<QGroupBox>(m_f, "GroupBox1"));
        QCOMPARE(w->geometry(), o.rect);
    }
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->pos(), QPoint(95, 203));
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->width(), 106);

    // Captions at their places, each the buddy and so the accessible name
    // of its field.
    struct Beschriftung
    {
        QString text;
        QPoint pos;
        QWidget* feld;
    };
    const Beschriftung beschriftungen[] = {
        {u"Darlehensbetrag"_s, {10, 20}, Steuer<QLineEdit>(m_f, "Edit1")},
        {u"Auszahlungskurs"_s, {10, 40}, Steuer<QLineEdit>(m_f, "Edit9")},
        {u"Zinsbindungsfrist"_s, {10, 70}, Steuer<QLineEdit>(m_f, "Edit2")},
        {u"Nominalzins in %"_s, {10, 90}, Steuer<QLineEdit>(m_f, "Edit3")},
        {u"anf.Tilgung in %"_s, {10, 120}, Steuer<QLineEdit>(m_f, "Edit4")},
        {u"oder monatl. Aufwand"_s, {10, 140}, Steuer<QLineEdit>(m_f, "Edit5")},
        {u"oder jährl.Aufwand"_s, {10, 160}, Steuer<QLineEdit>(m_f, "Edit6")},
        {u"Darlehensauszahlung am"_s, {10, 185}, Steuer<QComboBox>(m_f, "ComboBox4")},
        {u"1."_s, {80, 207}, nullptr},
    };
    const auto labels = Steuer<QGroupBox>(m_f, "GroupBox1")->findChildren<QLabel*>();
    for (const Beschriftung& b : beschriftungen) {
        QLabel* gefunden = nullptr;
        for (QLabel* l : labels)
            if (l->text() == b.text)
                gefunden = l;
        QVERIFY2(gefunden, qPrintable(b.text));
        QCOMPARE(gefunden->pos(), b.pos);
        QVERIFY(gefunden->width() >= gefunden->sizeHint().width());
        QCOMPARE(gefunden->buddy(), b.feld);
        if (b.feld) {
            // A text field is named by its caption; a list box is named by
            // its item and labelled by the caption.
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(b.feld);
            QVERIFY(zugang);
            if (qobject_cast<QLineEdit*>(b.feld))
                QCOMPARE(zugang->text(QAccessible::Name), b.text);
            const auto beschriftet = zugang->relations(QAccessible::Label);
            QVERIFY(std::any_of(beschriftet.cbegin(), beschriftet.cend(),
                                [&](const auto& r) { return r.first->object() == gefunden; }));
        }
    }

    // Three separator lines, 241 pixels from x = 10.
    QList<int> linien;
    for (QFrame* f : Steuer<QGroupBox>(m_f, "GroupBox1")->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (f->frameShape() == QFrame::HLine) {
            QCOMPARE(f->x(), 10);
            QCOMPARE(f->width(), 241);
            linien << f->y();
        }
    std::sort(linien.begin(), linien.end());
    QCOMPARE(linien, (QList<int>{61, 111, 181}));

    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit9")->text(), u"100,00 %"_s);
    for (QLineEdit* e :
         {Steuer<QLineEdit>(m_f, "Edit1"), Steuer<QLineEdit>(m_f, "Edit2"), Steuer<QLineEdit>(m_f, "Edit3"),
          Steuer<QLineEdit>(m_f, "Edit4"), Steuer<QLineEdit>(m_f, "Edit5"), Steuer<QLineEdit>(m_f, "Edit6")})
        QCOMPARE(e->text(), QString());
    QVERIFY(!Steuer<QComboBox>(m_f, "ComboBox4")->isEditable());
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->count(), 12);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->itemText(0), u"Januar"_s);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->itemText(2), u"März"_s);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->itemText(11), u"Dezember"_s);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit3")->minValue(), 1997);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit3")->maxValue(), 2020);

    for (QToolButton* k :
         {Steuer<QToolButton>(m_f, "SpeedButton3"), Steuer<QToolButton>(m_f, "SpeedButton4")}) {
        QCOMPARE(k->focusPolicy(), Qt::NoFocus);
        QCOMPARE(k->iconSize(), QSize(16, 16));
        QVERIFY(!k->icon().isNull());
        QVERIFY(k->text().isEmpty());
        QVERIFY(k->toolTip().isEmpty());
    }
    QVERIFY(Steuer<Taschenrechner>(m_f, "RxCalculator1"));
    QCOMPARE(Steuer<Taschenrechner>(m_f, "RxCalculator1")->objectName(), u"RxCalculator1"_s);
    QCOMPARE(Steuer<Taschenrechner>(m_f, "RxCalculator1")->parentWidget(), m_f.get());

    const QString auszahlung =
        u"Geben Sie hier den Monat und das Jahr an, \r\nin dem das Darlehen ausbezahlt "
        u"wird, \r\nbzw. den Monat und das Jahr in dem Zins- \r\nund "
        u"Tilgungszahlungen beginnen."_s;
    const std::pair<QWidget*, QString> hinweise[] = {
        {Steuer<QLineEdit>(m_f, "Edit1"), u"Geben Sie hier den benötigten Darlehensbetrag ein."_s},
        {Steuer<QToolButton>(m_f, "SpeedButton3"), u"Ein normaler Rechner (Taste F7)."_s},
        {Steuer<QToolButton>(m_f, "SpeedButton4"),
         u"staatl.Eigenheimförderungen-Rechner (F8)\r\n\r\nMit diesem Rechner können Sie die für\r\nIhren "
         u"Fall "
         u"konkret zutreffende Höhe der\r\nstaatlichen Eigenheimförderung errechnen.\r\nDer Betrag wird "
         u"mit der Förderungshöchst-\r\ndauer von 8 Jahren multipliziert. "_s},
        {Steuer<QLineEdit>(m_f, "Edit9"), u"Der Auszahlungskurs (100%-Disagio)"_s},
        {Steuer<QLineEdit>(m_f, "Edit2"), u"Die Zinsbindungsfrist"_s},
        {Steuer<QLineEdit>(m_f, "Edit3"),
         u"Der Nominalzinssatz\r\n\r\nDer Nominalzins sollte in einem\r\nBereich zwischen 1% und 20 % liegen."_s},
        {Steuer<QLineEdit>(m_f, "Edit4"), u"Der anfängliche Tilgungssatz"_s},
        {Steuer<QLineEdit>(m_f, "Edit5"),
         u"Der Betrag, den Sie monatlich\r\nfür Zins und Tilgung bezahlen möchten."_s},
        {Steuer<QLineEdit>(m_f, "Edit6"),
         u"Der Betrag, den Sie jährlich\r\nfür Zins und Tilgung bezahlen möchten."_s},
        {Steuer<QComboBox>(m_f, "ComboBox4"), auszahlung},
        {Steuer<SpinEdit>(m_f, "RxSpinEdit3"), auszahlung},
    };
    for (const auto& [w, text] : hinweise)
        QCOMPARE(w->property("hinweis").toString(), text);

    // Tab walks the group in its order.
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);
    const QList<QWidget*> reihe = gruppe();
    for (qsizetype i = 1; i < reihe.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), reihe[i]);
    }
    QVERIFY(m_meldungen.isEmpty());
}

void VorgabenTest::verlassen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("danach");
    QTest::addColumn<QString>("meldung"); // empty: accepted

    // Loan amount 100.000,00 DM and nominal rate 6,00 % stand in their
    // fields: yearly interest 6.000,00, monthly 500,00.
    const QString monat = MeldungMonat(u"500,00 DM"_s);
    const QString jahr = MeldungJahr(u"6.000,00 DM"_s);
    struct Fall
    {
        const char* titel;
        QString name, getippt, danach, meldung;
    };
    // The rules themselves are the engine's (test_feldpruefung); these rows
    // show that each field is checked by its own rule, and how the window
    // answers an accepted and a rejected value.
    const Fall faelle[] = {
        {"Edit1 plain digits", u"Edit1"_s, u"250000"_s, u"250.000,00 DM"_s, {}},
        {"Edit1 above 9999999", u"Edit1"_s, u"10000000"_s, u"10.000.000,00 DM"_s, MeldungBetrag},
        {"Edit9 59", u"Edit9"_s, u"59"_s, u"59,00 %"_s, MeldungKurs},
        {"Edit2 2,5 to even", u"Edit2"_s, u"2,5"_s, u"2 Jahr(e)"_s, {}},
        {"Edit2 16", u"Edit2"_s, u"16"_s, u"16 Jahr(e)"_s, MeldungBindung},
        {"Edit3 empty", u"Edit3"_s, {}, {}, MeldungZins},
        {"Edit4 1", u"Edit4"_s, u"1"_s, u"1,00 %"_s, {}},
        {"Edit4 0,05", u"Edit4"_s, u"0,05"_s, u"0,05 %"_s, MeldungTilgung},
        {"Edit5 400", u"Edit5"_s, u"400"_s, u"500,01 DM"_s, monat},
        {"Edit5 too large to read", u"Edit5"_s, Riesig, u"500,01 DM"_s, monat},
        {"Edit6 6000", u"Edit6"_s, u"6000"_s, u"6.000,00 DM"_s, {}},
        {"Edit6 5999", u"Edit6"_s, u"5999"_s, u"6.000,01 DM"_s, jahr},
    };
    for (const Fall& f : faelle)
        QTest::newRow(f.titel) << f.name << f.getippt << f.danach << f.meldung;
}

void VorgabenTest::verlassen()
{
    QFETCH(QString, name);
    QFETCH(QString, getippt);
    QFETCH(QString, danach);
    QFETCH(QString, meldung);

    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"100.000,00 DM"_s);
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);
    QLineEdit* f = feld(name);
    QVERIFY(f);
    tippen(f, getippt);
    merkeBerechnung();
    m_meldungen.clear();

    // Enter leaves the field towards the next one of the group.
    const QList<QWidget*> reihe = gruppe();
    QWidget* naechstes = reihe.value(static_cast<int>(reihe.indexOf(f)) + 1);
    QTest::keyClick(f, Qt::Key_Return);

    QCOMPARE(f->text(), danach);
    if (meldung.isEmpty()) {
        QVERIFY(m_meldungen.isEmpty());
        QVERIFY(berechnet());
        QCOMPARE(QApplication::focusWidget(), naechstes);
    } else {
        QCOMPARE(m_meldungen, QStringList{meldung});
        QCOMPARE(m_farbeBeiMeldung.value(0), QColor(255, 0, 0));
        QCOMPARE(f->palette().color(QPalette::Base), normalfarbe());
        QVERIFY(!berechnet());
        QCOMPARE(QApplication::focusWidget(), f);
        QCOMPARE(f->selectedText(), danach);
    }
}

void VorgabenTest::leerenDerRatenfelder()
{
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);

    // A rejected repayment rate still empties both payment fields first.
    Steuer<QLineEdit>(m_f, "Edit5")->setText(u"700,00 DM"_s);
    Steuer<QLineEdit>(m_f, "Edit6")->setText(u"8.400,00 DM"_s);
    tippen(Steuer<QLineEdit>(m_f, "Edit4"), u"0,05"_s);
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit4"), Qt::Key_Return);
    QCOMPARE(m_meldungen, QStringList{MeldungTilgung});
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit5")->text(), QString());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit6")->text(), QString());

    // The rejected text stands selected: typing replaces it, and the rate
    // passes. An accepted yearly payment then empties the other two.
    QTest::keyClicks(Steuer<QLineEdit>(m_f, "Edit4"), u"2"_s);
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit4"), Qt::Key_Return);
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit4")->text(), u"2,00 %"_s);
    tippen(Steuer<QLineEdit>(m_f, "Edit6"), u"9000"_s);
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit6"), Qt::Key_Return);
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit6")->text(), u"9.000,00 DM"_s);
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit4")->text(), QString());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit5")->text(), QString());

    // A monthly payment empties the other two, also when it is rejected.
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"100.000,00 DM"_s);
    Steuer<QLineEdit>(m_f, "Edit4")->setText(u"1,00 %"_s);
    tippen(Steuer<QLineEdit>(m_f, "Edit5"), u"400"_s);
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit5"), Qt::Key_Return);
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit4")->text(), QString());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit6")->text(), QString());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit5")->text(), u"500,01 DM"_s);

    // A value of 0 empties nothing (Enter then enters the monthly payment).
    Steuer<QLineEdit>(m_f, "Edit5")->setText(u"600,00 DM"_s);
    tippen(Steuer<QLineEdit>(m_f, "Edit4"), u"0"_s);
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit4"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit5"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit5")->text(), u"600,00"_s);
}

void VorgabenTest::ohneBetragKeinZins()
{
    // With no loan amount both interests are 0: any payment is accepted.
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);
    for (QLineEdit* f : {Steuer<QLineEdit>(m_f, "Edit5"), Steuer<QLineEdit>(m_f, "Edit6")}) {
        tippen(f, u"0,01"_s);
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(f->text(), u"0,01 DM"_s);
    }
    // Neither with a loan amount but no rate.
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"100.000,00 DM"_s);
    Steuer<QLineEdit>(m_f, "Edit3")->clear();
    tippen(Steuer<QLineEdit>(m_f, "Edit5"), u"1"_s);
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit5"), Qt::Key_Return);
    QVERIFY(m_meldungen.isEmpty());
}

void VorgabenTest::betreten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("danach");
    // How the focus comes: Tab or Enter from the control before, Backtab or
    // Escape from the one after.
    QTest::addColumn<int>("taste");

    const int tab = Qt::Key_Tab, backtab = Qt::Key_Backtab, enter = Qt::Key_Return, escape = Qt::Key_Escape;
    QTest::newRow("Edit1 amount") << u"Edit1"_s << u"250.000,00 DM"_s << u"250000,00"_s << backtab;
    QTest::newRow("Edit1 by Enter") << u"Edit1"_s << u"250.000,00 DM"_s << u"250000,00"_s << enter;
    QTest::newRow("Edit1 by Escape") << u"Edit1"_s << u"250.000,00 DM"_s << u"250000,00"_s << escape;
    QTest::newRow("Edit1 zero") << u"Edit1"_s << u"0,00 DM"_s << QString() << backtab;
    QTest::newRow("Edit5 amount") << u"Edit5"_s << u"500,01 DM"_s << u"500,01"_s << enter;
    QTest::newRow("Edit6 large") << u"Edit6"_s << u"1.234.567,89 DM"_s << u"1234567,89"_s << tab;
    QTest::newRow("Edit3 percent") << u"Edit3"_s << u"6,00 %"_s << u"6,00"_s << enter;
    QTest::newRow("Edit4 percent") << u"Edit4"_s << u"0,10 %"_s << u"0,10"_s << escape;
    QTest::newRow("Edit2 years") << u"Edit2"_s << u"10 Jahr(e)"_s << u"10"_s << tab;
    QTest::newRow("Edit2 below a half") << u"Edit2"_s << u"0,4"_s << QString() << enter;
    QTest::newRow("Edit9 keeps its suffix") << u"Edit9"_s << u"100,00 %"_s << u"100,00 %"_s << tab;
    QTest::newRow("Edit9 by Escape") << u"Edit9"_s << u"95,00 %"_s << u"95,00 %"_s << escape;
}

void VorgabenTest::betreten()
{
    QFETCH(QString, name);
    QFETCH(QString, vorher);
    QFETCH(QString, danach);
    QFETCH(int, taste);

    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);
    QLineEdit* f = feld(name);
    const QList<QWidget*> reihe = gruppe();
    const auto n = reihe.size();
    const auto stelle = reihe.indexOf(f);
    const bool vonHinten = taste == Qt::Key_Escape || taste == Qt::Key_Backtab;
    // Stand on the neighbour, put the text in place, then come in.
    QWidget* von = reihe[(stelle + (vonHinten ? 1 : n - 1)) % n];
    von->setFocus(Qt::OtherFocusReason);
    f->setText(vorher);
    QTest::keyClick(von, static_cast<Qt::Key>(taste));

    QCOMPARE(QApplication::focusWidget(), f);
    QCOMPARE(f->text(), danach);
    QCOMPARE(f->selectedText(), danach);
    QVERIFY(m_meldungen.isEmpty());
}

void VorgabenTest::betretenMitDerMaus()
{
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);

    // Edit9: unchanged, unselected, the caret at the click.
    const QPoint klick(20, Steuer<QLineEdit>(m_f, "Edit9")->height() / 2);
    Klicke(Steuer<QLineEdit>(m_f, "Edit9"), Qt::LeftButton, {}, klick);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit9"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit9")->text(), u"100,00 %"_s);
    QVERIFY(!Steuer<QLineEdit>(m_f, "Edit9")->hasSelectedText());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit9")->cursorPosition(),
             Steuer<QLineEdit>(m_f, "Edit9")->cursorPositionAt(klick));
    QVERIFY(Steuer<QLineEdit>(m_f, "Edit9")->cursorPosition() > 0);

    // The fields with an entry format show the bare number, all selected.
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"250.000,00 DM"_s);
    Klicke(Steuer<QLineEdit>(m_f, "Edit1"), Qt::LeftButton, {},
           QPoint(6, Steuer<QLineEdit>(m_f, "Edit1")->height() / 2));
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"250000,00"_s);
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->selectedText(), u"250000,00"_s);
    // A second click, with the focus already there, just places the caret.
    Klicke(Steuer<QLineEdit>(m_f, "Edit1"), Qt::LeftButton, {},
           QPoint(4, Steuer<QLineEdit>(m_f, "Edit1")->height() / 2));
    QVERIFY(!Steuer<QLineEdit>(m_f, "Edit1")->hasSelectedText());
    QVERIFY(m_meldungen.isEmpty());
}

void VorgabenTest::enterUndEscape()
{
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);
    const QList<QWidget*> reihe = gruppe();
    const auto n = reihe.size();
    const QString jahr = Steuer<SpinEdit>(m_f, "RxSpinEdit3")->text();

    // Enter goes round the group, Escape back the other way; no key leaves
    // a trace in the controls.
    for (qsizetype i = 1; i <= n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), reihe[i % n]);
    }
    for (qsizetype i = n - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), reihe[i]);
    }
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit9")->text(), u"100,00 %"_s);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit3")->text(), jahr);
    QVERIFY(!Steuer<QComboBox>(m_f, "ComboBox4")->view()->isVisible());
    QVERIFY(m_meldungen.isEmpty());

    // Disabled and hidden controls are skipped.
    Steuer<QLineEdit>(m_f, "Edit2")->setEnabled(false);
    Steuer<QLineEdit>(m_f, "Edit4")->hide();
    betreten(Steuer<QLineEdit>(m_f, "Edit9"));
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit9"), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit3"));
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit3"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit5"));
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit5"), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit3"));
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit3"), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit9"));
}

void VorgabenTest::monatUndJahr()
{
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);
    Steuer<QComboBox>(m_f, "ComboBox4")->setCurrentIndex(0);

    // Choosing a month does not calculate; leaving the box does.
    betreten(Steuer<QComboBox>(m_f, "ComboBox4"));
    merkeBerechnung();
    QTest::keyClick(Steuer<QComboBox>(m_f, "ComboBox4"), Qt::Key_Down);
    QTest::keyClick(Steuer<QComboBox>(m_f, "ComboBox4"), Qt::Key_Down);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->currentIndex(), 2);
    QVERIFY(!berechnet());
    QTest::keyClick(Steuer<QComboBox>(m_f, "ComboBox4"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Steuer<SpinEdit>(m_f, "RxSpinEdit3"));
    QVERIFY(berechnet());
    QCOMPARE(Berechnung.StartMonat, 2);

    // A typed year out of bounds is brought into them when the field is left.
    struct Fall
    {
        QString getippt;
        QString danach;
        int jahr;
    };
    for (const Fall& fall : {Fall{u"2050"_s, u"2020"_s, 2020}, Fall{u"1900"_s, u"1997"_s, 1997},
                             Fall{u"2005"_s, u"2005"_s, 2005}, Fall{u"-"_s, u"-"_s, 1997}}) {
        betreten(Steuer<SpinEdit>(m_f, "RxSpinEdit3"));
        QTest::keyClicks(Steuer<SpinEdit>(m_f, "RxSpinEdit3"), fall.getippt);
        merkeBerechnung();
        QVERIFY(!berechnet());
        QTest::keyClick(Steuer<SpinEdit>(m_f, "RxSpinEdit3"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
        QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit3")->text(), fall.danach);
        QCOMPARE(int{Berechnung.StartJahr}, fall.jahr);
    }
}

void VorgabenTest::taschenrechner()
{
    Taschenrechner* rechner = Steuer<Taschenrechner>(m_f, "RxCalculator1");
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);
    // The field being edited keeps the focus and is not left.
    tippen(Steuer<QLineEdit>(m_f, "Edit3"), u"7"_s);

    // Empty amount, cancelled: nothing changes, the calculation still runs.
    merkeBerechnung();
    imModalenFenster([](QWidget* d) {
        QVERIFY(qobject_cast<Taschenrechner*>(d));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton3"));
    zurueck();
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), QString());
    QVERIFY(berechnet());
    QCOMPARE(rechner->value(), 0.0);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit3"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit3")->text(), u"7"_s);

    // The amount is the start value; the confirmed result is written back.
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"1.234,00 DM"_s);
    imModalenFenster([](QWidget* d) {
        QTest::keyClicks(d, u"*2="_s);
        QTest::keyClick(d, Qt::Key_Return);
    });
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton3"));
    zurueck();
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"2.468,00 DM"_s);
    QCOMPARE(rechner->value(), 2468.0);

    // With no amount the calculator starts from the value it kept; a
    // cancelled use keeps it too.
    Steuer<QLineEdit>(m_f, "Edit1")->clear();
    imModalenFenster([](QWidget* d) {
        QTest::keyClicks(d, u"+1"_s);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton3"));
    zurueck();
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), QString());
    QCOMPARE(rechner->value(), 2468.0);

    // A negative result keeps its sign in the field; the calculation reads
    // the amount without it.
    imModalenFenster([](QWidget* d) {
        QTest::keyClicks(d, u"-2500="_s);
        QTest::keyClick(d, Qt::Key_Return);
    });
    merkeBerechnung();
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton3"));
    zurueck();
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"-32,00 DM"_s);
    QVERIFY(berechnet());
    QCOMPARE(Berechnung.Darlehensbetrag, 32.0);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit3"));
    QVERIFY(m_meldungen.isEmpty());
}

void VorgabenTest::unbestaetigterWertRechnetNicht_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::newRow("pocket calculator") << u"SpeedButton3"_s;
    QTest::newRow("subsidy calculator") << u"SpeedButton4"_s;
}

void VorgabenTest::unbestaetigterWertRechnetNicht()
{
    // A nominal rate of 25744 typed and not confirmed: the calculator buttons
    // take no focus, so the field is not left and its check does not run.
    // The calculation they start must not use the rate.
    QFETCH(QString, knopf);
    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"100.000,00 DM"_s);
    Steuer<QLineEdit>(m_f, "Edit2")->setText(u"10 Jahr(e)"_s);
    Steuer<QLineEdit>(m_f, "Edit3")->setText(u"6,00 %"_s);
    Steuer<QLineEdit>(m_f, "Edit4")->setText(u"1,00 %"_s);
    m_f->Button2Click();
    const QString restschuld = Steuer<Wertfeld>(m_f, "Label32")->text();
    QVERIFY(!restschuld.isEmpty());
    tippen(Steuer<QLineEdit>(m_f, "Edit3"), u"25744"_s);

    merkeBerechnung();
    imModalenFenster([](QWidget* d) { QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection); });
    Klicke(m_f->findChild<QToolButton*>(knopf));
    zurueck();
    QVERIFY(berechnet());
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit3"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit3")->text(), u"25744"_s);
    QVERIFY(m_meldungen.isEmpty());
    // Nothing computed: the rows are reset and the summary keeps the figures
    // of the previous calculation instead of a debt of 10^248 DM.
    QCOMPARE(Berechnung.Zinsbindung, uint8_t{0});
    QCOMPARE(Berechnung.Nominalzins, 0.0);
    QCOMPARE(Berechnung.Monate[0].Endbestand, 0.0);
    QCOMPARE(Steuer<Wertfeld>(m_f, "Label32")->text(), restschuld);

    // Leaving the field now rejects the rate, as before.
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit3"), Qt::Key_Return);
    QCOMPARE(m_meldungen, QStringList{MeldungZins});
}

void VorgabenTest::zulage()
{
    const auto neubauOhneKinder = [](QWidget* d) {
        auto* z = qobject_cast<TZulageForm*>(d);
        QVERIFY(z);
        Steuer<QComboBox>(z, "ComboBox2")->setCurrentIndex(0);
        Steuer<SpinEdit>(z, "RxSpinEdit1")->setValue(0);
        Steuer<QCheckBox>(z, "CheckBox1")->setChecked(false);
        Steuer<QCheckBox>(z, "CheckBox2")->setChecked(false);
        z->ZulageBerechnen();
        QCOMPARE(z->Foerderung, 5000.0);
        Klicke(Steuer<QPushButton>(z, "BitBtn1"));
    };

    Steuer<QLineEdit>(m_f, "Edit1")->setText(u"200.000,00 DM"_s);
    merkeBerechnung();
    imModalenFenster(neubauOhneKinder);
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton4"));
    zurueck();
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"240.000,00 DM"_s);
    QVERIFY(berechnet());
    QCOMPARE(Berechnung.Darlehensbetrag, 240000.0);

    Steuer<QLineEdit>(m_f, "Edit1")->clear();
    imModalenFenster(neubauOhneKinder);
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton4"));
    zurueck();
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"40.000,00 DM"_s);

    // Cancelled: the amount stays, the calculation runs.
    merkeBerechnung();
    imModalenFenster([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton4"));
    zurueck();
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"40.000,00 DM"_s);
    QVERIFY(berechnet());

    // A window built without the dialog only calculates.
    m_f->setHelferfenster({});
    merkeBerechnung();
    Klicke(Steuer<QToolButton>(m_f, "SpeedButton4"));
    zurueck();
    QVERIFY(berechnet());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"40.000,00 DM"_s);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
}

void VorgabenTest::meldungsfenster_data()
{
    QTest::addColumn<QString>("wie");
    QTest::newRow("Tab") << u"Tab"_s;
    QTest::newRow("Enter") << u"Enter"_s;
    QTest::newRow("click into Edit9") << u"Edit9"_s;
    QTest::newRow("click on the month box") << u"ComboBox4"_s;
    QTest::newRow("click on the year's up arrow") << u"RxSpinEdit3"_s;
}

// The real message box: shown once, with one OK button and the text broken
// at each "\r"; the field red while it is open; afterwards the focus is back
// in the field and the control that was to get it has seen nothing.
void VorgabenTest::meldungsfenster()
{
    QFETCH(QString, wie);
    SetzeMeldungsHaken({});
    Steuer<SpinEdit>(m_f, "RxSpinEdit3")->setValue(2000);
    const int jahr = Steuer<SpinEdit>(m_f, "RxSpinEdit3")->value();
    tippen(Steuer<QLineEdit>(m_f, "Edit4"), u"0,05"_s);

    const ErwartetesModalfenster meldung;
    int boxen = 0;
    QString text;
    int knoepfe = 0;
    QColor farbe;
    QTimer wache;
    wache.setInterval(10);
    connect(&wache, &QTimer::timeout, &wache, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++boxen;
        text = box->text();
        knoepfe = static_cast<int>(box->buttons().size());
        farbe = Steuer<QLineEdit>(m_f, "Edit4")->palette().color(QPalette::Base);
        if (QTest::qWaitForWindowExposed(box))
            Klicke(box->button(QMessageBox::Ok));
    });
    wache.start();

    QWidget* ziel = wie == u"Edit9"_s         ? static_cast<QWidget*>(Steuer<QLineEdit>(m_f, "Edit9"))
                    : wie == u"ComboBox4"_s   ? static_cast<QWidget*>(Steuer<QComboBox>(m_f, "ComboBox4"))
                    : wie == u"RxSpinEdit3"_s ? static_cast<QWidget*>(Steuer<SpinEdit>(m_f, "RxSpinEdit3"))
                                              : static_cast<QWidget*>(Steuer<QLineEdit>(m_f, "Edit5"));
    Zaehler zaehler(ziel);
    merkeBerechnung();
    if (wie == u"Tab"_s)
        QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit4"), Qt::Key_Tab);
    else if (wie == u"Enter"_s)
        QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit4"), Qt::Key_Return);
    else if (wie == u"RxSpinEdit3"_s)
        Klicke(ziel, Qt::LeftButton, {}, QPoint(ziel->width() - 4, 4));
    else
        Klicke(ziel, Qt::LeftButton, {}, QPoint(8, ziel->height() / 2));
    QTest::qWait(30);
    // The focus is back in the field (of the window, which a desktop then
    // activates again).
    QCOMPARE(m_f->focusWidget(), Steuer<QLineEdit>(m_f, "Edit4"));
    zurueck();

    QCOMPARE(boxen, 1);
    QCOMPARE(
        text,
        u"Der angegebene anfängliche Tilgungssatz sollte im Bereich\nzwischen 0,10 % und 30,00 % liegen."_s);
    QCOMPARE(knoepfe, 1);
    QCOMPARE(farbe, QColor(255, 0, 0));
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit4"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit4")->palette().color(QPalette::Base), normalfarbe());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit4")->text(), u"0,05 %"_s);
    QVERIFY(!berechnet());
    QCOMPARE(zaehler.fokus, 0);
    QCOMPARE(zaehler.maus, 0);
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit9")->text(), u"100,00 %"_s);
    QVERIFY(!Steuer<QComboBox>(m_f, "ComboBox4")->view()->isVisible());
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit3")->value(), jahr);

    // The next try shows the message again, once; a good value then passes.
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit4"), Qt::Key_Tab);
    QTest::qWait(30);
    QCOMPARE(boxen, 2);
    zurueck();
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit4"));
    QTest::keyClicks(Steuer<QLineEdit>(m_f, "Edit4"), u"1"_s);
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit4"), Qt::Key_Return);
    QTest::qWait(30);
    QCOMPARE(boxen, 2);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit5"));
    QVERIFY(berechnet());
}

void VorgabenTest::fensterwechselIstKeinVerlassen()
{
    // Another window taking the activation is no leaving of the field, and
    // coming back is no entering.
    tippen(Steuer<QLineEdit>(m_f, "Edit1"), u"10000000"_s);
    merkeBerechnung();
    QWidget anderes;
    anderes.resize(100, 100);
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    QVERIFY(m_meldungen.isEmpty());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"10000000"_s);
    anderes.hide();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f.get()));
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"10000000"_s);
    QVERIFY(m_meldungen.isEmpty());
    QVERIFY(!berechnet());

    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit1"), Qt::Key_Tab);
    QCOMPARE(m_meldungen, QStringList{MeldungBetrag});
}

void VorgabenTest::fokuswechselWaehrendDerMeldung()
{
    // Whatever moves the focus while the message is up starts no second
    // check and no entry processing; the field gets the focus back.
    SetzeMeldungsHaken([this](QWidget*, const QString& text) {
        m_meldungen << text;
        Steuer<QLineEdit>(m_f, "Edit6")->setFocus(Qt::TabFocusReason);
        Steuer<QLineEdit>(m_f, "Edit9")->setFocus(Qt::MouseFocusReason);
    });
    Steuer<QLineEdit>(m_f, "Edit6")->setText(u"9.000,00 DM"_s);
    tippen(Steuer<QLineEdit>(m_f, "Edit1"), u"10000000"_s);
    merkeBerechnung();
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit1"), Qt::Key_Return);
    QCOMPARE(m_meldungen, QStringList{MeldungBetrag});
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit6")->text(), u"9.000,00 DM"_s);
    QVERIFY(!berechnet());
}

QTEST_MAIN(VorgabenTest)
#include "tst_vorgaben.moc"
