// The tab "Effektivzins" of the main window: where it stands beside the two
// designed tabs, its two follow-up fields with their formats, rules,
// rejection and hint, and its figures after each kind of change, compared
// with the engine's outlook of the same record.
#include "Testhilfen.h"
#include "engine/Angebot.h"
#include "engine/Ausblick.h"
#include "engine/Restschuldmodul2.h"
#include "report/Bandbericht.h"
#include "report/TarvilDrucken.h"
#include "report/Tarvilpreview.h"
#include "teile/Meldung.h"
#include "teile/Zahltexte.h"
#include "ui/Angebotsvergleich.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <map>

using namespace Qt::StringLiterals;

namespace {

const QString MeldungAnschlusszins =
    u"Der Anschlusszins sollte im Bereich zwischen 0,01 % und 20 % liegen."_s;
const QString MeldungAnschlusstilgung =
    u"Der anfängliche Tilgungssatz für den Anschluss sollte im Bereich\rzwischen 0,10 % und 30,00 % liegen."_s;

// The value labels of the tab and the texts of the engine they show.
const std::pair<const char*, std::string Ausblicktexte::*> Werte[] = {
    {"WertAuszahlungsbetrag", &Ausblicktexte::Auszahlungsbetrag},
    {"WertDisagio", &Ausblicktexte::Disagio},
    {"WertEffektiverJahreszins", &Ausblicktexte::EffektiverJahreszins},
    {"WertAnschlussrate", &Ausblicktexte::Anschlussrate},
    {"WertSchuldenfreiIm", &Ausblicktexte::SchuldenfreiIm},
    {"WertGesamtlaufzeit", &Ausblicktexte::Gesamtlaufzeit},
    {"WertLetzteRate", &Ausblicktexte::LetzteRate},
    {"WertZinsenNachZinsbindung", &Ausblicktexte::ZinsenNachZinsbindung},
    {"WertZinsenInsgesamt", &Ausblicktexte::ZinsenInsgesamt},
};

// The value labels of the tab with their captions and the band's value
// elements that print the same figure.
const struct
{
    const char* wert;
    const char* beschriftung;
    const char* band;
} Bandwerte[] = {
    {"WertAuszahlungsbetrag", "LabelAuszahlungsbetrag", "AusblickAuszahlungsbetrag"},
    {"WertDisagio", "LabelDisagio", "AusblickDisagio"},
    {"WertEffektiverJahreszins", "LabelEffektiverJahreszins", "AusblickEffektivzins"},
    {"WertAnschlussrate", "LabelAnschlussrate", "AusblickAnschlussrate"},
    {"WertSchuldenfreiIm", "LabelSchuldenfreiIm", "AusblickSchuldenfrei"},
    {"WertGesamtlaufzeit", "LabelGesamtlaufzeit", "AusblickGesamtlaufzeit"},
    {"WertLetzteRate", "LabelLetzteRate", "AusblickLetzteRate"},
    {"WertZinsenNachZinsbindung", "LabelZinsenNachZinsbindung", "AusblickZinsenNachZinsbindung"},
    {"WertZinsenInsgesamt", "LabelZinsenInsgesamt", "AusblickZinsenInsgesamt"},
    {"LabelHinweis", nullptr, "AusblickHinweis"},
    {"LabelAnschlusshinweis", nullptr, "AusblickAnschlusshinweis"},
};

} // namespace

class AusblickTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reiter();
    void zahlenWieDieEngine_data();
    void zahlenWieDieEngine();
    void auszahlungskursAendertNurDenEffektivzins();
    void felder_data();
    void felder();
    void zurueckweisung_data();
    void zurueckweisung();
    void zurueckweisungBeimReiterwechsel_data();
    void zurueckweisungBeimReiterwechsel();
    void hinweisStattTilgung();
    void inZinsbindungGetilgt();
    void ohneBerechnungLeer();
    void berichtMitDenAnschlussfeldern();
    void vergleichOeffnen();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;
    QStringList m_meldungen;

    QLineEdit* feld(const char* name) const { return Steuer<QLineEdit>(m_f, name); }
    QString wert(const char* name) const { return Steuer<QLabel>(m_f, name)->text(); }
    // Types into a field and leaves it by Tab.
    void tippen(const char* name, const QString& text) const
    {
        QLineEdit* f = feld(name);
        f->setFocus(Qt::TabFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Tab);
    }
    // 100.000 DM over 10 years at 7 % with 1 % repayment, paid out at the given rate.
    void darlehen(const QString& kurs = u"100,00 %"_s) const
    {
        feld("Edit1")->setText(u"100.000,00 DM"_s);
        feld("Edit9")->setText(kurs);
        feld("Edit2")->setText(u"10 Jahr(e)"_s);
        feld("Edit3")->setText(u"7,00 %"_s);
        feld("Edit4")->setText(u"1,00 %"_s);
        feld("Edit5")->clear();
        feld("Edit6")->clear();
        m_f->Button2Click();
    }
    // Every figure of the tab against the engine's outlook of `Berechnung`.
    void vergleicheMitEngine() const
    {
        const Ausblicktexte t =
            AusblicktexteBerechnen(AusblickBerechnen(Berechnung, m_f->anschlussvorgaben()));
        for (const auto& [name, text] : Werte)
            QCOMPARE(wert(name), Text(t.*text));
    }
    // F2: the closing band of the report as printed, the preview closed again.
    const GedrucktesBand* band()
    {
        QTest::keyClick(m_f, Qt::Key_F2);
        m_programm.VorSchauForm->hide();
        m_f->activateWindow();
        const auto seiten = m_programm.DF->Seiten();
        const auto baender = seiten->seite(seiten->anzahl()).baenderDerArt(Bandart::Abschluss);
        return baender.size() == 1 ? baender.front() : nullptr;
    }
    // The band prints what the tab shows: each figure the tab shows with its
    // caption and the same text, none that it hides; in each column of the
    // band and each block of the tab the rows shown stand one below the
    // other, without a gap.
    void bandWieDerReiter()
    {
        const GedrucktesBand* b = band();
        QVERIFY(b);
        for (const auto& w : Bandwerte) {
            const auto* wertfeld = Steuer<QLabel>(m_f, w.wert);
            const Berichtselement* element = b->band.finde(QString::fromLatin1(w.band));
            QVERIFY2(element, w.band);
            const bool gezeigt = !wertfeld->isHidden();
            QVERIFY2(element->aktiv == gezeigt, w.band);
            if (!gezeigt)
                continue;
            QCOMPARE(element->text, wertfeld->text());
            if (w.beschriftung) {
                const auto* beschriftung = Steuer<QLabel>(m_f, w.beschriftung);
                QVERIFY(!beschriftung->isHidden());
                QCOMPARE(beschriftung->y(), wertfeld->y());
                const Berichtselement* text = b->band.finde(u"Text"_s + element->name);
                QVERIFY(text && text->aktiv);
                QCOMPARE(text->y, element->y);
            }
        }
        // The captions the band prints have their values.
        const auto istBeschriftung = [](const Berichtselement& e) {
            return e.name.startsWith(u"TextAusblick"_s) && e.name != u"TextAusblick"_s;
        };
        for (const Berichtselement& e : b->band.elemente) {
            if (!istBeschriftung(e) || !e.aktiv)
                continue;
            const Berichtselement* wert = b->band.finde(e.name.mid(4));
            QVERIFY2(wert && wert->aktiv && !wert->text.isEmpty(), qPrintable(e.name));
        }
        // No two rows shown on one place, on the tab and in the band.
        QList<QPair<int, int>> plaetze;
        for (const Wertfeld* w : Steuer<QWidget>(m_f, "TabSheetAusblick")->findChildren<Wertfeld*>()) {
            if (w->isHidden())
                continue;
            const QPair<int, int> platz(w->parentWidget()->y(), w->y());
            QVERIFY2(!plaetze.contains(platz), qPrintable(w->objectName()));
            plaetze << platz;
        }
        QList<QPair<double, double>> gedruckt;
        for (const Berichtselement& e : b->band.elemente) {
            if (!istBeschriftung(e) || !e.aktiv)
                continue;
            const QPair<double, double> platz(e.x, e.y);
            QVERIFY2(!gedruckt.contains(platz), qPrintable(e.name));
            gedruckt << platz;
        }
    }
    // The texts of every value label outside the tab.
    std::map<QString, QString> anzeigenAusserhalb() const
    {
        std::map<QString, QString> texte;
        const QWidget* seite = Steuer<QWidget>(m_f, "TabSheetAusblick");
        for (const QLabel* l : m_f->findChildren<QLabel*>())
            if (!seite->isAncestorOf(l))
                texte[l->objectName()] = l->text();
        return texte;
    }
};

void AusblickTest::initTestCase()
{
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    m_f->show();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

void AusblickTest::init()
{
    m_meldungen.clear();
    SetzeMeldungsHaken([this](QWidget*, const QString& text) { m_meldungen << text; });
    MarkenLoeschen();
    feld("Anschlusszinsfeld")->clear();
    feld("Anschlusstilgungsfeld")->clear();
    darlehen();
}

void AusblickTest::cleanup()
{
    SetzeMeldungsHaken({});
}

void AusblickTest::reiter()
{
    auto* reiter = Steuer<QTabWidget>(m_f, "PageControl1");
    QCOMPARE(reiter->count(), 3);
    QCOMPARE(reiter->widget(0), Steuer<QWidget>(m_f, "TabSheet3"));
    QCOMPARE(reiter->widget(1), Steuer<QWidget>(m_f, "TabSheet2"));
    QCOMPARE(reiter->widget(2), Steuer<QWidget>(m_f, "TabSheetAusblick"));
    QCOMPARE(reiter->tabText(0), u"Sondertilgung / Tilgungsaussetzung"_s);
    QCOMPARE(reiter->tabText(1), u"Darlehensverlauf"_s);
    QCOMPARE(reiter->tabText(2), u"Effektivzins"_s);
    // The designed page shows at start; the three tabs stand in one row,
    // whole, without scroll buttons.
    QCOMPARE(reiter->currentIndex(), 0);
    const QTabBar* leiste = reiter->tabBar();
    QVERIFY(leiste->tabRect(2).right() <= leiste->width());
    for (const QToolButton* knopf : leiste->findChildren<QToolButton*>())
        QVERIFY(!knopf->isVisible());
    QCOMPARE(leiste->tabRect(0).y(), leiste->tabRect(2).y());
    // The new page is as large as the designed ones.
    const QSize seite = reiter->widget(0)->size();
    reiter->setCurrentIndex(2);
    QCOMPARE(reiter->widget(2)->size(), seite);
    QCOMPARE(reiter->tabBar()->height(), leiste->height());
    reiter->setCurrentIndex(0);
    QCOMPARE(reiter->widget(0)->size(), seite);
}

void AusblickTest::zahlenWieDieEngine_data()
{
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("zins");
    QTest::addColumn<QString>("tilgung");
    QTest::newRow("ohne Disagio, Rate bleibt") << u"100,00 %"_s << QString() << QString();
    QTest::newRow("96 % Auszahlung") << u"96,00 %"_s << QString() << QString();
    QTest::newRow("Anschlusszins niedriger") << u"100,00 %"_s << u"5,00 %"_s << QString();
    QTest::newRow("neue Tilgung") << u"98,00 %"_s << u"6,00 %"_s << u"3,00 %"_s;
}

void AusblickTest::zahlenWieDieEngine()
{
    QFETCH(QString, kurs);
    QFETCH(QString, zins);
    QFETCH(QString, tilgung);
    feld("Anschlusszinsfeld")->setText(zins);
    feld("Anschlusstilgungsfeld")->setText(tilgung);
    darlehen(kurs);
    vergleicheMitEngine();
    QVERIFY(!wert("WertEffektiverJahreszins").isEmpty());
    QVERIFY(!wert("WertGesamtlaufzeit").isEmpty());
    // A reader speaks each value with its caption.
    auto* effektiv = Steuer<QLabel>(m_f, "WertEffektiverJahreszins");
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(effektiv);
    QVERIFY(zugang);
    QCOMPARE(zugang->text(QAccessible::Name), u"effektiver Jahreszins "_s + effektiv->text());
}

void AusblickTest::auszahlungskursAendertNurDenEffektivzins()
{
    const std::map<QString, QString> vorher = anzeigenAusserhalb();
    const QString effektivVorher = wert("WertEffektiverJahreszins");
    QCOMPARE(wert("WertDisagio"), u"0,00 DM"_s);
    tippen("Edit9", u"96"_s);
    QCOMPARE(feld("Edit9")->text(), u"96,00 %"_s);
    QCOMPARE(wert("WertAuszahlungsbetrag"), u"96.000,00 DM"_s);
    QCOMPARE(wert("WertDisagio"), u"4.000,00 DM"_s);
    QVERIFY(wert("WertEffektiverJahreszins") != effektivVorher);
    vergleicheMitEngine();
    // Nothing on the two designed tabs or beside them changes.
    QCOMPARE(anzeigenAusserhalb(), vorher);
}

void AusblickTest::felder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("danach");
    QTest::addColumn<QString>("beimBetreten");
    QTest::newRow("Anschlusszins ganz")
        << QByteArray("Anschlusszinsfeld") << u"6"_s << u"6,00 %"_s << u"6,00"_s;
    QTest::newRow("Anschlusszins mit Komma")
        << QByteArray("Anschlusszinsfeld") << u"5,375"_s << u"5,38 %"_s << u"5,38"_s;
    QTest::newRow("Anschlusszins kleinster")
        << QByteArray("Anschlusszinsfeld") << u"0,01"_s << u"0,01 %"_s << u"0,01"_s;
    QTest::newRow("Anschlusszins null ist leer")
        << QByteArray("Anschlusszinsfeld") << u"0,004"_s << QString() << QString();
    QTest::newRow("Anschlusszins leer")
        << QByteArray("Anschlusszinsfeld") << QString() << QString() << QString();
    QTest::newRow("Tilgung") << QByteArray("Anschlusstilgungsfeld") << u"2"_s << u"2,00 %"_s << u"2,00"_s;
    QTest::newRow("Tilgung groesste")
        << QByteArray("Anschlusstilgungsfeld") << u"30"_s << u"30,00 %"_s << u"30,00"_s;
}

void AusblickTest::felder()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, getippt);
    QFETCH(QString, danach);
    QFETCH(QString, beimBetreten);
    tippen(name.constData(), getippt);
    QCOMPARE(m_meldungen, QStringList());
    QCOMPARE(feld(name.constData())->text(), danach);
    vergleicheMitEngine();
    // Entering shows the bare number, selected so that typing replaces it.
    QLineEdit* f = feld(name.constData());
    f->setFocus(Qt::TabFocusReason);
    QCOMPARE(f->text(), beimBetreten);
    QCOMPARE(f->selectedText(), beimBetreten);
    QTest::keyClick(f, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != f);
    QCOMPARE(f->text(), danach);
}

void AusblickTest::zurueckweisung_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Anschlusszins zu hoch")
        << QByteArray("Anschlusszinsfeld") << u"20,01"_s << MeldungAnschlusszins;
    QTest::newRow("Tilgung zu klein")
        << QByteArray("Anschlusstilgungsfeld") << u"0,05"_s << MeldungAnschlusstilgung;
    QTest::newRow("Tilgung zu hoch") << QByteArray("Anschlusstilgungsfeld") << u"31"_s
                                     << MeldungAnschlusstilgung;
}

void AusblickTest::zurueckweisung()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, getippt);
    QFETCH(QString, meldung);
    const QString vorher = wert("WertZinsenInsgesamt");
    tippen(name.constData(), getippt);
    QCOMPARE(m_meldungen, QStringList{meldung});
    // The focus is back in the field, its text selected; the rejected value
    // counts as not given.
    QLineEdit* f = feld(name.constData());
    QCOMPARE(QApplication::focusWidget(), f);
    QCOMPARE(f->selectedText(), f->text());
    QCOMPARE(wert("WertZinsenInsgesamt"), vorher);
    f->clear();
    Steuer<QLineEdit>(m_f, "Edit1")->setFocus(Qt::TabFocusReason);
}

void AusblickTest::zurueckweisungBeimReiterwechsel_data()
{
    QTest::addColumn<bool>("perKlick");
    QTest::addColumn<bool>("boxAktiv");
    QTest::newRow("Strg+Tab") << false << false;
    QTest::newRow("Klick auf einen anderen Reiter") << true << false;
    // As the real box does: it takes the activation, and the window gets
    // it back only after the box has gone.
    QTest::newRow("Strg+Tab, die Meldung aktiv") << false << true;
}

void AusblickTest::zurueckweisungBeimReiterwechsel()
{
    QFETCH(bool, perKlick);
    QFETCH(bool, boxAktiv);
    QWidget box;
    if (boxAktiv)
        SetzeMeldungsHaken([this, &box](QWidget*, const QString& text) {
            m_meldungen << text;
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            box.hide();
        });
    auto* reiter = Steuer<QTabWidget>(m_f, "PageControl1");
    reiter->setCurrentIndex(2);
    tippen("Anschlusszinsfeld", u"5"_s);
    QCOMPARE(feld("Anschlusszinsfeld")->text(), u"5,00 %"_s);
    const QString mitFuenf = wert("WertZinsenInsgesamt");

    // A rejected value, and the tab left before the field is.
    QLineEdit* f = feld("Anschlusszinsfeld");
    f->setFocus(Qt::TabFocusReason);
    f->selectAll();
    QTest::keyClicks(f, u"25"_s);
    if (perKlick)
        Klicke(reiter->tabBar(), Qt::LeftButton, {}, reiter->tabBar()->tabRect(0).center());
    else
        QTest::keyClick(f, Qt::Key_Tab, Qt::ControlModifier);

    // Answered as in the group "Vorgaben": the message, the tab and the
    // focus back, the rejected text selected to be typed over.
    QCOMPARE(m_meldungen, QStringList{MeldungAnschlusszins});
    QCOMPARE(reiter->currentIndex(), 2);
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QTRY_COMPARE(QApplication::focusWidget(), f);
    QCOMPARE(f->text(), u"25,00 %"_s);
    QCOMPARE(f->selectedText(), f->text());
    // Nothing more once the event loop has run.
    QTest::qWait(20);
    QCOMPARE(m_meldungen.size(), 1);
    QCOMPARE(QApplication::focusWidget(), f);

    // The rejected value counts as not given: the figures, the report and
    // an offer of the window all read the field so.
    QVERIFY(wert("WertZinsenInsgesamt") != mitFuenf);
    vergleicheMitEngine();
    bandWieDerReiter();
    QCOMPARE(f->text(), u"25,00 %"_s);
    const Angebot angebot = m_f->aktuellesAngebot();
    QCOMPARE(Text(Zellentext(Vergleichszeile::Gesamtlaufzeit, angebot)), wert("WertGesamtlaufzeit"));
    QCOMPARE(Text(Zellentext(Vergleichszeile::ZinsenInsgesamt, angebot)), wert("WertZinsenInsgesamt"));
    QCOMPARE(Text(Zellentext(Vergleichszeile::Anschlusszins, angebot)), u"7,00 %"_s);

    f->clear();
    Steuer<QLineEdit>(m_f, "Edit1")->setFocus(Qt::TabFocusReason);
    reiter->setCurrentIndex(0);
}

void AusblickTest::inZinsbindungGetilgt()
{
    auto* reiter = Steuer<QTabWidget>(m_f, "PageControl1");
    reiter->setCurrentIndex(2);
    // 10.000 DM at 6 % with 1.000 DM a month: repaid in the eleventh month
    // of the one year.
    feld("Edit1")->setText(u"10.000,00 DM"_s);
    feld("Edit2")->setText(u"1 Jahr(e)"_s);
    feld("Edit3")->setText(u"6,00 %"_s);
    feld("Edit4")->clear();
    feld("Edit5")->setText(u"1.000,00 DM"_s);
    m_f->Button2Click();
    vergleicheMitEngine();

    // The sentence in place of the follow-up inputs; no caption without its value.
    auto* satz = Steuer<QLabel>(m_f, "LabelAnschlusshinweis");
    QVERIFY(satz->isVisible());
    QCOMPARE(satz->text(), u"Das Darlehen ist innerhalb der Zinsbindung getilgt."_s);
    for (const char* name : {"Anschlusszinsfeld", "Anschlusstilgungsfeld", "LabelAnschlusszins",
                             "LabelAnschlusstilgung", "WertAnschlussrate", "LabelAnschlussrate",
                             "WertZinsenNachZinsbindung", "LabelZinsenNachZinsbindung"})
        QVERIFY2(!Steuer<QWidget>(m_f, name)->isVisible(), name);
    for (const char* name :
         {"WertSchuldenfreiIm", "WertGesamtlaufzeit", "WertLetzteRate", "WertZinsenInsgesamt"})
        QVERIFY2(Steuer<QWidget>(m_f, name)->isVisible() && !wert(name).isEmpty(), name);
    // The payoff rows move up into the places of the rows left out.
    QCOMPARE(Steuer<QLabel>(m_f, "WertSchuldenfreiIm")->y(), 91);
    QCOMPARE(Steuer<QLabel>(m_f, "LabelSchuldenfreiIm")->y(), 91);
    QCOMPARE(Steuer<QLabel>(m_f, "WertZinsenInsgesamt")->y(), 164);
    QVERIFY(satz->geometry().bottom() < Steuer<QWidget>(m_f, "LinieAnschluss2")->y());
    bandWieDerReiter();

    // A loan with a follow-up again: the inputs and every row come back.
    darlehen();
    QVERIFY(!satz->isVisible());
    QVERIFY(feld("Anschlusszinsfeld")->isVisible());
    for (const auto& [name, text] : Werte)
        QVERIFY2(Steuer<QWidget>(m_f, name)->isVisible(), name);
    QCOMPARE(Steuer<QLabel>(m_f, "WertSchuldenfreiIm")->y(), 107);
    QCOMPARE(Steuer<QLabel>(m_f, "WertZinsenInsgesamt")->y(), 180);
    bandWieDerReiter();
    reiter->setCurrentIndex(0);
}

void AusblickTest::hinweisStattTilgung()
{
    // The empty follow-up rate shows the nominal rate greyed.
    QCOMPARE(feld("Anschlusszinsfeld")->placeholderText(), u"7,00 %"_s);
    // At 20 % the payment of 7 % + 1 % no longer covers the interest.
    tippen("Anschlusszinsfeld", u"20"_s);
    auto* hinweis = Steuer<QLabel>(m_f, "LabelHinweis");
    QVERIFY(!hinweis->isHidden());
    QCOMPARE(hinweis->text(), u"Die Rate deckt den Anschlusszins nicht: das Darlehen wird so nie getilgt."_s);
    QVERIFY(Steuer<QLabel>(m_f, "WertGesamtlaufzeit")->isHidden());
    vergleicheMitEngine();
    // The band prints the sentence and the rows of the tab, no caption of
    // the payoff figures.
    bandWieDerReiter();
    // A new repayment rate derives a payment that does.
    tippen("Anschlusstilgungsfeld", u"1"_s);
    QVERIFY(hinweis->isHidden());
    QVERIFY(!Steuer<QLabel>(m_f, "WertGesamtlaufzeit")->isHidden());
    vergleicheMitEngine();
    bandWieDerReiter();
    // At 2 % with 0,1 % the loan still stands a hundred years on.
    tippen("Anschlusszinsfeld", u"2"_s);
    tippen("Anschlusstilgungsfeld", u"0,1"_s);
    QVERIFY(!hinweis->isHidden());
    QCOMPARE(hinweis->text(), u"100 Jahre nach Ablauf der Zinsbindung noch nicht getilgt"_s);
    bandWieDerReiter();
}

void AusblickTest::ohneBerechnungLeer()
{
    tippen("Edit1", QString());
    for (const auto& [name, text] : Werte) {
        QCOMPARE(wert(name), QString());
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(Steuer<QLabel>(m_f, name));
        QCOMPARE(zugang->text(QAccessible::Name), QString());
    }
    QCOMPARE(feld("Anschlusszinsfeld")->placeholderText(), QString());
    // The loan again: the figures come back.
    darlehen();
    QVERIFY(!wert("WertEffektiverJahreszins").isEmpty());
}

void AusblickTest::berichtMitDenAnschlussfeldern()
{
    // F2 prints the outlook of the tab's follow-up inputs as shown.
    tippen("Anschlusszinsfeld", u"5"_s);
    tippen("Anschlusstilgungsfeld", u"2"_s);
    QTest::keyClick(m_f, Qt::Key_F2);
    const auto seiten = m_programm.DF->Seiten();
    QVERIFY(seiten);
    const auto baender = seiten->seite(seiten->anzahl()).baenderDerArt(Bandart::Abschluss);
    QCOMPARE(baender.size(), std::size_t(1));
    const auto wertIm = [&](const QString& name) {
        for (const Berichtselement& e : baender.front()->band.elemente)
            if (e.name == name)
                return e.text;
        return QString();
    };
    QCOMPARE(wertIm(u"AusblickAnschlusszins"_s), u"5,00 %"_s);
    QCOMPARE(wertIm(u"AusblickAnschlussrate"_s), wert("WertAnschlussrate"));
    QCOMPARE(wertIm(u"AusblickGesamtlaufzeit"_s), wert("WertGesamtlaufzeit"));
    QCOMPARE(wertIm(u"AusblickZinsenInsgesamt"_s), wert("WertZinsenInsgesamt"));
    m_programm.VorSchauForm->hide();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

void AusblickTest::vergleichOeffnen()
{
    auto* vergleich = m_programm.Vergleich.get();
    QVERIFY(vergleich);
    QVERIFY(!vergleich->isVisible());
    auto* knopf = Steuer<QPushButton>(m_f, "VergleichKnopf");
    QCOMPARE(knopf->text(), u"Angebote &vergleichen …"_s);
    knopf->click();
    QVERIFY(vergleich->isVisible());
    QVERIFY(!vergleich->isModal());
    vergleich->hide();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QTest::keyClick(m_f, Qt::Key_F3);
    QVERIFY(vergleich->isVisible());
    vergleich->hide();
}

QTEST_MAIN(AusblickTest)
#include "tst_ausblick.moc"
