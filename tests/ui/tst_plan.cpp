// The window "Finanzierungsplan" and its dialog "Förderdarlehen": made only
// when first opened, adding the main window's calculation, replacing and
// taking back a part, removing one after the question, a promotional loan
// added and edited in the dialog, the rejection of its fields, the refused
// sixth part, the clipboard, the chart's axes at any size, the names a
// screen reader speaks, and all of it from the keyboard alone. Every figure
// shown is compared with the engine's text of the same plan.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "engine/Finanzierungsplan.h"
#include "engine/Restschuldmodul2.h"
#include "teile/Meldung.h"
#include "teile/SpinEdit.h"
#include "teile/Zahltexte.h"
#include "ui/Finanzierungsplanfenster.h"
#include "ui/Foerderdialog.h"
#include "ui/Plandiagramm.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* Planzeilennamen[PlanzeilenAnzahl] = {
    "DarlehenInsgesamt", "AuszahlungInsgesamt", "Gesamteffektivzins", "RestschuldInsgesamt",
    "ZinsenBisHorizont", "SchuldenfreiIm",      "ZinsenInsgesamt",
};

// Runs `handlung` and answers the first message box that opens meanwhile
// with `antwort`; its text, or empty when none opened.
QString BoxBei(const std::function<void()>& handlung, QMessageBox::StandardButton antwort = QMessageBox::Ok)
{
    const ErwartetesModalfenster erwartet;
    QString text;
    QTimer wache;
    wache.setInterval(5);
    QObject::connect(&wache, &QTimer::timeout, &wache, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            wache.stop();
            QAbstractButton* knopf = box->button(antwort);
            QVERIFY(knopf);
            // Answered by its mnemonic or Enter, as a person at the keyboard does.
            knopf->setFocus(Qt::TabFocusReason);
            QTest::keyClick(knopf, Qt::Key_Space);
        }
    });
    wache.start();
    handlung();
    return text;
}

} // namespace

class PlanTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void erstBeimOeffnen();
    void warentestBeispiel();
    void ersetzenUndZurueckholen();
    void unfertigeEingabeNichtUebernommen();
    void entfernenNachFrage();
    void sechsterBaustein();
    void foerderdarlehenHinzufuegenUndBearbeiten();
    void abbrechenVerwirft();
    void ablehnung_data();
    void ablehnung();
    void okPrueftPflichtfelder();
    void bezeichnungAendern();
    void zwischenablage();
    void diagrammAchsenLesbar();
    void zugangsnamen();
    void nurTastatur();
    void arbeitsdatei();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;
    Finanzierungsplanfenster* m_p = nullptr;
    QStringList m_meldungen;

    QLineEdit* feld(const char* name) const { return Steuer<QLineEdit>(m_f, name); }
    QPushButton* knopf(const char* name) const { return Steuer<QPushButton>(m_p, name); }
    QTableWidget* bausteine() const { return Steuer<QTableWidget>(m_p, "Bausteintabelle"); }
    QTableWidget* phasen() const { return Steuer<QTableWidget>(m_p, "Belastungstabelle"); }

    void darlehen(const QString& betrag, const QString& zins, const QString& tilgung,
                  const QString& rate) const
    {
        feld("Edit1")->setText(betrag);
        feld("Edit9")->setText(u"100,00 %"_s);
        feld("Edit2")->setText(u"10 Jahr(e)"_s);
        feld("Edit3")->setText(zins);
        feld("Edit4")->setText(tilgung);
        feld("Edit5")->setText(rate);
        feld("Edit6")->clear();
        m_f->Button2Click();
    }
    void bankdarlehen() const { darlehen(u"100.000,00 DM"_s, u"3,70 %"_s, u"1,70 %"_s, QString()); }
    void bausparkasse() const { darlehen(u"30.000,00 DM"_s, u"4,25 %"_s, QString(), u"300,00 DM"_s); }

    // A click on the cell, where a person clicks.
    void klickeZelle(int zeile, int spalte) const
    {
        QTableWidget* t = bausteine();
        Klicke(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(zeile, spalte)).center());
    }
    // Every shown figure against the engine's texts of the plan.
    void zeigtPlan() const
    {
        const Finanzierungsplan& plan = m_p->plan();
        QCOMPARE(m_p->ergebnis(), PlanBerechnen(plan));
        QCOMPARE(bausteine()->rowCount(), static_cast<int>(plan.Bausteine.size()));
        for (int z = 0; z < bausteine()->rowCount(); ++z)
            for (int s = 0; s < BausteinspaltenAnzahl; ++s) {
                const Baustein& b = plan.Bausteine[static_cast<size_t>(z)];
                QCOMPARE(bausteine()->item(z, s)->text(),
                         Text(Bausteinzelle(b, static_cast<Bausteinspalte>(s))));
                QCOMPARE(bausteine()->item(z, s)->toolTip(), Text(Bausteinhinweis(b)));
            }
        const Planzahlen& zahlen = m_p->ergebnis().Zahlen;
        for (int i = 0; i < PlanzeilenAnzahl; ++i) {
            const QByteArray name = Planzeilennamen[i];
            QCOMPARE(Steuer<QLabel>(m_p, QByteArray("Wert" + name).constData())->text(),
                     Text(Planwert(zahlen, static_cast<Planzeile>(i))));
            QCOMPARE(Steuer<QLabel>(m_p, QByteArray("Zeile" + name).constData())->text(),
                     Text(Planbeschriftung(zahlen, static_cast<Planzeile>(i))));
        }
        const std::vector<Planphase>& ph = m_p->ergebnis().Phasen;
        QCOMPARE(phasen()->rowCount(), static_cast<int>(ph.size()));
        const std::vector<std::string> kopf = Phasenkopf(plan);
        QCOMPARE(phasen()->columnCount(), static_cast<int>(kopf.size()));
        for (int s = 0; s < phasen()->columnCount(); ++s)
            QCOMPARE(phasen()->horizontalHeaderItem(s)->text(), Text(kopf[static_cast<size_t>(s)]));
        for (int z = 0; z < phasen()->rowCount(); ++z) {
            const std::vector<std::string> zellen = Phasenzeile(ph[static_cast<size_t>(z)]);
            for (int s = 0; s < static_cast<int>(zellen.size()); ++s)
                QCOMPARE(phasen()->item(z, s)->text(), Text(zellen[static_cast<size_t>(s)]));
        }
    }
    QString wert(const char* name) const
    {
        return Steuer<QLabel>(m_p, QByteArray(QByteArray("Wert") + name).constData())->text();
    }
    // The dialog, opened by a click on `knopfname` and waited for.
    Foerderdialog* dialogOeffnen(const char* knopfname)
    {
        ModalfensterAnkuendigen();
        Klicke(knopf(knopfname));
        Foerderdialog* d = m_p->foerderdialog();
        // (A dialog counts as active for QTest while its parent window is.)
        if (!d || !QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }))
            return nullptr;
        return d;
    }
    // Types into a field of the dialog as a user does: Tab into it, type, Tab on.
    void tippe(Foerderdialog* d, const char* name, const QString& text) const
    {
        auto* f = Steuer<QLineEdit>(d, name);
        f->setFocus(Qt::TabFocusReason);
        f->selectAll();
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Tab);
    }
    Foerdereingaben kfw() const
    {
        Foerdereingaben e = FoerdereingabenVorgabe(11, 2020);
        e.Felder.Darlehensbetrag = "80.000,00 DM";
        e.Felder.Sollzins = "2,90 %";
        e.Felder.Laufzeit = "30 Jahr(e)";
        e.Felder.TilgungsfreieJahre = "3 Jahr(e)";
        e.Felder.Zinsbindung = "10 Jahr(e)";
        return e;
    }
};

void PlanTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    m_f->show();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    SetzeMeldungsHaken([this](QWidget*, const QString& text) { m_meldungen << text; });
    // Nothing of the plan is made at start; F4 makes it.
    QVERIFY(!m_programm.Plan());
    QVERIFY(QApplication::topLevelWidgets().size() > 0);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<Finanzierungsplanfenster*>(w));
    QTest::keyClick(feld("Edit1"), Qt::Key_F4);
    m_p = m_programm.Plan();
    QVERIFY(m_p);
    QVERIFY(QTest::qWaitForWindowActive(m_p));
}

void PlanTest::init()
{
    if (m_p) {
        m_p->setPlan({});
        m_p->Zeigen();
        QVERIFY(QTest::qWaitForWindowActive(m_p));
    }
    m_meldungen.clear();
    MarkenLoeschen();
    feld("Anschlusszinsfeld")->clear();
    feld("Anschlusstilgungsfeld")->clear();
    bankdarlehen();
}

void PlanTest::cleanup()
{
    if (Foerderdialog* d = m_p ? m_p->foerderdialog() : nullptr)
        d->reject();
}

void PlanTest::erstBeimOeffnen()
{
    QCOMPARE(m_p->windowTitle(), u"Finanzierungsplan"_s);
    QVERIFY(!m_p->isModal());
    QVERIFY(!m_p->foerderdialog());
    // Escape hides it; the button on the tab "Effektivzins" brings the same window back.
    QTest::keyClick(bausteine(), Qt::Key_Escape);
    QVERIFY(!m_p->isVisible());
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    auto* tabs = Steuer<QTabWidget>(m_f, "PageControl1");
    tabs->setCurrentWidget(Steuer<QWidget>(m_f, "TabSheetAusblick"));
    auto* planKnopf = Steuer<QPushButton>(m_f, "PlanKnopf");
    QCOMPARE(planKnopf->text(), u"&Finanzierungsplan …"_s);
    Klicke(planKnopf);
    QVERIFY(QTest::qWaitForWindowActive(m_p));
    QCOMPARE(m_programm.Plan(), m_p);
    // An empty plan: nothing to take back, replace, edit, remove, copy or print.
    for (const char* name : {"Zurueckholen", "Ersetzen", "Bearbeiten", "Entfernen", "Kopieren", "Drucken"})
        QVERIFY2(!knopf(name)->isEnabled(), name);
    QCOMPARE(bausteine()->rowCount(), 0);
    QCOMPARE(bausteine()->columnCount(), BausteinspaltenAnzahl);
    // Its chart is empty: no axis draws a line, a tick or a mark until a part is there.
    auto* diagramm = Steuer<Plandiagramm>(m_p, "Diagramm");
    const auto achsen = {diagramm->achseUnten(), diagramm->achseLinks(), diagramm->achseRechts()};
    for (QCategoryAxis* achse : achsen)
        QVERIFY(!achse->isVisible());
    Klicke(knopf("Uebernehmen"));
    for (QCategoryAxis* achse : achsen)
        QVERIFY(achse->isVisible() && achse->isLineVisible() && achse->labelsVisible());
}

void PlanTest::warentestBeispiel()
{
    // A bank loan of 100.000 at 3,70 % with 1,70 % repayment and a
    // building-society loan of 30.000 at 4,25 % with 300 a month, both 10
    // years (a consumer magazine's example 1 of building-society financing).
    Klicke(knopf("Uebernehmen"));
    bausparkasse();
    Klicke(knopf("Uebernehmen"));
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(2));
    QCOMPARE(bausteine()->item(0, 0)->text(), u"Darlehen 1"_s);
    QCOMPARE(bausteine()->item(1, 0)->text(), u"Darlehen 2"_s);
    QCOMPARE(bausteine()->item(0, 6)->text(), u"79.466,27 DM"_s);
    QCOMPARE(bausteine()->item(1, 6)->text(), u"1.091,02 DM"_s);
    QCOMPARE(wert("RestschuldInsgesamt"), u"80.557,29 DM"_s);
    QCOMPARE(wert("Gesamteffektivzins"), u"3,86 %"_s);
    QCOMPARE(wert("DarlehenInsgesamt"), u"130.000,00 DM"_s);
    // The new row is chosen; the two annuity parts have a first phase of 750 DM.
    QCOMPARE(m_p->gewaehlteZeile(), 1);
    QCOMPARE(phasen()->item(0, phasen()->columnCount() - 1)->text(), u"750,00 DM"_s);
    zeigtPlan();
    // The chart: a band per part and the burden's steps, two corners a phase.
    auto* diagramm = Steuer<Plandiagramm>(m_p, "Diagramm");
    int baender = 0;
    for (QAreaSeries* band : diagramm->baender())
        baender += band->isVisible() ? 1 : 0;
    QCOMPARE(baender, 2);
    QCOMPARE(diagramm->belastung()->count(), 2 * phasen()->rowCount());
}

void PlanTest::ersetzenUndZurueckholen()
{
    Klicke(knopf("Uebernehmen"));
    bausparkasse();
    Klicke(knopf("Uebernehmen"));
    const Baustein zweiter = m_p->plan().Bausteine[1];
    // Row 1 replaced by another calculation keeps its name.
    darlehen(u"120.000,00 DM"_s, u"4,00 %"_s, u"2,00 %"_s, QString());
    klickeZelle(0, 2);
    QCOMPARE(m_p->gewaehlteZeile(), 0);
    Klicke(knopf("Ersetzen"));
    QCOMPARE(m_p->plan().Bausteine[0].Bezeichnung, std::string("Darlehen 1"));
    QCOMPARE(bausteine()->item(0, 2)->text(), u"120.000,00 DM"_s);
    QCOMPARE(m_p->plan().Bausteine[0], AnnuitaetenBaustein("Darlehen 1", m_f->aktuellesAngebot().Eingaben));
    QCOMPARE(m_p->plan().Bausteine[1], zweiter);
    zeigtPlan();
    // Row 2 taken back: its inputs in the main window, calculated to the same figures.
    klickeZelle(1, 0);
    Klicke(knopf("Zurueckholen"));
    QCOMPARE(feld("Edit1")->text(), u"30.000,00 DM"_s);
    QCOMPARE(feld("Edit5")->text(), u"300,00 DM"_s);
    QCOMPARE(m_f->aktuellesAngebot(), std::get<Angebot>(zweiter.Darlehen));
    // Taking back changes nothing in the plan.
    QCOMPARE(m_p->plan().Bausteine[1], zweiter);
}

void PlanTest::unfertigeEingabeNichtUebernommen()
{
    // A rate typed into the main window and not yet left is checked first:
    // 25 % is refused there, and nothing reaches the plan.
    m_f->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_f; }));
    feld("Edit3")->setFocus(Qt::TabFocusReason);
    feld("Edit3")->selectAll();
    QTest::keyClicks(feld("Edit3"), u"25"_s);
    m_p->Zeigen();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_p; }));
    Klicke(knopf("Uebernehmen"));
    QCOMPARE(m_meldungen.size(), 1);
    QVERIFY(m_p->plan().Bausteine.empty());
    // Typed anew and taken: the value the field accepts.
    m_meldungen.clear();
    feld("Edit3")->setText(u"4"_s);
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_p || m_p->isActiveWindow(); }));
    m_p->Zeigen();
    Klicke(knopf("Uebernehmen"));
    QCOMPARE(m_meldungen, QStringList());
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(1));
    QCOMPARE(bausteine()->item(0, 3)->text(), u"4,00 %"_s);
}

void PlanTest::entfernenNachFrage()
{
    Klicke(knopf("Uebernehmen"));
    bausparkasse();
    Klicke(knopf("Uebernehmen"));
    klickeZelle(0, 1);
    // "Nein" keeps the part.
    const QString frage = BoxBei([this] { Klicke(knopf("Entfernen")); }, QMessageBox::No);
    QCOMPARE(frage, u"Den Baustein „Darlehen 1“ aus dem Finanzierungsplan entfernen?"_s);
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(2));
    // "Ja" removes it; the one below moves up and is chosen.
    BoxBei([this] { Klicke(knopf("Entfernen")); }, QMessageBox::Yes);
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(1));
    QCOMPARE(bausteine()->item(0, 0)->text(), u"Darlehen 2"_s);
    QCOMPARE(m_p->gewaehlteZeile(), 0);
    zeigtPlan();
    // A new annuity part takes the least free name.
    Klicke(knopf("Uebernehmen"));
    QCOMPARE(bausteine()->item(1, 0)->text(), u"Darlehen 1"_s);
}

void PlanTest::sechsterBaustein()
{
    for (int i = 0; i < BausteineHoechstens; ++i)
        Klicke(knopf("Uebernehmen"));
    QCOMPARE(bausteine()->rowCount(), BausteineHoechstens);
    const Finanzierungsplan vorher = m_p->plan();
    // Both ways to a sixth part are refused with the message, the plan unchanged.
    QCOMPARE(BoxBei([this] { Klicke(knopf("Uebernehmen")); }), Text(SechsterBausteinMeldung));
    QCOMPARE(BoxBei([this] { Klicke(knopf("FoerderHinzufuegen")); }), Text(SechsterBausteinMeldung));
    QCOMPARE(m_p->plan(), vorher);
    QVERIFY(!m_p->foerderdialog() || !m_p->foerderdialog()->isVisible());
    zeigtPlan();
}

void PlanTest::foerderdarlehenHinzufuegenUndBearbeiten()
{
    Klicke(knopf("Uebernehmen"));
    Foerderdialog* d = dialogOeffnen("FoerderHinzufuegen");
    QVERIFY(d);
    QVERIFY(d->isModal());
    // The defaults: the name, the payout rate, monthly, the main window's payout month.
    QCOMPARE(Steuer<QLineEdit>(d, "FeldBezeichnung")->text(), u"KfW-Darlehen"_s);
    QCOMPARE(Steuer<QLineEdit>(d, "FeldAuszahlungskurs")->text(), u"100,00 %"_s);
    QCOMPARE(Steuer<QComboBox>(d, "FeldZahlweise")->currentText(), u"monatlich"_s);
    QCOMPARE(Steuer<QComboBox>(d, "FeldAuszahlungsmonat")->currentIndex(),
             Steuer<QComboBox>(m_f, "ComboBox4")->currentIndex());
    QCOMPARE(Steuer<QSpinBox>(d, "FeldAuszahlungsjahr")->value(),
             Steuer<SpinEdit>(m_f, "RxSpinEdit3")->value());
    Steuer<QComboBox>(d, "FeldAuszahlungsmonat")->setCurrentIndex(11);
    Steuer<QSpinBox>(d, "FeldAuszahlungsjahr")->setValue(2020);
    tippe(d, "FeldDarlehensbetrag", u"80000"_s);
    tippe(d, "FeldSollzins", u"2,9"_s);
    tippe(d, "FeldLaufzeit", u"30"_s);
    tippe(d, "FeldTilgungsfreieJahre", u"3"_s);
    tippe(d, "FeldZinsbindung", u"10"_s);
    QCOMPARE(m_meldungen, QStringList());
    QCOMPARE(Steuer<QLineEdit>(d, "FeldDarlehensbetrag")->text(), u"80.000,00 DM"_s);
    Klicke(Steuer<QPushButton>(d, "Ok"));
    QVERIFY(!d->isVisible());
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(2));
    const Baustein& neu = m_p->plan().Bausteine[1];
    QCOMPARE(neu, FoerderBaustein("KfW-Darlehen", kfw()));
    QCOMPARE(ArtDes(neu), Bausteinart::Foerderdarlehen);
    // The row's hint names its anf. Tilgungssatz (2,45 % in the programme's own calculator).
    QCOMPARE(bausteine()->item(1, 0)->toolTip(), u"anf. Tilgungssatz 2,45 %"_s);
    QCOMPARE(m_p->gewaehlteZeile(), 1);
    QVERIFY(knopf("Bearbeiten")->isEnabled());
    QVERIFY(!knopf("Ersetzen")->isEnabled());
    QVERIFY(!knopf("Zurueckholen")->isEnabled());
    zeigtPlan();

    // Edited: the dialog shows the part's inputs; the new rate replaces it in its row.
    d = dialogOeffnen("Bearbeiten");
    QVERIFY(d);
    QCOMPARE(Steuer<QLineEdit>(d, "FeldSollzins")->text(), u"2,90 %"_s);
    QCOMPARE(Steuer<QLineEdit>(d, "FeldTilgungsfreieJahre")->text(), u"3 Jahr(e)"_s);
    QCOMPARE(Steuer<QComboBox>(d, "FeldAuszahlungsmonat")->currentIndex(), 11);
    tippe(d, "FeldSollzins", u"3,1"_s);
    Steuer<QComboBox>(d, "FeldZahlweise")->setCurrentIndex(1);
    Klicke(Steuer<QPushButton>(d, "Ok"));
    Foerdereingaben geaendert = kfw();
    geaendert.Felder.Sollzins = "3,10 %";
    geaendert.Zahlweise = Zahlweise::Vierteljaehrlich;
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(2));
    QCOMPARE(m_p->plan().Bausteine[1], FoerderBaustein("KfW-Darlehen", geaendert));
    QVERIFY(bausteine()->item(1, 5)->text().endsWith(u"vierteljährlich"_s));
    zeigtPlan();
}

void PlanTest::abbrechenVerwirft()
{
    m_p->setPlan({{FoerderBaustein("KfW-Darlehen", kfw())}});
    const Finanzierungsplan vorher = m_p->plan();
    klickeZelle(0, 0);
    Foerderdialog* d = dialogOeffnen("Bearbeiten");
    QVERIFY(d);
    tippe(d, "FeldDarlehensbetrag", u"50000"_s);
    // Leaving a rejected value for "Abbrechen" asks nothing: the inputs are dropped.
    Steuer<QLineEdit>(d, "FeldSollzins")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Steuer<QLineEdit>(d, "FeldSollzins"), u"99"_s);
    Klicke(Steuer<QPushButton>(d, "Abbrechen"));
    QVERIFY(!d->isVisible());
    QCOMPARE(m_meldungen, QStringList());
    QCOMPARE(m_p->plan(), vorher);
    // Escape discards as well.
    d = dialogOeffnen("Bearbeiten");
    QVERIFY(d);
    tippe(d, "FeldLaufzeit", u"20"_s);
    QTest::keyClick(Steuer<QLineEdit>(d, "FeldZinsbindung"), Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QCOMPARE(m_p->plan(), vorher);
}

void PlanTest::ablehnung_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("getippt");
    const auto zeile = [](const char* titel, const char* name, Foerderfeld f, const QString& text) {
        QTest::newRow(titel) << QByteArray(name) << static_cast<int>(f) << text;
    };
    zeile("Darlehensbetrag über 9.999.999", "FeldDarlehensbetrag", Foerderfeld::Darlehensbetrag,
          u"10000000"_s);
    zeile("Auszahlungskurs unter der Grenze", "FeldAuszahlungskurs", Foerderfeld::Auszahlungskurs, u"10"_s);
    zeile("Sollzins über 20 %", "FeldSollzins", Foerderfeld::Sollzins, u"20,5"_s);
    zeile("Laufzeit über 35 Jahre", "FeldLaufzeit", Foerderfeld::Laufzeit, u"36"_s);
    zeile("Anlaufjahre nicht unter der Laufzeit", "FeldTilgungsfreieJahre", Foerderfeld::TilgungsfreieJahre,
          u"5"_s);
    zeile("Zinsbindung über der Laufzeit", "FeldZinsbindung", Foerderfeld::Zinsbindung, u"6"_s);
    zeile("Anschlusszins über 20 %", "FeldAnschlusszins", Foerderfeld::Anschlusszins, u"21"_s);
}

void PlanTest::ablehnung()
{
    QFETCH(QByteArray, name);
    QFETCH(int, art);
    QFETCH(QString, getippt);
    Foerderdialog* d = dialogOeffnen("FoerderHinzufuegen");
    QVERIFY(d);
    // A Laufzeit of 5 years bounds the free years and the fixed term.
    tippe(d, "FeldLaufzeit", u"5"_s);
    QCOMPARE(m_meldungen, QStringList());
    auto* f = Steuer<QLineEdit>(d, name.constData());
    Foerdertexte felder = d->eingaben().Felder;
    tippe(d, name.constData(), getippt);
    // The engine's verdict on the text as typed, with the others as they stood.
    const Feldurteil urteil =
        FoerderfeldVerlassen(static_cast<Foerderfeld>(art), getippt.toStdString(), felder);
    QVERIFY(!urteil.angenommen);
    QCOMPARE(m_meldungen, QStringList{Text(urteil.meldung)});
    // The focus is back in the field, its text selected; the dialog stays open.
    QCOMPARE(QApplication::focusWidget(), f);
    QCOMPARE(f->selectedText(), f->text());
    QVERIFY(d->isVisible());
    // The message names the range.
    QVERIFY2(m_meldungen.front().contains(u"zwischen"_s) || m_meldungen.front().contains(u"Bereich"_s),
             qPrintable(m_meldungen.front()));
}

void PlanTest::okPrueftPflichtfelder()
{
    Foerderdialog* d = dialogOeffnen("FoerderHinzufuegen");
    QVERIFY(d);
    tippe(d, "FeldDarlehensbetrag", u"50000"_s);
    // OK with the rate and the terms still empty: the first of them is answered.
    Klicke(Steuer<QPushButton>(d, "Ok"));
    const std::optional<Foerderfehler> fehler = FoerdereingabenPruefen(d->eingaben());
    QVERIFY(fehler);
    QCOMPARE(m_meldungen, QStringList{Text(fehler->Meldung)});
    QVERIFY(d->isVisible());
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(d, "FeldSollzins"));
    QVERIFY(m_p->plan().Bausteine.empty());
}

void PlanTest::bezeichnungAendern()
{
    Klicke(knopf("Uebernehmen"));
    bausteine()->setFocus(Qt::TabFocusReason);
    bausteine()->setCurrentCell(0, 0);
    // F2 edits the name in place; Enter takes it.
    QTest::keyClick(bausteine(), Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, u"Hausbank"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(m_p->plan().Bausteine[0].Bezeichnung, std::string("Hausbank"));
    QTRY_COMPARE(phasen()->horizontalHeaderItem(2)->text(), u"Hausbank"_s);
    // The other columns cannot be edited.
    QVERIFY(!(bausteine()->item(0, 2)->flags() & Qt::ItemIsEditable));
    zeigtPlan();
}

void PlanTest::zwischenablage()
{
    Klicke(knopf("Uebernehmen"));
    bausparkasse();
    Klicke(knopf("Uebernehmen"));
    QApplication::clipboard()->clear();
    Klicke(knopf("Kopieren"));
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    QVERIFY(daten);
    QCOMPARE(daten->text(), Text(PlanAlsText(m_p->plan(), m_p->ergebnis())));
    QCOMPARE(daten->html(), Text(PlanAlsHtml(m_p->plan(), m_p->ergebnis())));
    QVERIFY(daten->text().contains(u"80.557,29"_s));
    QVERIFY(daten->html().contains(u"<table"_s));
}

void PlanTest::diagrammAchsenLesbar()
{
    Klicke(knopf("Uebernehmen"));
    m_p->setPlan({{m_p->plan().Bausteine[0], FoerderBaustein("KfW-Darlehen", kfw())}});
    auto* diagramm = Steuer<Plandiagramm>(m_p, "Diagramm");
    // From the smallest window to a large one, each axis holds its labels in full.
    // QSize(1, 1): the smallest the window lets itself be made.
    for (const QSize groesse : {QSize(1, 1), QSize(1000, 740), QSize(1260, 1000)}) {
        m_p->resize(groesse);
        QCoreApplication::processEvents();
        const QRectF flaeche = diagramm->chart()->plotArea();
        QVERIFY(flaeche.height() > 0);
        // Nothing of the window lies on another part of it: the chart ends above the buttons.
        QVERIFY(diagramm->geometry().bottom() < Steuer<QPushButton>(m_p, "Kopieren")->geometry().top());
        const QFontMetricsF masse(diagramm->achseLinks()->labelsFont());
        for (QCategoryAxis* achse : {diagramm->achseLinks(), diagramm->achseRechts()}) {
            const qsizetype n = achse->count();
            QVERIFY2(n >= 2, qPrintable(QString::number(n)));
            QVERIFY2(static_cast<double>(n) * masse.height() * 1.5 <= flaeche.height(),
                     qPrintable(QString::number(n)));
        }
        const QCategoryAxis* unten = diagramm->achseUnten();
        QVERIFY(unten->count() >= 2);
        QVERIFY(static_cast<double>(unten->count()) * (masse.horizontalAdvance(u"2030"_s) + 8) <=
                flaeche.width());
        // The balance axis reaches the sum of the parts' amounts.
        QVERIFY(diagramm->achseLinks()->max() >= 100000.0 + 80000.0);
    }
}

void PlanTest::zugangsnamen()
{
    Klicke(knopf("Uebernehmen"));
    QCOMPARE(bausteine()->item(0, 2)->data(Qt::AccessibleTextRole).toString(),
             u"Darlehensbetrag, Baustein 1, 100.000,00 DM"_s);
    QCOMPARE(phasen()->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
             u"ab, Phase 1, "_s + phasen()->item(0, 0)->text());
    QAccessibleInterface* wert =
        QAccessible::queryAccessibleInterface(Steuer<QLabel>(m_p, "WertDarlehenInsgesamt"));
    QCOMPARE(wert->text(QAccessible::Name), u"Darlehen insgesamt 100.000,00 DM"_s);
    // Every cell names its column and row; every button has a mnemonic.
    for (QTableWidget* t : {bausteine(), phasen()})
        for (int z = 0; z < t->rowCount(); ++z)
            for (int s = 0; s < t->columnCount(); ++s) {
                const QString name = t->item(z, s)->data(Qt::AccessibleTextRole).toString();
                QVERIFY2(name.startsWith(t->horizontalHeaderItem(s)->text() + u", "_s), qPrintable(name));
                QVERIFY2(name.contains(QString::number(z + 1)), qPrintable(name));
            }
    for (QPushButton* k : m_p->findChildren<QPushButton*>())
        QVERIFY2(k->text().contains(u'&'), qPrintable(k->objectName()));
    // The dialog's fields speak their captions, as the engine words them.
    Foerderdialog* d = dialogOeffnen("FoerderHinzufuegen");
    QVERIFY(d);
    const char* felder[FoerderfelderAnzahl] = {
        "FeldDarlehensbetrag",    "FeldAuszahlungskurs", "FeldSollzins",     "FeldLaufzeit",
        "FeldTilgungsfreieJahre", "FeldZinsbindung",     "FeldAnschlusszins"};
    for (int i = 0; i < FoerderfelderAnzahl; ++i)
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Steuer<QLineEdit>(d, felder[i]))->text(QAccessible::Name),
            Text(Foerderbeschriftung(static_cast<Foerderfeld>(i))));
    QCOMPARE(Steuer<QLineEdit>(d, "FeldBezeichnung")->accessibleName(), u"Bezeichnung"_s);
    QCOMPARE(Steuer<QComboBox>(d, "FeldZahlweise")->accessibleName(), u"Zahlweise"_s);
}

void PlanTest::nurTastatur()
{
    // A button's mnemonic clicks it as a pressed key does: a moment later.
    const auto alt = [](Qt::Key taste) {
        QTest::keyClick(QApplication::focusWidget(), taste, Qt::AltModifier);
        QTest::qWait(150);
    };
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_p; }));
    // Alt+H takes the main window's calculation, twice.
    alt(Qt::Key_H);
    bausparkasse();
    alt(Qt::Key_H);
    QCOMPARE(bausteine()->rowCount(), 2);
    // Alt+T goes to the table; the arrows choose the row.
    alt(Qt::Key_T);
    QCOMPARE(QApplication::focusWidget(), bausteine());
    QTest::keyClick(bausteine(), Qt::Key_Up);
    QCOMPARE(m_p->gewaehlteZeile(), 0);
    // Alt+E replaces row 1 with the calculation in the main window (the building-society loan).
    alt(Qt::Key_E);
    QCOMPARE(m_p->plan().Bausteine[0].Darlehen, m_p->plan().Bausteine[1].Darlehen);
    // Alt+F opens the dialog; its fields are filled by Tab and keys, OK by Alt+O.
    ModalfensterAnkuendigen();
    alt(Qt::Key_F);
    Foerderdialog* d = m_p->foerderdialog();
    QVERIFY(d && QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    QCOMPARE(QApplication::focusWidget(), Steuer<QLineEdit>(d, "FeldBezeichnung"));
    const auto schreibe = [](const QString& text) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Tab);
    };
    schreibe(QString()); // the name stays
    schreibe(u"80000"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the payout rate stays
    schreibe(u"2,9"_s);
    schreibe(u"30"_s);
    schreibe(u"3"_s);
    schreibe(u"10"_s);
    QCOMPARE(m_meldungen, QStringList());
    alt(Qt::Key_O);
    QVERIFY(!d->isVisible());
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(3));
    QCOMPARE(ArtDes(m_p->plan().Bausteine[2]), Bausteinart::Foerderdarlehen);
    QCOMPARE(m_p->plan().Bausteine[2], FoerderBaustein("KfW-Darlehen", [&] {
                 Foerdereingaben e = kfw();
                 e.StartMonat = static_cast<uint16_t>(Steuer<QComboBox>(m_f, "ComboBox4")->currentIndex());
                 e.StartJahr = static_cast<uint16_t>(Steuer<SpinEdit>(m_f, "RxSpinEdit3")->value());
                 return e;
             }()));
    // Alt+B edits the chosen promotional loan; Escape leaves it as it was.
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_p; }));
    ModalfensterAnkuendigen();
    alt(Qt::Key_B);
    QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_p; }));
    // Del on the table removes the chosen part after the question, answered Ja.
    bausteine()->setFocus(Qt::TabFocusReason);
    BoxBei([this] { QTest::keyClick(bausteine(), Qt::Key_Delete); }, QMessageBox::Yes);
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(2));
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_p; }));
    // Alt+Z takes row 1 back into the main window.
    QTest::keyClick(bausteine(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(m_p->gewaehlteZeile(), 0);
    feld("Edit1")->clear();
    alt(Qt::Key_Z);
    QCOMPARE(feld("Edit1")->text(), u"30.000,00 DM"_s);
    // Ctrl+C copies wherever the focus is; Escape hides the window.
    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Text(PlanAlsText(m_p->plan(), m_p->ergebnis())));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_p->isVisible());
    // F4 in the main window brings it back.
    m_f->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_f; }));
    QTest::keyClick(feld("Edit3"), Qt::Key_F4);
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_p; }));
}

void PlanTest::arbeitsdatei()
{
    // The parts go into a work file and come back from it with the same
    // figures (the file writes a field's text in its display format, the
    // part may hold the text of a field still being edited).
    Klicke(knopf("Uebernehmen"));
    m_p->setPlan({{m_p->plan().Bausteine[0], FoerderBaustein("Hausbank-KfW", kfw())}});
    const Finanzierungsplan gespeichert = m_p->plan();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"plan.zinsolt"_s);
    QVERIFY(m_f->DateiSpeichern(pfad));
    m_p->setPlan({});
    QVERIFY(m_f->DateiOeffnen(pfad));
    QCOMPARE(m_p->plan().Bausteine.size(), size_t(2));
    QCOMPARE(m_p->plan().Bausteine[1], gespeichert.Bausteine[1]);
    QCOMPARE(m_p->plan().Bausteine[0].Bezeichnung, gespeichert.Bausteine[0].Bezeichnung);
    QCOMPARE(std::get<Angebot>(m_p->plan().Bausteine[0].Darlehen).Zahlen,
             std::get<Angebot>(gespeichert.Bausteine[0].Darlehen).Zahlen);
    QCOMPARE(m_p->ergebnis(), PlanBerechnen(gespeichert));
    zeigtPlan();

    // A change of the plan is a change of the work: the caption marks it,
    // and taking it back to the file's plan clears the mark.
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – plan.zinsolt"_s);
    Klicke(knopf("Uebernehmen"));
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – plan.zinsolt*"_s);
    m_p->setPlan(gespeichert);
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – plan.zinsolt"_s);
}

QTEST_MAIN(PlanTest)
#include "tst_plan.moc"
