// The window "Angebotsvergleich" beside the main window: where it first
// shows, storing the current calculation in a column (a value being typed in
// the main window checked first, a stored offer replaced only when the user
// says so), taking each column back, emptying it, the bold best figures, the
// clipboard in its two forms, the keys, and what a screen reader meets.
// Every cell is compared with the engine's figures of the same offer.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "engine/Angebot.h"
#include "engine/Restschuldmodul2.h"
#include "teile/Meldung.h"
#include "teile/SpinEdit.h"
#include "teile/Zahltexte.h"
#include "ui/Angebotsvergleich.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* Zeilennamen[VergleichszeilenAnzahl] = {
    "Darlehensbetrag", "Auszahlungskurs",      "Zinsbindung",     "Nominalzins",
    "Tilgungssatz",    "Monatsrate",           "Sondertilgungen", "Restschuld",
    "Zinssumme",       "EffektiverJahreszins", "Anschlusszins",   "Anschlusstilgung",
    "Anschlussrate",   "Gesamtlaufzeit",       "SchuldenfreiIm",  "ZinsenInsgesamt",
};
constexpr char Spalten[AngeboteAnzahl] = {'A', 'B', 'C'};

int Zeile(Vergleichszeile z)
{
    return static_cast<int>(z);
}

// The screen of these tests: wide enough for the comparison beside the
// centred main window.
constexpr int BildschirmBreite = 2560;
constexpr int BildschirmHoehe = 1440;

} // namespace

class VergleichTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ersteAnzeigeNebenDemHauptfenster();
    void leererVergleich();
    void speichernZurueckholen();
    void jedeSpalteHoltIhrAngebot();
    void ungepruefterJahrgang();
    void ungepruefteEingabe();
    void ungepruefteAnschlusseingabe();
    void ersetzenNurNachFrage();
    void gespeichertBleibt();
    void waechstMitDerTabelle();
    void besteFett();
    void leeren();
    void zwischenablage();
    void tasten();
    void zugang();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;
    Angebotsvergleich* m_v = nullptr;
    QStringList m_meldungen;

    QLineEdit* feld(const char* name) const { return Steuer<QLineEdit>(m_f, name); }
    QComboBox* monat() const { return Steuer<QComboBox>(m_f, "ComboBox4"); }
    SpinEdit* jahr() const { return Steuer<SpinEdit>(m_f, "RxSpinEdit3"); }
    QLabel* zelle(Vergleichszeile zeile, int spalte) const
    {
        const QByteArray name = QByteArray("Zelle") + Zeilennamen[Zeile(zeile)] + Spalten[spalte];
        return Steuer<QLabel>(m_v, name.constData());
    }
    QPushButton* knopf(const char* art, int spalte) const
    {
        const QByteArray name = QByteArray(art) + Spalten[spalte];
        return Steuer<QPushButton>(m_v, name.constData());
    }
    void darlehen(const QString& betrag, const QString& kurs, const QString& jahre, const QString& zins,
                  const QString& tilgung, int startMonat = 9, int startJahr = 1999) const
    {
        feld("Edit1")->setText(betrag);
        feld("Edit9")->setText(kurs);
        feld("Edit2")->setText(jahre);
        feld("Edit3")->setText(zins);
        feld("Edit4")->setText(tilgung);
        feld("Edit5")->clear();
        feld("Edit6")->clear();
        monat()->setCurrentIndex(startMonat);
        jahr()->setValue(startJahr);
        m_f->Button2Click();
    }
    // Every cell of a column against the engine's texts of the offer.
    void spalteWie(int spalte, const Angebot& angebot) const
    {
        for (int z = 0; z < VergleichszeilenAnzahl; ++z) {
            const auto zeile = static_cast<Vergleichszeile>(z);
            QCOMPARE(zelle(zeile, spalte)->text(), Text(Zellentext(zeile, angebot)));
        }
    }
    // The user clicks into the comparison, which takes the activation from
    // the main window as it does on the screen.
    void inDenVergleich() const
    {
        m_v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_v));
    }
    // Answers the next modal box with the button of the given caption, by a
    // click, and hands its text over.
    static void antworten(const QString& knopftext, QString* text)
    {
        ModalfensterAnkuendigen();
        QTimer::singleShot(0, qApp, [knopftext, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            *text = box->text();
            for (QAbstractButton* k : box->buttons())
                if (k->text() == knopftext) {
                    Klicke(k);
                    return;
                }
            QFAIL(qPrintable(u"Kein Knopf "_s + knopftext));
        });
    }
};

void VergleichTest::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, BildschirmBreite, BildschirmHoehe));
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    m_v = m_programm.Vergleich.get();
    QVERIFY(m_v);
    m_f->show();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

void VergleichTest::init()
{
    for (int s = 0; s < AngeboteAnzahl; ++s)
        m_v->LeerenClick(s);
    MarkenLoeschen();
    feld("Anschlusszinsfeld")->clear();
    feld("Anschlusstilgungsfeld")->clear();
    darlehen(u"250.000,00 DM"_s, u"100,00 %"_s, u"10 Jahr(e)"_s, u"5,50 %"_s, u"1,00 %"_s);
    m_meldungen.clear();
    SetzeMeldungsHaken([this](QWidget*, const QString& text) { m_meldungen << text; });
    // The window is open beside the main window, as the user opened it.
    if (QByteArray(QTest::currentTestFunction()) != "ersteAnzeigeNebenDemHauptfenster" && !m_v->isVisible()) {
        m_v->Zeigen(m_f);
        QVERIFY(QTest::qWaitForWindowExposed(m_v));
    }
}

void VergleichTest::cleanup()
{
    SetzeMeldungsHaken({});
}

void VergleichTest::ersteAnzeigeNebenDemHauptfenster()
{
    QVERIFY(!m_v->isVisible());
    QTest::keyClick(m_f, Qt::Key_F3);
    QVERIFY(m_v->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_v));
    // Beside the main window, which stays whole in view, and on the screen.
    const QRect haupt = m_f->frameGeometry();
    const QRect vergleich = m_v->frameGeometry();
    QVERIFY2(!vergleich.intersects(haupt), qPrintable(u"%1,%2 %3x%4"_s.arg(vergleich.x())
                                                          .arg(vergleich.y())
                                                          .arg(vergleich.width())
                                                          .arg(vergleich.height())));
    QVERIFY(m_f->screen()->availableGeometry().contains(vergleich));
    QCOMPARE(vergleich.left(), haupt.right() + 1);
    QCOMPARE(vergleich.top(), haupt.top());
    // Later it opens where the user left it.
    m_v->hide();
    m_v->move(40, 50);
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QTest::keyClick(m_f, Qt::Key_F3);
    QCOMPARE(m_v->pos(), QPoint(40, 50));
}

void VergleichTest::leererVergleich()
{
    QCOMPARE(m_v->windowTitle(), u"Angebotsvergleich"_s);
    for (int s = 0; s < AngeboteAnzahl; ++s) {
        QCOMPARE(Steuer<QLabel>(m_v, QByteArray("LabelAngebot").append(Spalten[s]).constData())->text(),
                 u"Angebot &"_s + QLatin1Char(Spalten[s]));
        for (int z = 0; z < VergleichszeilenAnzahl; ++z)
            QCOMPARE(zelle(static_cast<Vergleichszeile>(z), s)->text(), QString());
        // An empty column shows only its buttons; it has nothing to take back or empty.
        QVERIFY(knopf("Uebernehmen", s)->isEnabled());
        QVERIFY(!knopf("Zurueckholen", s)->isEnabled());
        QVERIFY(!knopf("Leeren", s)->isEnabled());
    }
    // The row captions are the engine's, which the clipboard uses too.
    for (int z = 0; z < VergleichszeilenAnzahl; ++z) {
        const QByteArray name = QByteArray("Zeile") + Zeilennamen[z];
        QCOMPARE(Steuer<QLabel>(m_v, name.constData())->text(),
                 Text(Zeilenbeschriftung(static_cast<Vergleichszeile>(z))));
    }
}

void VergleichTest::speichernZurueckholen()
{
    // A: 250.000 DM at 5,5 % with a special repayment and a suspension.
    Berechnung.Monate[24].Sondertilgung = true;
    Berechnung.Monate[24].Sonderbetrag = 10000.0;
    Berechnung.Monate[40].Aussetzung = true;
    feld("Anschlusszinsfeld")->setText(u"7,00 %"_s);
    m_f->Button2Click();
    const double restschuldA = Berechnung.Restschuld;
    Klicke(knopf("Uebernehmen", 0));
    QVERIFY(m_v->spalten()[0].has_value());
    const Angebot a = *m_v->spalten()[0];
    QCOMPARE(a.Zahlen.Restschuld, restschuldA);
    spalteWie(0, a);
    QCOMPARE(a, AngebotBerechnen(a.Eingaben));

    // B: another rate and a disagio, without the marks.
    MarkenLoeschen();
    feld("Anschlusszinsfeld")->clear();
    darlehen(u"250.000,00 DM"_s, u"96,00 %"_s, u"10 Jahr(e)"_s, u"5,20 %"_s, u"1,00 %"_s);
    Klicke(knopf("Uebernehmen", 1));
    const Angebot b = *m_v->spalten()[1];
    spalteWie(1, b);
    spalteWie(0, a);
    QVERIFY(zelle(Vergleichszeile::EffektiverJahreszins, 0)->text() !=
            zelle(Vergleichszeile::EffektiverJahreszins, 1)->text());

    // A taken back: its fields, marks and follow-up rate in the window, and
    // its figures calculated anew to the bit.
    Klicke(knopf("Zurueckholen", 0));
    QCOMPARE(feld("Edit3")->text(), u"5,50 %"_s);
    QCOMPARE(feld("Edit9")->text(), u"100,00 %"_s);
    QCOMPARE(feld("Anschlusszinsfeld")->text(), u"7,00 %"_s);
    QVERIFY(Berechnung.Monate[24].Sondertilgung);
    QCOMPARE(Berechnung.Monate[24].Sonderbetrag, 10000.0);
    QVERIFY(Berechnung.Monate[40].Aussetzung);
    QVERIFY(!Berechnung.Monate[41].Aussetzung);
    QCOMPARE(Berechnung.Restschuld, restschuldA);
    QCOMPARE(m_f->aktuellesAngebot(), a);
    // Stored again, the column holds the same.
    Klicke(knopf("Uebernehmen", 2));
    QCOMPARE(*m_v->spalten()[2], a);
    spalteWie(2, a);
}

void VergleichTest::jedeSpalteHoltIhrAngebot()
{
    // Three offers that differ in every input a column gives back: the
    // payout month and year, the rate, the term.
    struct Fall
    {
        QString zins, jahre;
        int monat, jahr;
    };
    const Fall faelle[AngeboteAnzahl] = {
        {u"5,50 %"_s, u"10 Jahr(e)"_s, 9, 1999},
        {u"6,25 %"_s, u"12 Jahr(e)"_s, 2, 2004},
        {u"4,75 %"_s, u"8 Jahr(e)"_s, 11, 2017},
    };
    for (int s = 0; s < AngeboteAnzahl; ++s) {
        const Fall& f = faelle[s];
        darlehen(u"250.000,00 DM"_s, u"100,00 %"_s, f.jahre, f.zins, u"1,00 %"_s, f.monat, f.jahr);
        Klicke(knopf("Uebernehmen", s));
    }
    // Taken back out of order: B, A, C, B.
    for (const int s : {1, 0, 2, 1}) {
        const Fall& f = faelle[s];
        Klicke(knopf("Zurueckholen", s));
        QCOMPARE(monat()->currentIndex(), f.monat);
        QCOMPARE(monat()->currentText(), QString::fromUtf8(MonatsName(static_cast<uint8_t>(f.monat + 1))));
        QCOMPARE(jahr()->value(), f.jahr);
        QCOMPARE(jahr()->text(), QString::number(f.jahr));
        QCOMPARE(feld("Edit3")->text(), f.zins);
        QCOMPARE(feld("Edit2")->text(), f.jahre);
        // The window calculated the offer of the column.
        QCOMPARE(Berechnung.StartJahr, f.jahr);
        QCOMPARE(m_f->aktuellesAngebot(), *m_v->spalten()[static_cast<size_t>(s)]);
    }
}

void VergleichTest::ungepruefterJahrgang()
{
    // 99999 typed as the payout year, not confirmed; then "übernehmen" in
    // the comparison. The field's bound is what leaving it gives: 2020.
    Klicke(jahr());
    QTest::keyClick(jahr(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(jahr(), u"99999"_s);
    QVERIFY(jahr()->hasFocus());
    QCOMPARE(jahr()->value(), 2020);
    inDenVergleich();
    Klicke(knopf("Uebernehmen", 0));
    QVERIFY(m_meldungen.isEmpty());
    QVERIFY(m_v->spalten()[0].has_value());
    const Angebot a = *m_v->spalten()[0];
    QCOMPARE(a.Eingaben.StartJahr, 2020);
    QCOMPARE(jahr()->text(), u"2020"_s);
    // The window calculated it as well, and the column shows its own figures.
    QCOMPARE(Berechnung.StartJahr, 2020);
    QCOMPARE(m_f->aktuellesAngebot(), a);
    spalteWie(0, a);
    QCOMPARE(zelle(Vergleichszeile::SchuldenfreiIm, 0)->text(), u"November 2054"_s);
    // Taken back it gives the stored figures.
    Klicke(knopf("Zurueckholen", 0));
    QCOMPARE(m_f->aktuellesAngebot(), a);
}

void VergleichTest::ungepruefteEingabe()
{
    // A rate the field rejects, typed and not confirmed: the rejection of
    // the main window, the focus back in the field, and nothing stored.
    Klicke(feld("Edit3"));
    QTest::keyClick(feld("Edit3"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld("Edit3"), u"25"_s);
    inDenVergleich();
    Klicke(knopf("Uebernehmen", 1));
    QCOMPARE(m_meldungen,
             QStringList{u"Der Nominalzinssatz sollte im Bereich zwischen 1 % und 20 % liegen."_s});
    QVERIFY(!m_v->spalten()[1].has_value());
    QCOMPARE(zelle(Vergleichszeile::Nominalzins, 1)->text(), QString());
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QCOMPARE(QApplication::focusWidget(), feld("Edit3"));

    // An accepted rate typed and not confirmed: checked, calculated and
    // stored; the field keeps the focus, ready to be typed over.
    QTest::keyClicks(feld("Edit3"), u"6"_s);
    inDenVergleich();
    Klicke(knopf("Uebernehmen", 1));
    QCOMPARE(m_meldungen.size(), 1);
    QVERIFY(m_v->spalten()[1].has_value());
    QCOMPARE(zelle(Vergleichszeile::Nominalzins, 1)->text(), u"6,00 %"_s);
    QCOMPARE(Berechnung.Nominalzins, 6.0);
    QCOMPARE(m_f->focusWidget(), feld("Edit3"));
    QCOMPARE(feld("Edit3")->text(), u"6,00"_s);
    QCOMPARE(feld("Edit3")->selectedText(), u"6,00"_s);
}

void VergleichTest::ungepruefteAnschlusseingabe()
{
    // A follow-up rate the field rejects, typed on the tab "Effektivzins"
    // and not confirmed: the rejection, the focus back, nothing stored.
    auto* reiter = Steuer<QTabWidget>(m_f, "PageControl1");
    Klicke(reiter->tabBar(), Qt::LeftButton, {}, reiter->tabBar()->tabRect(2).center());
    QCOMPARE(reiter->currentIndex(), 2);
    QLineEdit* zins = feld("Anschlusszinsfeld");
    Klicke(zins);
    QTest::keyClicks(zins, u"25"_s);
    inDenVergleich();
    Klicke(knopf("Uebernehmen", 1));
    QCOMPARE(m_meldungen,
             QStringList{u"Der Anschlusszins sollte im Bereich zwischen 0,01 % und 20 % liegen."_s});
    QVERIFY(!m_v->spalten()[1].has_value());
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QCOMPARE(QApplication::focusWidget(), zins);

    // An accepted one: checked and stored with the offer.
    QTest::keyClicks(zins, u"6"_s);
    inDenVergleich();
    Klicke(knopf("Uebernehmen", 1));
    QCOMPARE(m_meldungen.size(), 1);
    QVERIFY(m_v->spalten()[1].has_value());
    QCOMPARE(zelle(Vergleichszeile::Anschlusszins, 1)->text(), u"6,00 %"_s);
    QCOMPARE(m_f->focusWidget(), zins);
    reiter->setCurrentIndex(0);
}

void VergleichTest::ersetzenNurNachFrage()
{
    // An empty column takes the offer without a question (the watch on modal
    // windows fails the test on any box here).
    Klicke(knopf("Uebernehmen", 0));
    const Angebot a = *m_v->spalten()[0];
    darlehen(u"300.000,00 DM"_s, u"100,00 %"_s, u"15 Jahr(e)"_s, u"6,00 %"_s, u"2,00 %"_s);

    QString frage;
    antworten(u"&Nein"_s, &frage);
    Klicke(knopf("Uebernehmen", 0));
    QCOMPARE(frage, u"Angebot A ersetzen?"_s);
    QCOMPARE(*m_v->spalten()[0], a);
    QCOMPARE(zelle(Vergleichszeile::Darlehensbetrag, 0)->text(), u"250.000,00 DM"_s);

    antworten(u"&Ja"_s, &frage);
    Klicke(knopf("Uebernehmen", 0));
    QCOMPARE(m_v->spalten()[0]->Eingaben.Felder.darlehensbetrag, "300.000,00 DM");
    QCOMPARE(zelle(Vergleichszeile::Darlehensbetrag, 0)->text(), u"300.000,00 DM"_s);

    // Enter keeps the stored offer: "Nein" is the default.
    ModalfensterAnkuendigen();
    QTimer::singleShot(0, qApp, [] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    darlehen(u"100.000,00 DM"_s, u"100,00 %"_s, u"10 Jahr(e)"_s, u"6,00 %"_s, u"2,00 %"_s);
    Klicke(knopf("Uebernehmen", 0));
    QCOMPARE(zelle(Vergleichszeile::Darlehensbetrag, 0)->text(), u"300.000,00 DM"_s);
}

void VergleichTest::gespeichertBleibt()
{
    Klicke(knopf("Uebernehmen", 0));
    const QString rate = zelle(Vergleichszeile::Monatsrate, 0)->text();
    QVERIFY(!rate.isEmpty());
    darlehen(u"300.000,00 DM"_s, u"100,00 %"_s, u"15 Jahr(e)"_s, u"6,00 %"_s, u"2,00 %"_s);
    // A stored offer keeps the figures of its own calculation.
    QCOMPARE(zelle(Vergleichszeile::Monatsrate, 0)->text(), rate);
    QCOMPARE(zelle(Vergleichszeile::Darlehensbetrag, 0)->text(), u"250.000,00 DM"_s);
}

void VergleichTest::waechstMitDerTabelle()
{
    // A follow-up rate the payment does not cover: the sentence in place of
    // the duration widens column A. The window grows with it where the
    // screen has room: nothing to scroll, every column in view.
    feld("Anschlusszinsfeld")->setText(u"20,00 %"_s);
    m_f->Button2Click();
    Klicke(knopf("Uebernehmen", 0));
    QVERIFY(zelle(Vergleichszeile::Gesamtlaufzeit, 0)->text().startsWith(u"Die Rate deckt"_s));
    QTest::qWait(0);
    auto* rollbereich = Steuer<QScrollArea>(m_v, "Rollbereich");
    QVERIFY(!rollbereich->horizontalScrollBar()->isVisible());
    QVERIFY(!rollbereich->verticalScrollBar()->isVisible());
    QVERIFY(m_f->screen()->availableGeometry().contains(m_v->frameGeometry()));
    for (int s = 0; s < AngeboteAnzahl; ++s)
        QCOMPARE(WidgetAmPunkt(zelle(Vergleichszeile::Gesamtlaufzeit, s)),
                 zelle(Vergleichszeile::Gesamtlaufzeit, s));
    Klicke(knopf("Uebernehmen", 2));
    QVERIFY(m_v->spalten()[2].has_value());
}

void VergleichTest::besteFett()
{
    // A and B over ten years, C over fifteen.
    Klicke(knopf("Uebernehmen", 0));
    darlehen(u"250.000,00 DM"_s, u"96,00 %"_s, u"10 Jahr(e)"_s, u"5,20 %"_s, u"1,00 %"_s);
    Klicke(knopf("Uebernehmen", 1));
    darlehen(u"250.000,00 DM"_s, u"100,00 %"_s, u"15 Jahr(e)"_s, u"5,50 %"_s, u"1,00 %"_s);
    Klicke(knopf("Uebernehmen", 2));
    const auto fettWieDieEngine = [this] {
        for (int z = 0; z < VergleichszeilenAnzahl; ++z) {
            const auto zeile = static_cast<Vergleichszeile>(z);
            const std::array<bool, AngeboteAnzahl> beste = BesteSpalten(zeile, m_v->spalten());
            for (int s = 0; s < AngeboteAnzahl; ++s)
                QCOMPARE(zelle(zeile, s)->font().bold(), beste[static_cast<size_t>(s)]);
        }
    };
    const auto fett = [this](Vergleichszeile z) {
        QList<bool> f;
        for (int s = 0; s < AngeboteAnzahl; ++s)
            f << zelle(z, s)->font().bold();
        return f;
    };
    fettWieDieEngine();
    // The lower payment of the disagio and C's lower debt are no lower cost:
    // not bold; the effective rate and the total interest are.
    QCOMPARE(fett(Vergleichszeile::Monatsrate), (QList<bool>{false, false, false}));
    QCOMPARE(fett(Vergleichszeile::Restschuld), (QList<bool>{false, false, false}));
    QCOMPARE(fett(Vergleichszeile::Zinssumme), (QList<bool>{false, false, false}));
    QCOMPARE(fett(Vergleichszeile::EffektiverJahreszins), (QList<bool>{true, false, true}));
    QCOMPARE(fett(Vergleichszeile::ZinsenInsgesamt), (QList<bool>{false, true, false}));

    // Without C both terms are ten years: the debt and the term's interest compare.
    Klicke(knopf("Leeren", 2));
    fettWieDieEngine();
    QCOMPARE(fett(Vergleichszeile::Restschuld), (QList<bool>{true, false, false}));
    QCOMPARE(fett(Vergleichszeile::Zinssumme), (QList<bool>{false, true, false}));
    QCOMPARE(fett(Vergleichszeile::Monatsrate), (QList<bool>{false, false, false}));
}

void VergleichTest::leeren()
{
    Klicke(knopf("Uebernehmen", 1));
    QVERIFY(knopf("Leeren", 1)->isEnabled());
    Klicke(knopf("Leeren", 1));
    QVERIFY(!m_v->spalten()[1].has_value());
    for (int z = 0; z < VergleichszeilenAnzahl; ++z)
        QCOMPARE(zelle(static_cast<Vergleichszeile>(z), 1)->text(), QString());
    QVERIFY(!knopf("Zurueckholen", 1)->isEnabled());
}

void VergleichTest::zwischenablage()
{
    Klicke(knopf("Uebernehmen", 0));
    darlehen(u"250.000,00 DM"_s, u"96,00 %"_s, u"10 Jahr(e)"_s, u"5,20 %"_s, u"1,00 %"_s);
    Klicke(knopf("Uebernehmen", 2));
    QApplication::clipboard()->clear();
    Klicke(Steuer<QPushButton>(m_v, "Kopieren"));
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    QVERIFY(daten);
    QCOMPARE(daten->text(), Text(VergleichAlsText(m_v->spalten())));
    QCOMPARE(daten->html(), Text(VergleichAlsHtml(m_v->spalten())));
    // A header and one line per row, each with the caption and three cells.
    const QStringList zeilen = daten->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), VergleichszeilenAnzahl + 1);
    for (const QString& zeile : zeilen)
        QCOMPARE(zeile.count(u'\t'), AngeboteAnzahl);
    QVERIFY(zeilen[1].contains(u"250.000,00 DM"_s));
    // The follow-up's assumptions: the payment that stays and its repayment.
    QCOMPARE(zeilen[1 + Zeile(Vergleichszeile::Anschlussrate)],
             u"Anschlussrate monatlich\t1.354,17 DM\t\t1.291,67 DM"_s);
    QCOMPARE(zeilen[1 + Zeile(Vergleichszeile::Anschlusstilgung)], u"Anschlusstilgung\t2,00 %\t\t1,93 %"_s);
    QVERIFY(daten->html().contains(u"<table"_s));
}

void VergleichTest::tasten()
{
    Klicke(knopf("Uebernehmen", 0));
    m_v->Zeigen(m_f);
    QVERIFY(QTest::qWaitForWindowActive(m_v));
    // Ctrl+C copies the table wherever the focus is.
    QApplication::clipboard()->clear();
    knopf("Uebernehmen", 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(knopf("Uebernehmen", 1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Text(VergleichAlsText(m_v->spalten())));
    // Tab runs through the buttons. No two controls share a mnemonic: the
    // column headers take A, B, C to their column; the buttons of a column
    // carry none, as each column has the same three.
    std::set<QChar> buchstaben;
    const auto merken = [&buchstaben](const QString& text, const QString& name) {
        const qsizetype i = text.indexOf(u'&');
        if (i < 0 || i + 1 >= text.size())
            return;
        QVERIFY2(buchstaben.insert(text[i + 1].toLower()).second, qPrintable(name));
    };
    for (QPushButton* k : m_v->findChildren<QPushButton*>()) {
        QVERIFY(k->focusPolicy() & Qt::TabFocus);
        merken(k->text(), k->objectName());
    }
    for (QLabel* l : m_v->findChildren<QLabel*>())
        if (l->buddy())
            merken(l->text(), l->objectName());
    QCOMPARE(buchstaben, (std::set<QChar>{u'a', u'b', u'c', u'k', u's'}));
    for (int s = 0; s < AngeboteAnzahl; ++s)
        for (const char* art : {"Uebernehmen", "Zurueckholen", "Leeren"})
            QVERIFY2(!knopf(art, s)->text().contains(u'&'), art);
    // Alt+B goes to column B, Alt+A to column A, and presses nothing there:
    // the empty column B stays empty, the filled column A asks nothing.
    QTest::keyClick(m_v, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), knopf("Uebernehmen", 1));
    QTest::keyClick(m_v, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), knopf("Uebernehmen", 0));
    QTest::qWait(300); // longer than a button's animated click
    QVERIFY(!knopf("Zurueckholen", 1)->isEnabled());
    QVERIFY(knopf("Zurueckholen", 0)->isEnabled());
    // The main window stays usable beside it; Escape hides the comparison.
    QVERIFY(!m_v->isModal());
    QVERIFY(m_f->isEnabled());
    QTest::keyClick(m_v, Qt::Key_Escape);
    QVERIFY(!m_v->isVisible());
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

void VergleichTest::zugang()
{
    Klicke(knopf("Uebernehmen", 1));
    const auto name = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    QCOMPARE(name(zelle(Vergleichszeile::Monatsrate, 1)),
             u"Monatsrate, Angebot B, "_s + zelle(Vergleichszeile::Monatsrate, 1)->text());
    QCOMPARE(name(zelle(Vergleichszeile::Monatsrate, 0)), QString());
    // Each button is named with its column.
    const std::pair<const char*, QString> arten[] = {
        {"Uebernehmen", u"übernehmen"_s}, {"Zurueckholen", u"zurückholen"_s}, {"Leeren", u"leeren"_s}};
    for (int s = 0; s < AngeboteAnzahl; ++s)
        for (const auto& [art, wort] : arten)
            QCOMPARE(name(knopf(art, s)), u"Angebot "_s + QLatin1Char(Spalten[s]) + u' ' + wort);
    // The window itself is a dialog to a screen reader.
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(m_v);
    QVERIFY(fenster);
    QCOMPARE(fenster->role(), QAccessible::Dialog);
    QCOMPARE(fenster->text(QAccessible::Name), u"Angebotsvergleich"_s);
}

int main(int argc, char** argv)
{
    // The tests run on a screen of their own size.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"bildschirm.json"_s);
    {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(QStringLiteral(R"({"screens": [{"name": "Breit", "x": 0, "y": 0, "width": %1, "height": %2,)"
                               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(BildschirmBreite)
                    .arg(BildschirmHoehe)
                    .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", QString(u"offscreen:configfile="_s + datei).toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    VergleichTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vergleich.moc"
