// The menu "Datei" of the started program: saving a calculation with its
// marks, follow-up inputs and offers and opening it in a program started
// anew gives every figure to the bit; "Speichern unter …" and "Öffnen …"
// through Qt's file dialog, typed into as a user types; the caption with
// the file's name and its "*"; the question on closing and on opening with
// unsaved changes; a bad file leaves every control as it was; a failed save
// leaves the old file and nothing beside it; the command line.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "engine/Angebot.h"
#include "engine/Arbeitsdatei.h"
#include "engine/Restschuldmodul2.h"
#include "teile/SpinEdit.h"
#include "tests/engine/GleicheBits.h"
#include "ui/Angebotsvergleich.h"
#include "ui/Finanzierungsplanfenster.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Everything a user sees of the windows' state: every text field, label,
// list and spin field of the main window and of the comparison, the
// caption, the record to the bit.
struct Anblick
{
    QStringList texte;
    std::unique_ptr<TBerechnung> berechnung = std::make_unique<TBerechnung>();
};

Anblick AnblickVon(const Programmfenster& p)
{
    Anblick a;
    for (const QWidget* fenster :
         {static_cast<const QWidget*>(p.RechnerForm.get()), static_cast<const QWidget*>(p.Vergleich.get())}) {
        a.texte << fenster->windowTitle();
        for (const QLineEdit* feld : fenster->findChildren<QLineEdit*>())
            a.texte << feld->objectName() + u'=' + feld->text();
        for (const QLabel* label : fenster->findChildren<QLabel*>())
            a.texte << label->objectName() + u'=' + label->text();
        for (const QComboBox* liste : fenster->findChildren<QComboBox*>())
            a.texte << liste->objectName() + u'=' + QString::number(liste->currentIndex());
        for (const SpinEdit* spin : fenster->findChildren<SpinEdit*>())
            a.texte << spin->objectName() + u'=' + QString::number(spin->value());
    }
    *a.berechnung = Berechnung;
    return a;
}

void ErwarteGleich(const Anblick& x, const Anblick& y)
{
    QCOMPARE(x.texte, y.texte);
    const std::string unterschied = ErsterUnterschied(*x.berechnung, *y.berechnung);
    QVERIFY2(unterschied.empty(), unterschied.c_str());
}

// Answers the next modal window from inside it: `antwort` gets it once it
// is the active modal window.
void Beantworte(std::function<void(QWidget*)> antwort)
{
    ModalfensterAnkuendigen();
    auto* warten = new QTimer(qApp);
    warten->setInterval(5);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, antwort = std::move(antwort)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        warten->stop();
        warten->deleteLater();
        antwort(modal);
    });
    warten->start();
}

// Types the name into Qt's file dialog and presses its accept button, as a
// user does; the dialog shows the folder the test works in.
void DateiwahlTippen(const QString& pfad, QString* titel = nullptr)
{
    Beantworte([pfad, titel](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        if (titel)
            *titel = dialog->windowTitle() + u'|' + dialog->nameFilters().join(u';');
        auto* name = Steuer<QLineEdit>(dialog, "fileNameEdit");
        // The keys go to the dialog as the active window, as a user's do.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, pfad);
        // The completion list that typing opens goes, as Escape sends it;
        // then the dialog's accept button.
        if (QWidget* liste = QApplication::activePopupWidget())
            liste->close();
        auto* knoepfe = Steuer<QDialogButtonBox>(dialog, "buttonBox");
        for (QAbstractButton* knopf : knoepfe->buttons())
            if (knoepfe->buttonRole(knopf) == QDialogButtonBox::AcceptRole)
                Klicke(knopf);
    });
}

// Closes the next message box with `knopf`, keeping its text.
void BoxBeantworten(QString* text, QMessageBox::StandardButton knopf = QMessageBox::Ok)
{
    Beantworte([text, knopf](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        *text = box->text();
        if (QAbstractButton* b = box->button(knopf)) {
            *text += u'|' + b->text();
            b->click();
        } else {
            box->reject();
        }
    });
}

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void Schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

} // namespace

class DateiTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void speichernSchliessenOeffnen();
    void speichernUnterMitDemDialog();
    void oeffnenMitDemDialog();
    void titelUndStern();
    void frageBeimSchliessen_data();
    void frageBeimSchliessen();
    void frageBeimOeffnen();
    void beendenSchliesstAlleFenster();
    void ohneDateiKeineFrage();
    void feldInArbeitZaehlt();
    void schlechteDateiAendertNichts_data();
    void schlechteDateiAendertNichts();
    void speichernScheitert_data();
    void speichernScheitert();
    void befehlszeile_data();
    void befehlszeile();
    void dateiDerBefehlszeile();

private:
    Programmfenster m_programm;
    TRechnerForm* m_f = nullptr;
    std::unique_ptr<QTemporaryDir> m_ordner;

    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    QLineEdit* feld(const char* name) const { return Steuer<QLineEdit>(m_f, name); }
    void starten();
    void beispielstand();
    void fokusWeg();
};

void DateiTest::starten()
{
    m_programm = {};
    MarkenLoeschen();
    m_programm = ProgrammStarten(*static_cast<QApplication*>(QCoreApplication::instance()));
    m_f = m_programm.RechnerForm.get();
    m_f->show();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

void DateiTest::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    // The file dialog opens in the current folder before any file is used.
    QDir::setCurrent(m_ordner->path());
    starten();
}

void DateiTest::cleanup()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    m_programm = {};
    m_ordner.reset();
}

// The field with the focus shows its value ready to be typed over; moved
// on, as a user moves on, it shows it as left.
void DateiTest::fokusWeg()
{
    Steuer<QWidget>(m_f, "TB1")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

void DateiTest::beispielstand()
{
    // A loan with marks and follow-up inputs, stored as offer B, then
    // changed: the file holds both.
    Angebotseingaben e;
    e.Felder = {"250.000,00 DM", "96,50 %", "10 Jahr(e)", "7,25 %", "1,00 %", "", ""};
    e.StartMonat = 3;
    e.StartJahr = 1999;
    e.Marken[5].Aussetzung = true;
    e.Marken[12] = {false, true, 5000.0};
    e.Marken[24] = {true, true, 1234.56};
    e.Anschlusszins = "5,50 %";
    m_f->AngebotEinsetzen(e);
    m_programm.Vergleich->UebernehmenClick(1);
    feld("Edit3")->setText(u"6,80 %"_s);
    m_f->Button2Click();
}

void DateiTest::speichernSchliessenOeffnen()
{
    beispielstand();
    QVERIFY(m_f->DateiSpeichern(pfad(u"angebot.zinsolt"_s)));
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – angebot.zinsolt"_s);
    fokusWeg();
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – angebot.zinsolt"_s);
    const Anblick vorher = AnblickVon(m_programm);
    const Angebotsspalten spalten = m_programm.Vergleich->spalten();

    // The program closed and started again, then the file opened.
    m_f->close();
    starten();
    QCOMPARE(m_f->windowTitle(), u"Zinsolt"_s);
    QVERIFY(m_f->DateiOeffnen(pfad(u"angebot.zinsolt"_s)));
    fokusWeg();
    ErwarteGleich(vorher, AnblickVon(m_programm));
    // The offers with the same figures (a text stored while its field had
    // the focus comes back as the field shows it once left).
    for (size_t i = 0; i < spalten.size(); ++i) {
        QCOMPARE(m_programm.Vergleich->spalten()[i].has_value(), spalten[i].has_value());
        if (spalten[i])
            QVERIFY(m_programm.Vergleich->spalten()[i]->Zahlen == spalten[i]->Zahlen);
    }
    QVERIFY(!m_f->geaendert());
}

void DateiTest::speichernUnterMitDemDialog()
{
    beispielstand();
    // No file yet: "Speichern" asks for a name; the suffix comes by itself.
    QString dialog;
    DateiwahlTippen(u"neu"_s, &dialog);
    Steuer<QAction>(m_f, "Speichern1")->trigger();
    QCOMPARE(dialog, u"Speichern unter|Zinsolt-Dateien (*.zinsolt)"_s);
    QVERIFY(QFile::exists(pfad(u"neu.zinsolt"_s)));
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – neu.zinsolt"_s);
    QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files), QStringList{u"neu.zinsolt"_s});

    // "Speichern" now writes the file in use without asking (no dialog is
    // expected: the watch would fail the test).
    feld("Edit3")->setText(u"7,10 %"_s);
    m_f->Button2Click();
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – neu.zinsolt*"_s);
    Steuer<QAction>(m_f, "Speichern1")->trigger();
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – neu.zinsolt"_s);
    QVERIFY(Inhalt(pfad(u"neu.zinsolt"_s)).contains("\"Nominalzins\": \"7,10 %\""));

    // "Speichern unter …" under another name; that one is in use from then on.
    DateiwahlTippen(u"zweite.zinsolt"_s);
    Steuer<QAction>(m_f, "Speichernunter1")->trigger();
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – zweite.zinsolt"_s);
    QCOMPARE(Inhalt(pfad(u"zweite.zinsolt"_s)), Inhalt(pfad(u"neu.zinsolt"_s)));

    // Cancelled, nothing is written.
    Beantworte([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Steuer<QAction>(m_f, "Speichernunter1")->trigger();
    QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files).size(), 2);
}

void DateiTest::oeffnenMitDemDialog()
{
    beispielstand();
    QVERIFY(m_f->DateiSpeichern(pfad(u"a.zinsolt"_s)));
    fokusWeg();
    const Anblick vorher = AnblickVon(m_programm);
    m_f->close();
    starten();
    QString dialog;
    DateiwahlTippen(u"a.zinsolt"_s, &dialog);
    Steuer<QAction>(m_f, "Oeffnen1")->trigger();
    QCOMPARE(dialog, u"Öffnen|Zinsolt-Dateien (*.zinsolt)"_s);
    fokusWeg();
    ErwarteGleich(vorher, AnblickVon(m_programm));

    // The menu "Datei" in its order, "Beenden" last.
    QStringList menue;
    for (const QAction* a : Steuer<QMenu>(m_f, "Datei1")->actions())
        menue << (a->isSeparator() ? u"-"_s : a->text() + u' ' + a->shortcut().toString());
    QCOMPARE(menue, (QStringList{u"&Öffnen … Ctrl+O"_s, u"&Speichern Ctrl+S"_s,
                                 u"Speichern &unter … Ctrl+Shift+S"_s, u"-"_s, u"&Beenden Ctrl+F4"_s}));
}

void DateiTest::titelUndStern()
{
    QCOMPARE(m_f->windowTitle(), u"Zinsolt"_s);
    beispielstand();
    // Changes before any file leave the caption alone.
    QCOMPARE(m_f->windowTitle(), u"Zinsolt"_s);
    QVERIFY(m_f->DateiSpeichern(pfad(u"t.zinsolt"_s)));
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – t.zinsolt"_s);

    // A field left with a new value, a mark, a follow-up input, an offer:
    // each marks the work as changed; going back to the file's state clears it.
    feld("Edit1")->setFocus();
    feld("Edit1")->setText(u"260000"_s);
    feld("Edit9")->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – t.zinsolt*"_s);
    feld("Edit1")->setText(u"250.000,00 DM"_s);
    m_f->Button2Click();
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – t.zinsolt"_s);

    Berechnung.Monate[40].Aussetzung = true;
    m_f->Button2Click();
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – t.zinsolt*"_s);
    Berechnung.Monate[40].Aussetzung = false;
    m_f->Button2Click();
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – t.zinsolt"_s);

    m_programm.Vergleich->LeerenClick(1);
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – t.zinsolt*"_s);
    m_programm.Vergleich->UebernehmenClick(2);
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – t.zinsolt*"_s);
    QVERIFY(m_f->DateiSpeichern(pfad(u"t.zinsolt"_s)));
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – t.zinsolt"_s);
}

void DateiTest::frageBeimSchliessen_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("Speichern") << int(QMessageBox::Save) << true << true;
    QTest::newRow("Verwerfen") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << false << false;
}

void DateiTest::frageBeimSchliessen()
{
    QFETCH(int, knopf);
    QFETCH(bool, geschlossen);
    QFETCH(bool, gespeichert);
    beispielstand();
    QVERIFY(m_f->DateiSpeichern(pfad(u"f.zinsolt"_s)));
    const QByteArray alt = Inhalt(pfad(u"f.zinsolt"_s));
    feld("Edit3")->setText(u"5,00 %"_s);
    m_f->Button2Click();

    QString frage;
    BoxBeantworten(&frage, QMessageBox::StandardButton(knopf));
    Steuer<QAction>(m_f, "Beenden1")->trigger();
    const QString knopftext = knopf == QMessageBox::Save      ? u"Speichern"_s
                              : knopf == QMessageBox::Discard ? u"Verwerfen"_s
                                                              : u"Abbrechen"_s;
    QCOMPARE(frage, u"Die Änderungen an „f.zinsolt“ speichern?|"_s + knopftext);
    QCOMPARE(!m_f->isVisible(), geschlossen);
    QCOMPARE(Inhalt(pfad(u"f.zinsolt"_s)) != alt, gespeichert);
}

void DateiTest::frageBeimOeffnen()
{
    beispielstand();
    QVERIFY(m_f->DateiSpeichern(pfad(u"eins.zinsolt"_s)));
    feld("Edit3")->setText(u"5,00 %"_s);
    m_f->Button2Click();
    QVERIFY(m_f->DateiSpeichern(pfad(u"zwei.zinsolt"_s)));
    feld("Edit3")->setText(u"6,00 %"_s);
    m_f->Button2Click();

    // Cancelled: no dialog, nothing changed.
    QString frage;
    BoxBeantworten(&frage, QMessageBox::Cancel);
    Steuer<QAction>(m_f, "Oeffnen1")->trigger();
    QCOMPARE(frage, u"Die Änderungen an „zwei.zinsolt“ speichern?|Abbrechen"_s);
    QCOMPARE(feld("Edit3")->text(), u"6,00 %"_s);

    // Discarded: the dialog, then the other file.
    BoxBeantworten(&frage, QMessageBox::Discard);
    DateiwahlTippen(u"eins.zinsolt"_s);
    Steuer<QAction>(m_f, "Oeffnen1")->trigger();
    QCOMPARE(feld("Edit3")->text(), u"6,80 %"_s);
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – eins.zinsolt"_s);
}

// The program ends with its main window: the comparison and the plan,
// opened beside it, close with it, so that no window is left to keep Qt's
// event loop running (it ends when the last window closes); cancelled,
// every window stays.
void DateiTest::beendenSchliesstAlleFenster()
{
    beispielstand();
    QVERIFY(m_f->DateiSpeichern(pfad(u"b.zinsolt"_s)));
    feld("Edit3")->setText(u"5,00 %"_s);
    m_f->Button2Click();
    for (const Qt::Key taste : {Qt::Key_F3, Qt::Key_F4}) {
        QTest::keyClick(QApplication::focusWidget(), taste);
        QVERIFY(m_programm.Vergleich.gemacht());
        m_f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_f));
    }
    QVERIFY(m_programm.Vergleich->isVisible());
    QVERIFY(m_programm.Plan() && m_programm.Plan()->isVisible());

    QString frage;
    BoxBeantworten(&frage, QMessageBox::Cancel);
    Steuer<QAction>(m_f, "Beenden1")->trigger();
    QVERIFY(m_f->isVisible() && m_programm.Vergleich->isVisible() && m_programm.Plan()->isVisible());

    BoxBeantworten(&frage, QMessageBox::Discard);
    Steuer<QAction>(m_f, "Beenden1")->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + u' ' + w->windowTitle()));
}

void DateiTest::ohneDateiKeineFrage()
{
    beispielstand();
    // No file was used: closing asks nothing (the watch fails any box).
    Steuer<QAction>(m_f, "Beenden1")->trigger();
    QVERIFY(!m_f->isVisible());
}

void DateiTest::feldInArbeitZaehlt()
{
    // Ctrl+S while the loan amount is still being typed: the field is left
    // as a click away would leave it, and the file holds what it shows.
    QVERIFY(m_f->DateiSpeichern(pfad(u"e.zinsolt"_s)));
    Klicke(feld("Edit1"));
    QTest::keyClicks(feld("Edit1"), u"180000"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The focus stays in the field, which shows its value ready to be typed over.
    QCOMPARE(feld("Edit1")->text(), u"180000,00"_s);
    QVERIFY(Inhalt(pfad(u"e.zinsolt"_s)).contains("\"Darlehensbetrag_Pfennig\": 18000000"));
    QCOMPARE(m_f->windowTitle(), u"Zinsolt – e.zinsolt"_s);

    // A value its check rejects is answered as on leaving, and nothing is written.
    const QByteArray alt = Inhalt(pfad(u"e.zinsolt"_s));
    Klicke(feld("Edit3"));
    QTest::keyClicks(feld("Edit3"), u"25"_s);
    QString meldung;
    BoxBeantworten(&meldung);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(meldung.startsWith(u"Der Nominalzinssatz sollte"_s), qPrintable(meldung));
    QCOMPARE(Inhalt(pfad(u"e.zinsolt"_s)), alt);
}

void DateiTest::schlechteDateiAendertNichts_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    QByteArray gut;
    {
        Arbeitsstand s;
        s.Rechnung.Felder = {"100.000,00 DM", "100,00 %", "10 Jahr(e)", "7,00 %", "1,00 %", "", ""};
        s.Rechnung.StartJahr = 2000;
        s.Angebote[1] = s.Rechnung;
        gut = QByteArray::fromStdString(ArbeitsdateiText(s));
    }
    QByteArray zins = gut;
    zins.replace(R"("Nominalzins": "7,00 %")", R"("Nominalzins": "25")");
    QTest::newRow("Nominalzins 25")
        << zins
        << u"Die Datei „schlecht.zinsolt“ enthält im Feld „Nominalzins in %“ den Wert "
           u"„25“; erlaubt sind 1 % bis 20 % oder leer."_s;
    QByteArray angebot = gut;
    angebot.replace(angebot.lastIndexOf("\"Auszahlungsjahr\": 2000"), 23, "\"Auszahlungsjahr\": 1996");
    QTest::newRow("Angebot B im Jahr 1996") << angebot
                                            << u"Die Datei „schlecht.zinsolt“ enthält in Angebot B im Feld "
                                               u"„Auszahlungsjahr“ den Wert „1996“; erlaubt "
                                               u"sind 1997 bis 2020."_s;
    QTest::newRow("abgeschnitten")
        << gut.left(200)
        << u"Die Datei „schlecht.zinsolt“ ist unvollständig: sie endet mitten im Text "
           u"(nach 200 Bytes)."_s;
    QTest::newRow("ein Bild")
        << QByteArray("\x89PNG\r\n\x1a\n", 8)
        << u"Die Datei „schlecht.zinsolt“ ist keine Zinsolt-Datei: sie ist kein gültiger "
           u"JSON-Text (Fehler bei Byte 1)."_s;
    QTest::newRow("groesser als 1 MB")
        << gut + QByteArray(qsizetype{1024} * 1024, ' ')
        << u"Die Datei „schlecht.zinsolt“ ist größer als 1 MB und damit keine Zinsolt-Datei."_s;
}

void DateiTest::schlechteDateiAendertNichts()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    beispielstand();
    QVERIFY(m_f->DateiSpeichern(pfad(u"gut.zinsolt"_s)));
    feld("Edit3")->setText(u"5,00 %"_s);
    m_f->Button2Click();
    const Anblick vorher = AnblickVon(m_programm);

    Schreibe(pfad(u"schlecht.zinsolt"_s), inhalt);
    QString gezeigt;
    BoxBeantworten(&gezeigt);
    QVERIFY(!m_f->DateiOeffnen(pfad(u"schlecht.zinsolt"_s)));
    QCOMPARE(gezeigt, meldung + u"|OK"_s);
    ErwarteGleich(vorher, AnblickVon(m_programm));
    QVERIFY(m_f->geaendert());
}

void DateiTest::speichernScheitert_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("grund");
    QTest::newRow("fehlender Ordner")
        << u"fehlt/a.zinsolt"_s << u"Die Datei oder ihr Ordner existiert nicht."_s;
    QTest::newRow("volle Platte") << u"/dev/full"_s
                                  << u"Auf dem Gerät ist kein Speicherplatz mehr verfügbar."_s;
    QTest::newRow("schreibgeschützt") << u"geschuetzt.zinsolt"_s << u"Der Zugriff wurde verweigert."_s;
}

void DateiTest::speichernScheitert()
{
    QFETCH(QString, ziel);
    QFETCH(QString, grund);
    const QString datei = ziel.startsWith(u'/') ? ziel : pfad(ziel);
    if (ziel == u"geschuetzt.zinsolt"_s) {
        if (geteuid() == 0)
            QSKIP("root may write a read-only file");
        Schreibe(datei, "alt");
        QFile::setPermissions(datei, QFileDevice::ReadOwner);
    }
    beispielstand();
    const QStringList vorher = QDir(m_ordner->path()).entryList(QDir::AllEntries | QDir::Hidden);
    QString meldung;
    BoxBeantworten(&meldung);
    QVERIFY(!m_f->DateiSpeichern(datei));
    QCOMPARE(meldung, u"Die Datei „"_s + QDir::toNativeSeparators(datei) +
                          u"“ konnte nicht geschrieben werden: "_s + grund + u"|OK"_s);
    // The old file as it was, nothing left beside it, no file in use.
    QCOMPARE(QDir(m_ordner->path()).entryList(QDir::AllEntries | QDir::Hidden), vorher);
    if (ziel == u"geschuetzt.zinsolt"_s)
        QCOMPARE(Inhalt(datei), QByteArray("alt"));
    QCOMPARE(m_f->windowTitle(), u"Zinsolt"_s);
}

void DateiTest::befehlszeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("beenden");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("ohne") << QStringList{u"zinsolt"_s} << QString() << false << 0;
    QTest::newRow("eine Datei") << QStringList{u"zinsolt"_s, u"a.zinsolt"_s} << u"a.zinsolt"_s << false << 0;
    QTest::newRow("Hilfe") << QStringList{u"zinsolt"_s, u"--help"_s} << QString() << true << 0;
    QTest::newRow("zwei Dateien") << QStringList{u"zinsolt"_s, u"a"_s, u"b"_s} << QString() << true << 1;
    QTest::newRow("fremde Option") << QStringList{u"zinsolt"_s, u"--gibt-es-nicht"_s} << QString() << true
                                   << 1;
}

void DateiTest::befehlszeile()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, datei);
    QFETCH(bool, beenden);
    QFETCH(int, ergebnis);
    const Befehlszeile zeile = BefehlszeileLesen(argumente);
    QCOMPARE(zeile.datei, datei);
    QCOMPARE(zeile.beenden, beenden);
    QCOMPARE(zeile.ergebnis, ergebnis);
    if (argumente.contains(u"--help"_s))
        QVERIFY2(zeile.ausgabe.contains(u"DATEI"_s), qPrintable(zeile.ausgabe));
}

void DateiTest::dateiDerBefehlszeile()
{
    // The start as main() makes it: the windows, then the file named.
    beispielstand();
    QVERIFY(m_f->DateiSpeichern(pfad(u"start.zinsolt"_s)));
    fokusWeg();
    const Anblick vorher = AnblickVon(m_programm);
    m_f->close();
    starten();
    const Befehlszeile zeile = BefehlszeileLesen({u"zinsolt"_s, pfad(u"start.zinsolt"_s)});
    QVERIFY(m_f->DateiOeffnen(zeile.datei));
    fokusWeg();
    ErwarteGleich(vorher, AnblickVon(m_programm));
}

QTEST_MAIN(DateiTest)
#include "tst_datei.moc"
