// The main window as a user sees and works it: figures shown whole in the
// value labels and fields, the sign of a typed amount, the month selector's
// arrow keys, the balance chart at the payoff, the hint over the month
// marker, the names a screen reader speaks, and the check boxes of the
// subsidy dialog.
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "teile/Bausteine.h"
#include "teile/CurrencyEdit.h"
#include "teile/SpinEdit.h"
#include "ui/Programmstart.h"
#include "ui/Saldodiagramm.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

using namespace Qt::StringLiterals;

namespace {

// The designed boxes of the value labels: summary and month detail panel.
struct Entwurf
{
    const char* name;
    QRect box;
};

const Entwurf Wertboxen[] = {
    {"Label34", {170, 25, 81, 13}}, {"Label20", {170, 40, 81, 13}},  {"Label32", {135, 75, 116, 13}},
    {"Label33", {170, 95, 81, 13}}, {"Label24", {170, 110, 81, 13}}, {"Label76", {325, 5, 91, 0}},
    {"Label79", {245, 25, 101, 0}}, {"Label77", {260, 45, 86, 0}},   {"Label78", {260, 65, 86, 0}},
    {"Label81", {255, 80, 91, 0}},  {"Label39", {255, 100, 91, 0}},  {"Label80", {280, 125, 136, 0}},
    {"Label69", {260, 170, 96, 0}}, {"Label72", {370, 170, 46, 0}},  {"Label67", {260, 185, 96, 0}},
    {"Label70", {370, 185, 46, 0}}, {"Label68", {260, 200, 96, 0}},  {"Label71", {370, 200, 46, 0}},
    {"Label66", {260, 220, 96, 0}}, {"Label22", {370, 220, 46, 0}},
};

// The leftmost and rightmost pixel columns of an image that hold a pixel
// darker than `grenze` (text; with a higher bound also the light grey outline
// of a check box), -1 when there is none.
std::pair<int, int> DunkleSpalten(const QImage& bild, int grenze = 110)
{
    int links = -1;
    int rechts = -1;
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (qGray(bild.pixel(x, y)) < grenze) {
                if (links < 0)
                    links = x;
                rechts = x;
                break;
            }
    return {links, rechts};
}

} // namespace

class AnsichtTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void wertanzeigenZeigenAllesGanz();
    void wertanzeigeWaechstNachLinks();
    void feldZeigtNachDemVerlassenDenAnfang();
    void getipptesMinusBleibt();
    void monatsauswahlPfeiltasten();
    void diagrammZeigtDieAbloesung();
    void hinweisImMonatsrahmen();
    void zugangsnamen();
    void zugangWerteMitIhrenBeschriftungen();
    void zugangAuswahllistenLesbar();
    void zugangDrehfelderMeldenIhrenWert();
    void zugangMonatsauswahlZeigtDenMonat();
    void zulageKaestchenBeschriftungLinks();

private:
    Programmfenster m_programm;
    TRechnerForm* f = nullptr;
    Saldodiagramm* saldo() const { return qobject_cast<Saldodiagramm*>(Steuer<QChartView>(f, "Chart1")); }

    void rechne(const QString& betrag, const QString& jahre, const QString& zins, const QString& tilgung);
    QString memo() const { return Steuer<QPlainTextEdit>(f, "Memo6")->toPlainText(); }
};

void AnsichtTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    f = m_programm.RechnerForm.get();
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));
}

void AnsichtTest::init()
{
    MarkenLoeschen();
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet3"));
    rechne(u"100000"_s, u"10"_s, u"6"_s, u"1"_s);
    Steuer<QSlider>(f, "TB1")->setValue(0);
    f->TB1Change();
}

void AnsichtTest::rechne(const QString& betrag, const QString& jahre, const QString& zins,
                         const QString& tilgung)
{
    Steuer<QLineEdit>(f, "Edit1")->setText(betrag);
    Steuer<QLineEdit>(f, "Edit2")->setText(jahre);
    Steuer<QLineEdit>(f, "Edit3")->setText(zins);
    Steuer<QLineEdit>(f, "Edit4")->setText(tilgung);
    Steuer<QLineEdit>(f, "Edit5")->clear();
    Steuer<QLineEdit>(f, "Edit6")->clear();
    f->Button2Click();
}

void AnsichtTest::wertanzeigenZeigenAllesGanz()
{
    // The largest loan at the highest rate: sums of eight digits before the
    // decimals in the summary, seven in the month detail.
    rechne(u"9999999"_s, u"10"_s, u"20"_s, u"1"_s);
    QVERIFY(Steuer<Wertfeld>(f, "Label33")->text().size() >= u"11.268.677,46 DM"_s.size());
    Steuer<QSlider>(f, "TB1")->setValue(Berechnung.LetzterMonat);
    f->TB1Change();
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet2"));
    QCoreApplication::processEvents();

    for (const Entwurf& e : Wertboxen) {
        auto* label = f->findChild<QLabel*>(QString::fromLatin1(e.name));
        QVERIFY2(label, e.name);
        const QRect box = label->geometry();
        // The whole text in the box, the right edge and the row as designed,
        // and never narrower than designed.
        QVERIFY2(label->sizeHint().width() <= box.width(),
                 qPrintable(label->objectName() + u' ' + label->text()));
        QCOMPARE(box.x() + box.width(), e.box.x() + e.box.width());
        QCOMPARE(box.y(), e.box.y());
        QVERIFY(box.width() >= e.box.width());
    }

    // Every label of the window, captions and legend included: its whole
    // text inside its own box, and the box inside its container; a value
    // grown to the left never runs into the caption or month of its row.
    for (QLabel* label : f->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(f) || label->text().isEmpty())
            continue;
        const QString wer = label->objectName() + u" \""_s + label->text() + u'"';
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(wer));
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(wer));
        if (!qobject_cast<Wertfeld*>(label))
            continue;
        QRect eigener = label->geometry();
        eigener.setLeft(eigener.right() + 1 - label->sizeHint().width());
        for (QLabel* nachbar : label->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (nachbar == label || nachbar->text().isEmpty() || qobject_cast<Wertfeld*>(nachbar))
                continue;
            QRect text = nachbar->geometry();
            text.setWidth(nachbar->sizeHint().width());
            QVERIFY2(!eigener.intersects(text), qPrintable(wer + u" / "_s + nachbar->objectName()));
        }
    }
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet3"));
}

void AnsichtTest::wertanzeigeWaechstNachLinks()
{
    // The figure of the report: a total interest above ten million.
    const QString gross = u"11.268.677,46 DM"_s;
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet2"));
    QCoreApplication::processEvents();
    for (Wertfeld* label : {Steuer<Wertfeld>(f, "Label33"), Steuer<Wertfeld>(f, "Label77")}) {
        const QRect entwurf = label->geometry();
        label->setText(gross);
        QVERIFY(label->sizeHint().width() > entwurf.width());
        QCOMPARE(label->width(), label->sizeHint().width());
        QCOMPARE(label->geometry().right(), entwurf.right());
        QCOMPARE(label->geometry().top(), entwurf.top());
        QCOMPARE(label->height(), entwurf.height());
        // On the screen: the first digit stands inside the box.
        const QImage bild = label->grab().toImage();
        QVERIFY(DunkleSpalten(bild).first > 0);
        // A short text: the designed box again.
        label->setText(u"1,00 DM"_s);
        QCOMPARE(label->geometry(), entwurf);
        // Set through the plain label: fitted when it is painted.
        static_cast<QLabel*>(label)->setText(gross);
        label->repaint();
        QCOMPARE(label->geometry().right(), entwurf.right());
        QCOMPARE(label->width(), label->sizeHint().width());
    }
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet3"));
    f->Button2Click();
}

void AnsichtTest::feldZeigtNachDemVerlassenDenAnfang()
{
    // A yearly payment wider than its field: after the exit format the
    // field shows the leading digits, not the end of its text.
    Steuer<QLineEdit>(f, "Edit6")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Steuer<QLineEdit>(f, "Edit6"), u"2500000"_s);
    QCOMPARE(Steuer<QLineEdit>(f, "Edit6")->cursorPosition(), 7);
    QTest::keyClick(Steuer<QLineEdit>(f, "Edit6"), Qt::Key_Return);
    QCOMPARE(Steuer<QLineEdit>(f, "Edit6")->text(), u"2.500.000,00 DM"_s);
    QVERIFY(!Steuer<QLineEdit>(f, "Edit6")->hasFocus());
    QCOMPARE(Steuer<QLineEdit>(f, "Edit6")->cursorPosition(), 0);
    // Painted as a field that was never scrolled, its text set afresh.
    QLineEdit frisch(Steuer<QLineEdit>(f, "Edit6")->parentWidget());
    frisch.setFont(Steuer<QLineEdit>(f, "Edit6")->font());
    frisch.setGeometry(Steuer<QLineEdit>(f, "Edit6")->geometry());
    frisch.setText(Steuer<QLineEdit>(f, "Edit6")->text());
    frisch.setCursorPosition(0);
    frisch.show();
    QCOMPARE(Steuer<QLineEdit>(f, "Edit6")->grab().toImage(), frisch.grab().toImage());
    Steuer<QComboBox>(f, "ComboBox4")->setFocus(Qt::OtherFocusReason);

    // The amount field of the special repayments alike.
    Steuer<CurrencyEdit>(f, "CurrencyEdit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Steuer<CurrencyEdit>(f, "CurrencyEdit1"), u"9999999"_s);
    Steuer<QPushButton>(f, "Button4")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->text(), u"9.999.999,00 DM"_s);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->cursorPosition(), 0);
    Steuer<CurrencyEdit>(f, "CurrencyEdit1")->setValue(0.0);
    rechne(u"100000"_s, u"10"_s, u"6"_s, u"1"_s);
}

void AnsichtTest::getipptesMinusBleibt()
{
    // Typed like the pocket calculator writes it: the amount stays negative
    // and, being 0 or less, inserts nothing.
    Steuer<QSlider>(f, "TB1")->setValue(5);
    f->TB1Change();
    Steuer<CurrencyEdit>(f, "CurrencyEdit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Steuer<CurrencyEdit>(f, "CurrencyEdit1"), u"-500"_s);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->value(), -500.0);
    Steuer<QPushButton>(f, "Button4")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->text(), u"-500,00 DM"_s);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->value(), -500.0);
    Klicke(Steuer<QPushButton>(f, "Button4"));
    QVERIFY(!Berechnung.Monate[5].Sondertilgung);
    QCOMPARE(Berechnung.Monate[5].Sonderbetrag, 0.0);

    // Entering and leaving the field again keeps the sign.
    Steuer<CurrencyEdit>(f, "CurrencyEdit1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->text(), u"-500,00"_s);
    Steuer<QPushButton>(f, "Button4")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Steuer<CurrencyEdit>(f, "CurrencyEdit1")->value(), -500.0);

    // A positive amount still inserts.
    Steuer<CurrencyEdit>(f, "CurrencyEdit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Steuer<CurrencyEdit>(f, "CurrencyEdit1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Steuer<CurrencyEdit>(f, "CurrencyEdit1"), u"500"_s);
    Steuer<QPushButton>(f, "Button4")->setFocus(Qt::TabFocusReason);
    Klicke(Steuer<QPushButton>(f, "Button4"));
    QVERIFY(Berechnung.Monate[5].Sondertilgung);
    QCOMPARE(Berechnung.Monate[5].Sonderbetrag, 500.0);
    Steuer<CurrencyEdit>(f, "CurrencyEdit1")->setValue(0.0);
}

void AnsichtTest::monatsauswahlPfeiltasten()
{
    // The strip reads from top to bottom: Down and Right go to the later
    // month, Up and Left to the earlier; each shows the month at once.
    Steuer<QSlider>(f, "TB1")->setFocus(Qt::TabFocusReason);
    Steuer<QSlider>(f, "TB1")->setValue(5);
    f->TB1Change();
    const struct
    {
        Qt::Key taste;
        int monat;
    } schritte[] = {{Qt::Key_Down, 6},      {Qt::Key_Right, 7},  {Qt::Key_Up, 6},    {Qt::Key_Left, 5},
                    {Qt::Key_PageDown, 17}, {Qt::Key_PageUp, 5}, {Qt::Key_End, 119}, {Qt::Key_Home, 0}};
    for (const auto& schritt : schritte) {
        QTest::keyClick(Steuer<QSlider>(f, "TB1"), schritt.taste);
        QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), schritt.monat);
        const TMonatszeile& zeile = Berechnung.Monate[schritt.monat];
        QCOMPARE(Steuer<QLabel>(f, "Label73")->text(),
                 QString::fromUtf8(MonatsName(static_cast<uint8_t>(zeile.Monat))) + u' ' +
                     QString::number(zeile.Jahr));
    }
    // At the ends the keys stop.
    QTest::keyClick(Steuer<QSlider>(f, "TB1"), Qt::Key_Left);
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 0);
}

void AnsichtTest::diagrammZeigtDieAbloesung()
{
    // Paid off within the term by a special repayment of the whole balance:
    // the balance drops from about 95.000 DM to 0 in month 50.
    Berechnung.Monate[50].Sondertilgung = true;
    Berechnung.Monate[50].Sonderbetrag = 1000000.0;
    f->Button2Click();
    const int letzter = Berechnung.LetzterMonat;
    QCOMPARE(letzter, 50);

    QCOMPARE(Berechnung.Monate[letzter].Endbestand, 0.0);

    // Every month holds its value for one step, the last one too.
    QCOMPARE(saldo()->punkte().size(), letzter + 1);
    QCOMPARE(saldo()->punkte().last(), 0.0);
    QCOMPARE(saldo()->achseUnten()->max(), double(letzter + 1));

    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet2"));
    QCoreApplication::processEvents();
    // On the screen: the month before the payoff is filled down to the axis,
    // the payoff month is empty.
    QChart* diagramm = saldo()->chart();
    const QImage bild = saldo()->grab().toImage();
    const auto farbe = [&](double x) {
        const QPointF punkt = diagramm->mapToPosition(QPointF(x, 0.0), saldo()->serie());
        const QPoint p = saldo()->mapFromScene(diagramm->mapToScene(punkt)) + QPoint(0, -3);
        return QColor(bild.pixel(p));
    };
    QCOMPARE(farbe(letzter - 0.5), QColor(0, 128, 64));
    QVERIFY(farbe(letzter + 0.5) != QColor(0, 128, 64));

    // The axis names its zero.
    QStringList gezeigt;
    for (QGraphicsItem* teil : saldo()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(teil); text && text->isVisible())
            gezeigt << text->toPlainText();
    QVERIFY2(gezeigt.contains(u"0 DM"_s), qPrintable(gezeigt.join(u'|')));
    QVERIFY2(gezeigt.contains(u"100.000 DM"_s), qPrintable(gezeigt.join(u'|')));
    Steuer<QTabWidget>(f, "PageControl1")->setCurrentWidget(Steuer<QWidget>(f, "TabSheet3"));
}

void AnsichtTest::hinweisImMonatsrahmen()
{
    const QString hinweisStreifen = Steuer<BalkenStreifen>(f, "Paintbox1")->property("hinweis").toString();
    QVERIFY(!hinweisStreifen.isEmpty());
    Steuer<QSlider>(f, "TB1")->setValue(30);
    f->TB1Change();
    const QRect rahmen = Steuer<QFrame>(f, "Indi")->geometry();

    // On the strip outside the marker: the strip's text.
    QTest::mouseMove(Steuer<QFrame>(f, "Panel4"), QPoint(rahmen.center().x(), rahmen.bottom() + 40));
    QTRY_COMPARE(memo(), QString(hinweisStreifen).remove(u'\r'));
    // Inside the marker: its own text, else its container's; the marker and
    // its panel have none.
    QVERIFY(Steuer<QFrame>(f, "Indi")->property("hinweis").toString().isEmpty());
    QVERIFY(Steuer<QFrame>(f, "Panel4")->property("hinweis").toString().isEmpty());
    QTest::mouseMove(Steuer<QFrame>(f, "Panel4"), rahmen.center());
    QTRY_COMPARE(memo(), QString());
    QTest::mouseMove(Steuer<QFrame>(f, "Panel4"), QPoint(rahmen.center().x(), rahmen.top() - 30));
    QTRY_COMPARE(memo(), QString(hinweisStreifen).remove(u'\r'));
    // A click in the marker still reaches the strip (and changes nothing).
    Klicke(Steuer<BalkenStreifen>(f, "Paintbox1"), Qt::LeftButton, {},
           Steuer<BalkenStreifen>(f, "Paintbox1")->mapFrom(Steuer<QFrame>(f, "Panel4"), rahmen.center()));
    QCOMPARE(Steuer<QSlider>(f, "TB1")->value(), 30);
}

void AnsichtTest::zugangsnamen()
{
    // The containers' captions, which are no name of a control inside.
    QStringList behaelter;
    for (QGroupBox* gruppe : f->findChildren<QGroupBox*>())
        behaelter << gruppe->title();

    // Every control a user operates: all that take the focus (a composite
    // field counts as one), and the buttons and the strip worked by mouse.
    QList<QWidget*> controls;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->isWindow() || !w->isVisibleTo(w->window()))
            continue;
        QWidget* feld = w;
        if (auto* aussen = qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            feld = aussen;
        else if (auto* box = qobject_cast<QComboBox*>(w->parentWidget()))
            feld = box;
        else if (auto* reiter = qobject_cast<QTabWidget*>(w->parentWidget()); reiter && w == reiter->tabBar())
            feld = reiter;
        if (w->focusProxy() && w->focusProxy() != w)
            continue;
        if (!controls.contains(feld))
            controls << feld;
    }
    for (QWidget* w : {static_cast<QWidget*>(Steuer<QToolButton>(f, "SpeedButton1")),
                       static_cast<QWidget*>(Steuer<QToolButton>(f, "SpeedButton2")),
                       static_cast<QWidget*>(Steuer<QToolButton>(f, "SpeedButton3")),
                       static_cast<QWidget*>(Steuer<QToolButton>(f, "SpeedButton4")),
                       static_cast<QWidget*>(Steuer<BalkenStreifen>(f, "Paintbox1")),
                       static_cast<QWidget*>(Steuer<QSlider>(f, "TB1"))})
        if (!controls.contains(w))
            controls << w;
    QVERIFY(controls.size() > 30);

    QStringList fehler;
    for (QWidget* w : controls) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        const QString name = zugang ? zugang->text(QAccessible::Name) : QString();
        bool gut = !name.trimmed().isEmpty() && !behaelter.contains(name);
        if (auto* box = qobject_cast<QComboBox*>(w))
            gut = gut && name != box->currentText();
        if (!gut)
            fehler << w->objectName() + u'(' + QString::fromLatin1(w->metaObject()->className()) + u")=\""_s +
                          name + u'"';
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u", "_s)));

    // The names the design asks for, none of them shown on the screen.
    const struct
    {
        QWidget* control;
        QString name;
    } erwartet[] = {{Steuer<QToolButton>(f, "SpeedButton3"), u"Taschenrechner"_s},
                    {Steuer<QToolButton>(f, "SpeedButton4"), u"Zulagenrechner"_s},
                    {Steuer<QToolButton>(f, "SpeedButton1"), u"Taschenrechner"_s},
                    {Steuer<QToolButton>(f, "SpeedButton2"), u"Zulagenrechner"_s},
                    {Steuer<SpinEdit>(f, "RxSpinEdit3"), u"Auszahlungsjahr"_s},
                    {Steuer<QComboBox>(f, "ComboBox4"), u"Auszahlungsmonat"_s},
                    {Steuer<QSlider>(f, "TB1"), u"Monatsauswahl"_s},
                    {Steuer<BalkenStreifen>(f, "Paintbox1"), u"Zahlungsstreifen"_s},
                    {Steuer<QLineEdit>(f, "Edit1"), u"Darlehensbetrag"_s}};
    for (const auto& e : erwartet)
        QCOMPARE(QAccessible::queryAccessibleInterface(e.control)->text(QAccessible::Name), e.name);
    // A drop-down list still tells its chosen item, as its value.
    QAccessibleInterface* monat = QAccessible::queryAccessibleInterface(Steuer<QComboBox>(f, "ComboBox4"));
    QCOMPARE(monat->role(), QAccessible::ComboBox);
    QCOMPARE(monat->text(QAccessible::Value), Steuer<QComboBox>(f, "ComboBox4")->currentText());
    QCOMPARE(monat->childCount(), 1);
    QVERIFY(Steuer<QToolButton>(f, "SpeedButton3")->text().isEmpty());
    QVERIFY(Steuer<QCheckBox>(f, "CheckBox1")->text().isEmpty());
}

void AnsichtTest::zugangAuswahllistenLesbar()
{
    // The chosen item of each drop-down list is read as its text and as the
    // one selected item of its list, after a key press as at the start;
    // a list with nothing chosen offers no text and no selected item.
    for (const char* name : {"ComboBox4", "ComboBox2", "ComboBox3"}) {
        auto* liste = Steuer<QComboBox>(f, name);
        const int vorher = liste->currentIndex();
        liste->setCurrentIndex(-1);
        QCOMPARE(AuswahlAlsText(liste), QString());
        QCOMPARE(AusgewaehlteEintraege(liste), QStringList());
        liste->setCurrentIndex(4);
        QCOMPARE(AuswahlAlsText(liste), u"Mai"_s);
        QCOMPARE(AusgewaehlteEintraege(liste), QStringList{u"Mai"_s});
        liste->setEnabled(true);
        liste->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(liste->currentText(), u"Juni"_s);
        QCOMPARE(AuswahlAlsText(liste), u"Juni"_s);
        QCOMPARE(AusgewaehlteEintraege(liste), QStringList{u"Juni"_s});
        liste->setCurrentIndex(vorher);
    }
}

void AnsichtTest::zugangWerteMitIhrenBeschriftungen()
{
    auto* gruppe = Steuer<QGroupBox>(f, "GroupBox2");
    const struct
    {
        const char* wert;
        QStringList beschriftungen;
    } paare[] = {{"Label34", {u"Label28"_s}},
                 {"Label20", {u"Label12"_s}},
                 {"Label32", {u"Label30"_s, u"Label27"_s}},
                 {"Label33", {u"Label31"_s}},
                 {"Label24", {u"Label16"_s}}};

    // Without a result the values are empty and say nothing: not the
    // group's title.
    rechne(QString(), QString(), QString(), QString());
    for (const auto& paar : paare) {
        QAccessibleInterface* wert = QAccessible::queryAccessibleInterface(Steuer<QLabel>(f, paar.wert));
        QVERIFY2(wert->text(QAccessible::Name).isEmpty(), paar.wert);
    }

    rechne(u"100000"_s, u"10"_s, u"6"_s, u"1"_s);
    QAccessibleInterface* zugangGruppe = QAccessible::queryAccessibleInterface(gruppe);
    QStringList reihe;
    for (int i = 0; i < zugangGruppe->childCount(); ++i)
        if (QObject* kind = zugangGruppe->child(i)->object();
            kind && kind->objectName().startsWith(u"Label"_s))
            reihe << kind->objectName();
    for (const auto& paar : paare) {
        auto* label = Steuer<QLabel>(f, paar.wert);
        QVERIFY(!label->text().isEmpty());
        QAccessibleInterface* wert = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(wert->text(QAccessible::Name), label->text());
        // A reader meets the captions right before their value ...
        const qsizetype stelle = reihe.indexOf(QString::fromLatin1(paar.wert));
        QVERIFY2(stelle >= paar.beschriftungen.size(), qPrintable(reihe.join(u' ')));
        QCOMPARE(reihe.mid(stelle - paar.beschriftungen.size(), paar.beschriftungen.size()),
                 paar.beschriftungen);
        // ... and the value tells them as its labels (with its group).
        QStringList beschriftet;
        for (const auto& [andere, art] : wert->relations(QAccessible::Label))
            if (andere->object() != gruppe)
                beschriftet << andere->object()->objectName();
        beschriftet.sort();
        QStringList erwartet = paar.beschriftungen;
        erwartet.sort();
        QCOMPARE(beschriftet, erwartet);
        QStringList texte;
        for (const QString& name : paar.beschriftungen)
            texte << Steuer<QLabel>(f, name.toLatin1().constData())->text();
        QCOMPARE(wert->text(QAccessible::Description), texte.join(u' '));
    }
}

void AnsichtTest::zugangDrehfelderMeldenIhrenWert()
{
    for (SpinEdit* feld : f->findChildren<SpinEdit*>()) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
        QAccessibleValueInterface* wert = zugang->valueInterface();
        QVERIFY2(wert, qPrintable(feld->objectName()));
        QCOMPARE(wert->currentValue().toInt(), feld->value());
        QCOMPARE(wert->minimumValue().toInt(), feld->untereGrenze());
        QCOMPARE(wert->maximumValue().toInt(), feld->obereGrenze());
    }
    // The year of the payout, whose text is this year.
    auto* jahr = Steuer<SpinEdit>(f, "RxSpinEdit3");
    QAccessibleValueInterface* wert = QAccessible::queryAccessibleInterface(jahr)->valueInterface();
    QCOMPARE(wert->currentValue().toInt(), jahr->text().toInt());
    QVERIFY(wert->currentValue().toInt() >= 1990);
    QCOMPARE(wert->minimumValue().toInt(), jahr->minValue());
    QCOMPARE(wert->maximumValue().toInt(), jahr->maxValue());
    // A reader sets it as a user would, within the bounds.
    const int vorher = jahr->value();
    wert->setCurrentValue(jahr->minValue() + 1);
    QCOMPARE(jahr->value(), jahr->minValue() + 1);
    QCOMPARE(jahr->text(), QString::number(jahr->minValue() + 1));
    wert->setCurrentValue(vorher);
    QCOMPARE(jahr->value(), vorher);
    // An unlimited field (maximum equal to its minimum) has no bounds.
    SpinEdit offen;
    offen.setMinValue(1);
    offen.setMaxValue(1);
    offen.setValue(3);
    QAccessibleValueInterface* offenWert = QAccessible::queryAccessibleInterface(&offen)->valueInterface();
    QCOMPARE(offenWert->currentValue().toInt(), 3);
    QVERIFY(offenWert->minimumValue().toInt() <= 1);
    QVERIFY(offenWert->maximumValue().toInt() >= 3);
}

void AnsichtTest::zugangMonatsauswahlZeigtDenMonat()
{
    rechne(u"100000"_s, u"10"_s, u"6"_s, u"1"_s);
    auto* tb1 = Steuer<QSlider>(f, "TB1");
    auto* monat = Steuer<QLabel>(f, "Label73");
    tb1->setValue(0);
    f->TB1Change();
    const QString erster = monat->text();
    QAccessibleValueInterface* wert = QAccessible::queryAccessibleInterface(tb1)->valueInterface();
    QVERIFY(wert);
    QCOMPARE(wert->maximumValue().toInt(), 119);
    // Moved by a screen reader, the selector shows its month, as by key or mouse.
    wert->setCurrentValue(40);
    QCOMPARE(tb1->value(), 40);
    QCOMPARE(wert->currentValue().toInt(), 40);
    const TMonatszeile& zeile = Berechnung.Monate[40];
    QCOMPARE(monat->text(), QString::fromUtf8(MonatsName(static_cast<uint8_t>(zeile.Monat))) + u' ' +
                                QString::number(zeile.Jahr));
    QVERIFY(monat->text() != erster);
    QCOMPARE(Steuer<QLabel>(f, "Label76")->text(), QString::fromUtf8(FormatWaehrung(zeile.Anfangsbestand)));
    // Beyond the schedule it stops at its last month.
    wert->setCurrentValue(500);
    QCOMPARE(tb1->value(), 119);
    QCOMPARE(Steuer<QLabel>(f, "Label80")->text(),
             QString::fromUtf8(FormatWaehrung(Berechnung.Monate[119].Endbestand)));
}

void AnsichtTest::zulageKaestchenBeschriftungLinks()
{
    TZulageForm* zulage = m_programm.ZulageForm.get();
    zulage->show();
    QVERIFY(QTest::qWaitForWindowExposed(zulage));
    // A new build: both boxes can be ticked.
    auto* objektart = Steuer<QComboBox>(zulage, "ComboBox2");
    auto* heizung = Steuer<QCheckBox>(zulage, "CheckBox1");
    auto* waermeschutz = Steuer<QCheckBox>(zulage, "CheckBox2");
    objektart->setCurrentIndex(0);
    QWidget* oben = heizung->parentWidget();
    QLabel* objekt = nullptr;
    for (QLabel* label : oben->findChildren<QLabel*>())
        if (label->text() == u"Objekt"_s)
            objekt = label;
    QVERIFY(objekt);
    const int objektLinks = objekt->x() + DunkleSpalten(objekt->grab().toImage()).first;

    for (QCheckBox* kaestchen : {heizung, waermeschutz}) {
        QCOMPARE(kaestchen->geometry(), QRect(10, kaestchen == heizung ? 49 : 69, 152, 17));
        kaestchen->setChecked(false);
        const QImage bild = kaestchen->grab().toImage();
        const int links = DunkleSpalten(bild).first;
        const int rechts = DunkleSpalten(bild, 220).second;
        // The caption begins where "Objekt" and "Kinder" begin ...
        QVERIFY2(qAbs(kaestchen->x() + links - objektLinks) <= 1,
                 qPrintable(kaestchen->text() + u": "_s + QString::number(kaestchen->x() + links) + u" / "_s +
                            QString::number(objektLinks)));
        // ... and the box ends at the right end of the control.
        QVERIFY2(rechts >= kaestchen->width() - 3, qPrintable(QString::number(rechts)));
        // A click on the caption ticks the box, as one on the box does.
        Klicke(kaestchen, Qt::LeftButton, {}, QPoint(links + 3, kaestchen->height() / 2));
        QVERIFY(kaestchen->isChecked());
        Klicke(kaestchen, Qt::LeftButton, {}, QPoint(kaestchen->width() - 6, kaestchen->height() / 2));
        QVERIFY(!kaestchen->isChecked());
    }
    objektart->setCurrentIndex(-1);
    zulage->hide();
}

QTEST_MAIN(AnsichtTest)
#include "tst_ansicht.moc"
