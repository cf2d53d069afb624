// The program start and the frame of the main window: the state right after
// the start, the window's size and height rule, its regions, the menu with
// its shortcuts, the disclaimer strip and the notes panel that follows the
// mouse.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "engine/Restschuldmodul2.h"
#include "report/TarvilDrucken.h"
#include "report/Tarvilpreview.h"
#include "teile/SpinEdit.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString HinweisEdit1 = u"Geben Sie hier den benötigten Darlehensbetrag ein."_s;
// As the memo shows it: one line feed for each CR LF of the hint text.
const QString HinweisSpeedButton4 = u"staatl.Eigenheimförderungen-Rechner (F8)\n\n"
                                    u"Mit diesem Rechner können Sie die für\n"
                                    u"Ihren Fall konkret zutreffende Höhe der\n"
                                    u"staatlichen Eigenheimförderung errechnen.\n"
                                    u"Der Betrag wird mit der Förderungshöchst-\n"
                                    u"dauer von 8 Jahren multipliziert. "_s;
const QString HinweisAuszahlung = u"Geben Sie hier den Monat und das Jahr an, \n"
                                  u"in dem das Darlehen ausbezahlt wird, \n"
                                  u"bzw. den Monat und das Jahr in dem Zins- \n"
                                  u"und Tilgungszahlungen beginnen."_s;

// Swallows the resize events of one widget, so that only its paint event
// can react to a new size.
class OhneResize : public QObject
{
public:
    explicit OhneResize(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    ~OhneResize() override { m_w->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Resize; }

private:
    QWidget* m_w;
};

} // namespace

class RahmenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void startzustand();
    void fenster();
    void bereiche_data();
    void bereiche();
    void beschriftungenPassen();
    void memos();
    void menue();
    void druckenVerlaesstDasFeldNicht();
    void beendenSchliesst();
    void hoehe();
    void hinweisFolgtDerMaus();
    void hinweisUeberDemDialog();
    void hinweisBeiOffenemMenue();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;

    QString memo() const { return Steuer<QPlainTextEdit>(m_f, "Memo6")->toPlainText(); }
    QLabel* beschriftungVon(QWidget* feld) const
    {
        for (QLabel* label : m_f->findChildren<QLabel*>())
            if (label->buddy() == feld)
                return label;
        return nullptr;
    }
};

void RahmenTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    QVERIFY(m_f);
    QVERIFY(m_programm.ZulageForm);
    // Created hidden; the caller shows the main window.
    QVERIFY(!m_f->isVisible());
    QVERIFY(!m_programm.ZulageForm->isVisible());
    m_f->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

void RahmenTest::startzustand()
{
    // The first calculation ran on empty inputs: no term, the 72 empty
    // months, an empty summary.
    QCOMPARE(Berechnung.Zinsbindung, uint8_t{0});
    QCOMPARE(Berechnung.LetzterMonat, uint16_t{71});
    for (QLabel* label : {Steuer<Wertfeld>(m_f, "Label34"), Steuer<Wertfeld>(m_f, "Label20"),
                          Steuer<Wertfeld>(m_f, "Label32"), Steuer<Wertfeld>(m_f, "Label33"),
                          Steuer<Wertfeld>(m_f, "Label24")})
        QCOMPARE(label->text(), QString());
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit9")->text(), u"100,00 %"_s);
    QCOMPARE(Berechnung.Auszahlungskurs, 100.0);

    // No mouse has moved yet: the notes memo is empty.
    QCOMPARE(memo(), QString());

    // Today's month in both month boxes, this year brought into 1997..2020
    // in both year fields.
    const QDate heute = QDate::currentDate();
    const int jahr = std::clamp(heute.year(), 1997, 2020);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox4")->currentIndex(), heute.month() - 1);
    QCOMPARE(Steuer<QComboBox>(m_f, "ComboBox2")->currentIndex(), heute.month() - 1);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit3")->value(), jahr);
    QCOMPARE(Steuer<SpinEdit>(m_f, "RxSpinEdit1")->value(), jahr);
    QCOMPARE(int{Berechnung.StartJahr}, jahr);
    QCOMPARE(int{Berechnung.StartMonat}, heute.month() - 1);

    // The scale of the bar strip was taken from the track bar.
    QCOMPARE(m_f->balkenskala().oben, Steuer<QSlider>(m_f, "TB1")->y() + 11);

    // The focus is in the loan amount field.
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
}

void RahmenTest::fenster()
{
    QCOMPARE(m_f->objectName(), u"RechnerForm"_s);
    QCOMPARE(m_f->windowTitle(), u"Zinsolt"_s);
    QCOMPARE(QGuiApplication::applicationDisplayName(), u"Zinsolt 3.0"_s);
    QCOMPARE(QApplication::style()->name().toLower(), u"fusion"_s);
    QCOMPARE(QApplication::font().pixelSize(), 11);
    // The font is really there (a fallback would be wider and clip captions).
    QCOMPARE(QFontInfo(m_f->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(QFontInfo(Steuer<QLineEdit>(m_f, "Edit1")->font()).pixelSize(), 11);

    // The subsidy dialog was made after the main window and handed to it.
    QCOMPARE(m_programm.ZulageForm->objectName(), u"ZulageForm"_s);
    QCOMPARE(m_f->zulageForm(), m_programm.ZulageForm.get());

    // Fixed size, a minimise button but no maximise button.
    const Qt::WindowFlags flags = m_f->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_f->minimumSize(), m_f->maximumSize());

    // The client area is 790 x 533 right below the menu bar.
    QWidget* client = m_f->centralWidget();
    QCOMPARE(client->geometry(), QRect(0, Steuer<QMenuBar>(m_f, "MainMenu1")->height(), 790, 533));
    QCOMPARE(m_f->size(), QSize(790, Steuer<QMenuBar>(m_f, "MainMenu1")->height() + 533));

    // Centred on the screen.
    const QPoint mitte = m_f->screen()->availableGeometry().center();
    QVERIFY(std::abs(m_f->frameGeometry().center().x() - mitte.x()) <= 1);
    QVERIFY(std::abs(m_f->frameGeometry().center().y() - mitte.y()) <= 1);
}

void RahmenTest::bereiche_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("eltern"); // empty: the client area
    QTest::addColumn<QRect>("ort");

    QTest::newRow("Panel17") << u"Panel17"_s << QString() << QRect(0, 497, 790, 36);
    QTest::newRow("Memo7") << u"Memo7"_s << u"Panel17"_s << QRect(4, 4, 782, 28);
    QTest::newRow("Panel12") << u"Panel12"_s << QString() << QRect(0, 0, 261, 497);
    QTest::newRow("GroupBox1") << u"GroupBox1"_s << u"Panel12"_s << QRect(0, 0, 261, 231);
    QTest::newRow("Panel14") << u"Panel14"_s << u"Panel12"_s << QRect(0, 231, 261, 10);
    QTest::newRow("GroupBox2") << u"GroupBox2"_s << u"Panel12"_s << QRect(0, 241, 261, 129);
    QTest::newRow("GroupBox5") << u"GroupBox5"_s << u"Panel12"_s << QRect(0, 370, 261, 127);
    QTest::newRow("GroupBox4") << u"GroupBox4"_s << QString() << QRect(261, 0, 529, 497);
    QTest::newRow("Panel6") << u"Panel6"_s << u"GroupBox4"_s << QRect(2, 15, 525, 480);
    QTest::newRow("Panel8") << u"Panel8"_s << u"Panel6"_s << QRect(2, 2, 33, 415);
    QTest::newRow("Panel4") << u"Panel4"_s << u"Panel6"_s << QRect(35, 2, 53, 415);
    QTest::newRow("PageControl1") << u"PageControl1"_s << u"Panel6"_s << QRect(88, 2, 435, 415);
    QTest::newRow("Panel7") << u"Panel7"_s << u"Panel6"_s << QRect(2, 417, 521, 61);
    QTest::newRow("Panel9") << u"Panel9"_s << u"Panel7"_s << QRect(0, 0, 33, 61);
    QTest::newRow("Panel5") << u"Panel5"_s << u"Panel7"_s << QRect(33, 0, 178, 61);
    QTest::newRow("Panel16") << u"Panel16"_s << u"Panel7"_s << QRect(211, 0, 310, 61);
}

void RahmenTest::bereiche()
{
    QFETCH(QString, name);
    QFETCH(QString, eltern);
    QFETCH(QRect, ort);
    auto* w = m_f->findChild<QWidget*>(name);
    QVERIFY(w);
    QWidget* erwartet = eltern.isEmpty() ? m_f->centralWidget() : m_f->findChild<QWidget*>(eltern);
    QCOMPARE(w->parentWidget(), erwartet);
    QCOMPARE(w->geometry(), ort);
}

void RahmenTest::beschriftungenPassen()
{
    const QList<std::pair<QGroupBox*, QString>> gruppen = {
        {Steuer<QGroupBox>(m_f, "GroupBox1"), u"Vorgaben"_s},
        {Steuer<QGroupBox>(m_f, "GroupBox2"), u"Kurzübersicht der Berechnungsergebnisse"_s},
        {Steuer<QGroupBox>(m_f, "GroupBox5"), u"Hinweise "_s},
        {Steuer<QGroupBox>(m_f, "GroupBox4"), u"Zahlungsströme / detailierte Berechnungsergebnisse "_s},
    };
    for (const auto& [gruppe, titel] : gruppen) {
        QCOMPARE(gruppe->title(), titel);
        // The caption with the frame's indent on both sides.
        QVERIFY2(gruppe->fontMetrics().horizontalAdvance(titel) + 20 <= gruppe->width(), qPrintable(titel));
    }

    // The designed tabs in one row, the special repayments first and shown;
    // the outlook's tab after them.
    QCOMPARE(Steuer<QTabWidget>(m_f, "PageControl1")->count(), 3);
    QCOMPARE(Steuer<QTabWidget>(m_f, "PageControl1")->widget(0), Steuer<QWidget>(m_f, "TabSheet3"));
    QCOMPARE(Steuer<QTabWidget>(m_f, "PageControl1")->tabText(0), u"Sondertilgung / Tilgungsaussetzung"_s);
    QCOMPARE(Steuer<QTabWidget>(m_f, "PageControl1")->widget(1), Steuer<QWidget>(m_f, "TabSheet2"));
    QCOMPARE(Steuer<QTabWidget>(m_f, "PageControl1")->tabText(1), u"Darlehensverlauf"_s);
    QCOMPARE(Steuer<QTabWidget>(m_f, "PageControl1")->currentWidget(), Steuer<QWidget>(m_f, "TabSheet3"));
    const QTabBar* reiter = Steuer<QTabWidget>(m_f, "PageControl1")->tabBar();
    QVERIFY(reiter->tabRect(2).right() < Steuer<QTabWidget>(m_f, "PageControl1")->width());

    // Colours of the two coloured panels.
    QCOMPARE(Steuer<QFrame>(m_f, "Panel17")->palette().color(QPalette::Window), QColor(128, 0, 0));
    QVERIFY(Steuer<QFrame>(m_f, "Panel17")->autoFillBackground());
    QCOMPARE(Steuer<QFrame>(m_f, "Panel16")->palette().color(QPalette::Window), QColor(192, 192, 192));
}

void RahmenTest::memos()
{
    // The disclaimer: two centred lines, both visible without scrolling.
    QTextEdit* memo7 = Steuer<QTextEdit>(m_f, "Memo7");
    QCOMPARE(memo7->toPlainText(),
             u"Bitte beachten Sie : Aus rechtlichen Gründen möchten wir Sie darauf hinweisen, \n"
             u"daß für die Richtigkeit der genannten Zahlen sowie die Korrektheit der Berechnung "
             u"keinerlei Gewähr übernommen werden kann."_s);
    for (QTextBlock b = memo7->document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(memo7->document()->size().height() <= memo7->viewport()->height());
    QVERIFY(!memo7->isReadOnly());
    QCOMPARE(memo7->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo7->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo7->palette().color(QPalette::Base), m_f->palette().color(QPalette::Button));

    // The notes memo fills its two panels.
    QPlainTextEdit* memo6 = Steuer<QPlainTextEdit>(m_f, "Memo6");
    QCOMPARE(memo6->parentWidget(), Steuer<QFrame>(m_f, "Panel18"));
    QCOMPARE(memo6->geometry(), Steuer<QFrame>(m_f, "Panel18")->contentsRect());
    QCOMPARE(Steuer<QFrame>(m_f, "Panel18")->parentWidget(), Steuer<QFrame>(m_f, "Panel15"));
    QCOMPARE(Steuer<QFrame>(m_f, "Panel15")->parentWidget(), Steuer<QGroupBox>(m_f, "GroupBox5"));
    QVERIFY(!memo6->isReadOnly());
    QCOMPARE(memo6->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo6->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo6->palette().color(QPalette::Base), m_f->palette().color(QPalette::Button));
}

void RahmenTest::menue()
{
    struct Eintrag
    {
        QMenu* menue;
        QString menueName, menueText;
        QAction* aktion;
        QString aktionName, aktionText;
        QKeySequence taste;
    };
    const Eintrag eintraege[] = {
        {Steuer<QMenu>(m_f, "Datei1"), u"Datei1"_s, u"&Datei"_s, Steuer<QAction>(m_f, "Beenden1"),
         u"Beenden1"_s, u"&Beenden"_s, QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {Steuer<QMenu>(m_f, "Drucken1"), u"Drucken1"_s, u"Dru&cken"_s,
         Steuer<QAction>(m_f, "Berechnungdrucken1"), u"Berechnungdrucken1"_s, u"&Berechnung drucken"_s,
         QKeySequence(Qt::Key_F2)},
        {Steuer<QMenu>(m_f, "Info1"), u"Info1"_s, u"&Info"_s, Steuer<QAction>(m_f, "ber1"), u"ber1"_s,
         u"&Über"_s, QKeySequence()},
    };
    QCOMPARE(Steuer<QMenuBar>(m_f, "MainMenu1")->objectName(), u"MainMenu1"_s);
    const QList<QAction*> leiste = Steuer<QMenuBar>(m_f, "MainMenu1")->actions();
    QCOMPARE(leiste.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Eintrag& e = eintraege[i];
        QCOMPARE(leiste[i], e.menue->menuAction());
        QCOMPARE(e.menue->objectName(), e.menueName);
        QCOMPARE(e.menue->title(), e.menueText);
        // The designed command is each menu's last; "Datei" has the file
        // commands and a separator before it (tests/ui/tst_datei.cpp).
        QCOMPARE(e.menue->actions().constLast(), e.aktion);
        QCOMPARE(e.menue->actions().size(), i == 0 ? 5 : 1);
        QCOMPARE(e.aktion->objectName(), e.aktionName);
        QCOMPARE(e.aktion->text(), e.aktionText);
        QCOMPARE(e.aktion->shortcut(), e.taste);
        QVERIFY(e.aktion->isEnabled());
    }

    // F2 reaches the print command from the window.
    QSignalSpy drucken(Steuer<QAction>(m_f, "Berechnungdrucken1"), &QAction::triggered);
    QTest::keyClick(m_f, Qt::Key_F2);
    QCOMPARE(drucken.size(), 1);
}

void RahmenTest::druckenVerlaesstDasFeldNicht()
{
    // F2 while a typed amount has not been left yet: the field keeps the
    // focus and its text, nothing is calculated.
    Steuer<QLineEdit>(m_f, "Edit1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
    QTest::keyClicks(Steuer<QLineEdit>(m_f, "Edit1"), u"250000"_s);
    QSignalSpy drucken(Steuer<QAction>(m_f, "Berechnungdrucken1"), &QAction::triggered);
    QTest::keyClick(Steuer<QLineEdit>(m_f, "Edit1"), Qt::Key_F2);
    QCOMPARE(drucken.size(), 1);
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"250000"_s);
    QCOMPARE(Berechnung.Darlehensbetrag, 0.0);
    // The report shows the last calculation, without the typed amount.
    QCOMPARE(m_programm.DF->element(u"QRLabel15"_s).text, u"keine"_s);
    QVERIFY(m_programm.VorSchauForm->isVisible());
    m_programm.VorSchauForm->close();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(m_f, "Edit1"));
    QCOMPARE(Steuer<QLineEdit>(m_f, "Edit1")->text(), u"250000"_s);
    Steuer<QLineEdit>(m_f, "Edit1")->clear();
}

void RahmenTest::beendenSchliesst()
{
    // A window of its own: Ctrl+F4 closes it.
    auto zweites = std::make_unique<TRechnerForm>();
    zweites->show();
    zweites->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(zweites.get()));
    QTest::keyClick(zweites.get(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(!zweites->isVisible());
    zweites.reset();

    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QVERIFY(m_f->isVisible());
}

void RahmenTest::hoehe()
{
    const int gebaut = m_f->height();
    const int rahmen = m_f->frameGeometry().height() - m_f->height();
    QVERIFY(gebaut + rahmen <= 580);
    const auto freigeben = [this] { m_f->setMaximumHeight(QWIDGETSIZE_MAX); };

    // Grown beyond 580 outside: back to the built height, fixed again.
    freigeben();
    m_f->resize(790, 700);
    QTRY_COMPARE(m_f->height(), gebaut);
    QCOMPARE(m_f->maximumHeight(), gebaut);

    // Up to 580 outside is left alone.
    freigeben();
    const int erlaubt = 580 - rahmen;
    m_f->resize(790, erlaubt);
    QTRY_COMPARE(m_f->height(), erlaubt);
    QTest::qWait(50);
    QCOMPARE(m_f->height(), erlaubt);

    // The paint of the window keeps the rule as well.
    {
        const OhneResize ohne(m_f);
        m_f->resize(790, 700);
        QTRY_COMPARE(m_f->geometry().height(), 700);
        m_f->repaint();
        QTRY_COMPARE(m_f->height(), gebaut);
    }
    m_f->setFixedSize(790, gebaut);
    QTRY_COMPARE(m_f->height(), gebaut);
}

void RahmenTest::hinweisFolgtDerMaus()
{
    QLabel* beschriftung = beschriftungVon(Steuer<QLineEdit>(m_f, "Edit1"));
    QVERIFY(beschriftung);
    QCOMPARE(beschriftung->text(), u"Darlehensbetrag"_s);

    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"));
    QTRY_COMPARE(memo(), HinweisEdit1);
    // The label and its group box have no text.
    QTest::mouseMove(beschriftung);
    QTRY_COMPARE(memo(), QString());
    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"));
    QTRY_COMPARE(memo(), HinweisEdit1);

    // A hint with line breaks; the memo holds no carriage return.
    QTest::mouseMove(Steuer<QToolButton>(m_f, "SpeedButton4"));
    QTRY_COMPARE(memo(), HinweisSpeedButton4);

    // Over the spin field's own text field the spin field's text counts.
    QWidget* innen =
        Steuer<SpinEdit>(m_f, "RxSpinEdit3")->childAt(Steuer<SpinEdit>(m_f, "RxSpinEdit3")->rect().center());
    QVERIFY(innen && innen != Steuer<SpinEdit>(m_f, "RxSpinEdit3"));
    QTest::mouseMove(Steuer<SpinEdit>(m_f, "RxSpinEdit3"));
    QTRY_COMPARE(memo(), HinweisAuszahlung);

    // Typed into the memo stays until the text changes.
    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"), QPoint(5, 5));
    QTRY_COMPARE(memo(), HinweisEdit1);
    Steuer<QPlainTextEdit>(m_f, "Memo6")->setPlainText(u"eigener Text"_s);
    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"), QPoint(30, 10));
    QTest::qWait(20);
    QCOMPARE(memo(), u"eigener Text"_s);
    QTest::mouseMove(Steuer<QGroupBox>(m_f, "GroupBox2"));
    QTRY_COMPARE(memo(), QString());

    // Out of the window: empty.
    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"));
    QTRY_COMPARE(memo(), HinweisEdit1);
    QTest::mouseMove(m_f, QPoint(m_f->width() + 40, m_f->height() + 40));
    QTRY_COMPARE(memo(), QString());
}

void RahmenTest::hinweisUeberDemDialog()
{
    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"));
    QTRY_COMPARE(memo(), HinweisEdit1);

    // The subsidy dialog, open as the program opens it: modal.
    TZulageForm* zulage = m_programm.ZulageForm.get();
    const ErwartetesModalfenster zulagedialog;
    QString ueberDialog = u"unverändert"_s;
    QTimer::singleShot(0, zulage, [&] {
        // Beside the main window, so that the pointer is over the dialog alone.
        zulage->move(m_f->frameGeometry().right() + 40, m_f->y());
        if (QTest::qWaitForWindowExposed(zulage)) {
            QTest::mouseMove(Steuer<QPushButton>(zulage, "BitBtn2"));
            QTest::qWait(20);
            ueberDialog = memo();
        }
        zulage->reject();
    });
    QVERIFY(!zulage->Ausfuehren());
    QCOMPARE(ueberDialog, QString());

    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"));
    QTRY_COMPARE(memo(), HinweisEdit1);
}

void RahmenTest::hinweisBeiOffenemMenue()
{
    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"));
    QTRY_COMPARE(memo(), HinweisEdit1);

    // A menu opens while the pointer rests on the field: empty while it is
    // open, the field's text again once it has closed.
    Steuer<QMenu>(m_f, "Datei1")->popup(m_f->mapToGlobal(QPoint(400, 300)));
    QTRY_COMPARE(memo(), QString());
    QTest::mouseMove(Steuer<QLineEdit>(m_f, "Edit1"), QPoint(10, 10));
    QTest::qWait(20);
    QCOMPARE(memo(), QString());
    Steuer<QMenu>(m_f, "Datei1")->hide();
    QTRY_COMPARE(memo(), HinweisEdit1);
}

QTEST_MAIN(RahmenTest)
#include "tst_rahmen.moc"
