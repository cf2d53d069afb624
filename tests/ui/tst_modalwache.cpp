// The watch every window test carries: a modal box or dialog the test did
// not expect fails the running test at once, naming its text, and is closed,
// so that the test goes on; one the test expects waits for its answer.
// Each unexpected window here is an expected failure of its test function
// (QEXPECT_FAIL); without the watch the box would wait for an answer until
// the test's time ran out.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Far below the test's time limit: the watch closed the window, no answer did.
constexpr qint64 HoechstensMs = 5000;

} // namespace

class ModalwacheTest : public QObject
{
    Q_OBJECT

private slots:
    void unerwarteteMeldungScheitertSofort();
    void unerwarteterDialogScheitertSofort();
    void erwarteteMeldungWartetAufDieAntwort();
    void angekuendigtIstNurDasNaechste();
    void ankuendigungEndetMitIhremTest_vorbereiten();
    void ankuendigungEndetMitIhremTest();
    void meldungDesProgrammsScheitertSofort();
};

void ModalwacheTest::unerwarteteMeldungScheitertSofort()
{
    QElapsedTimer uhr;
    uhr.start();
    QEXPECT_FAIL("", "the watch fails the test for the box it did not expect", Continue);
    QMessageBox::warning(nullptr, u"Zinsolt"_s, u"Niemand erwartet diese Meldung."_s);
    QVERIFY(uhr.elapsed() < HoechstensMs);
    QCOMPARE(LetztesUnerwartetesModalfenster(), u"QMessageBox \"Niemand erwartet diese Meldung.\""_s);
    QVERIFY(!QApplication::activeModalWidget());
}

void ModalwacheTest::unerwarteterDialogScheitertSofort()
{
    QDialog dialog;
    dialog.setWindowTitle(u"Ein Dialog"_s);
    QElapsedTimer uhr;
    uhr.start();
    QEXPECT_FAIL("", "the watch fails the test for the dialog it did not expect", Continue);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(uhr.elapsed() < HoechstensMs);
    QCOMPARE(LetztesUnerwartetesModalfenster(), u"QDialog \"Ein Dialog\""_s);
}

void ModalwacheTest::erwarteteMeldungWartetAufDieAntwort()
{
    const QString vorher = LetztesUnerwartetesModalfenster();
    QMessageBox box(QMessageBox::Question, u"Zinsolt"_s, u"Erwartet"_s, QMessageBox::Yes | QMessageBox::No);
    bool nochOffen = false;
    {
        const ErwartetesModalfenster erwartet;
        // Answered a while later: the watch has left it open until then.
        QTimer::singleShot(100, &box, [&] {
            nochOffen = box.isVisible();
            Klicke(box.button(QMessageBox::Yes));
        });
        QCOMPARE(box.exec(), int(QMessageBox::Yes));
    }
    QVERIFY(nochOffen);
    QCOMPARE(LetztesUnerwartetesModalfenster(), vorher);
}

void ModalwacheTest::angekuendigtIstNurDasNaechste()
{
    QDialog dialog;
    dialog.setWindowTitle(u"Zweimal"_s);
    ModalfensterAnkuendigen();
    QTimer::singleShot(50, &dialog, &QDialog::accept);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The announcement is used up: the second opening is unexpected.
    QEXPECT_FAIL("", "only the announced opening was expected", Continue);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(LetztesUnerwartetesModalfenster(), u"QDialog \"Zweimal\""_s);
}

void ModalwacheTest::ankuendigungEndetMitIhremTest_vorbereiten()
{
    // Announced, but nothing opens in this test.
    ModalfensterAnkuendigen();
}

void ModalwacheTest::ankuendigungEndetMitIhremTest()
{
    QDialog dialog;
    dialog.setWindowTitle(u"Später"_s);
    QEXPECT_FAIL("", "an announcement holds for its own test only", Continue);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(LetztesUnerwartetesModalfenster(), u"QDialog \"Später\""_s);
}

void ModalwacheTest::meldungDesProgrammsScheitertSofort()
{
    // The main window's check of a field: its message box, met by a test
    // that did not expect it, ends that test at once, with the message.
    Programmfenster programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    TRechnerForm* f = programm.RechnerForm.get();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    auto* tilgung = Steuer<QLineEdit>(f, "Edit4");
    tilgung->setFocus(Qt::TabFocusReason);
    tilgung->selectAll();
    QTest::keyClicks(tilgung, u"0,05"_s);
    QElapsedTimer uhr;
    uhr.start();
    QEXPECT_FAIL("", "the watch fails the test for the program's box it did not expect", Continue);
    QTest::keyClick(tilgung, Qt::Key_Tab);
    QVERIFY(uhr.elapsed() < HoechstensMs);
    QVERIFY(LetztesUnerwartetesModalfenster().startsWith(
        u"QMessageBox \"Der angegebene anfängliche Tilgungssatz sollte im Bereich"_s));
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(ModalwacheTest)
#include "tst_modalwache.moc"
