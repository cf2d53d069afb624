// The menu "Datei": the work as a file. Opening reads the file and lets the
// engine check all of it (engine/Arbeitsdatei.h) before any window changes;
// the state then goes in as typing puts it: the field texts, the payout
// month and year, the follow-up inputs and the marks, one calculation, the
// offers of the comparison and the plan. Saving first leaves the field
// being typed into, as a click away would, and writes through QSaveFile
// (teile/Textdatei.h). The caption names the file in use, with "*" while
// the work differs from it.
#include "ui/Tarvilunit.h"
#include "ui_Tarvilunit.h"

#include "engine/Angebot.h"
#include "engine/Arbeitsdatei.h"
#include "engine/Restschuldmodul2.h"
#include "engine/Vorgaben.h"
#include "teile/SpinEdit.h"
#include "teile/Textdatei.h"
#include "teile/Zahltexte.h"
#include "ui/Angebotsvergleich.h"
#include "ui/Ausblickseite.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

static_assert(ErstesAuszahlungsjahr == 1997 && LetztesAuszahlungsjahr == 2020,
              "the payout years of a file are those of the window (teile/Aussehen.h)");

namespace {

const QString Dateiendung = u"zinsolt"_s;
const QString Dateifilter = u"Zinsolt-Dateien (*.zinsolt)"_s;

QString Dateiname(const QString& pfad)
{
    return QFileInfo(pfad).fileName();
}

} // namespace

void TRechnerForm::richteDateiEin()
{
    connect(m_ui->Oeffnen1, &QAction::triggered, this, &TRechnerForm::Oeffnen1Click);
    connect(m_ui->Speichern1, &QAction::triggered, this, &TRechnerForm::Speichern1Click);
    connect(m_ui->Speichernunter1, &QAction::triggered, this, &TRechnerForm::Speichernunter1Click);
}

void TRechnerForm::setPlanzugang(Planzugang zugang)
{
    m_planzugang = std::move(zugang);
}

Arbeitsstand TRechnerForm::arbeitsstand() const
{
    Arbeitsstand stand;
    stand.Rechnung = AngebotseingabenAus(Berechnung, VorgabetexteDerFelder(),
                                         static_cast<uint16_t>(m_ui->ComboBox4->currentIndex()),
                                         static_cast<uint16_t>(m_ui->RxSpinEdit3->value()),
                                         m_ui->TabSheetAusblick->anschlusszinsText().toStdString(),
                                         m_ui->TabSheetAusblick->anschlusstilgungText().toStdString());
    // A comparison not yet opened holds no offer.
    if (const Angebotsvergleich* vergleich = m_helfer.Vergleich.gemacht()) {
        const Angebotsspalten& spalten = vergleich->spalten();
        for (size_t s = 0; s < spalten.size(); ++s)
            if (spalten[s])
                stand.Angebote[s] = spalten[s]->Eingaben;
    }
    if (m_planzugang.holen)
        stand.Plan = PlaneingabenAus(m_planzugang.holen());
    else if (m_planteile)
        stand.Plan = *m_planteile;
    return stand;
}

bool TRechnerForm::geaendert() const
{
    // Compared as the file would hold it: a field being typed into shows
    // its value otherwise than once left, which is no change.
    return !m_datei.isEmpty() && ArbeitsdateiText(arbeitsstand()) != m_gespeichert;
}

void TRechnerForm::ZustandGeaendert()
{
    // Before any file the caption stays the program's name.
    if (m_datei.isEmpty())
        return;
    const QString titel = u"Zinsolt – "_s + Dateiname(m_datei) + (geaendert() ? u"*"_s : QString());
    if (windowTitle() != titel)
        setWindowTitle(titel);
}

void TRechnerForm::Dateifehler(const QString& titel, const QString& meldung)
{
    QMessageBox box(QMessageBox::Warning, titel, meldung, QMessageBox::Ok, this);
    box.setObjectName(u"Dateifehler"_s);
    box.exec();
}

QString TRechnerForm::DateiWaehlen(bool speichern)
{
    // Qt's own dialog, in the program's German.
    QFileDialog dialog(this, speichern ? u"Speichern unter"_s : u"Öffnen"_s);
    dialog.setObjectName(u"Dateiwahl"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(Dateifilter);
    if (speichern)
        dialog.setDefaultSuffix(Dateiendung);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The folder of the file in use, before any the current folder.
    if (m_datei.isEmpty()) {
        dialog.setDirectory(QDir::currentPath());
    } else {
        dialog.setDirectory(QFileInfo(m_datei).absolutePath());
        if (speichern)
            dialog.selectFile(Dateiname(m_datei));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString pfad = dialog.selectedFiles().constFirst();
    // A name without a suffix gets the program's.
    if (speichern && QFileInfo(pfad).suffix().isEmpty())
        pfad += u'.' + Dateiendung;
    return pfad;
}

bool TRechnerForm::AenderungenKlaeren()
{
    if (!geaendert())
        return true;
    QMessageBox frage(QMessageBox::Question, u"Zinsolt"_s,
                      u"Die Änderungen an „"_s + Dateiname(m_datei) + u"“ speichern?"_s,
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    frage.setObjectName(u"Aenderungsfrage"_s);
    frage.button(QMessageBox::Save)->setText(u"Speichern"_s);
    frage.button(QMessageBox::Discard)->setText(u"Verwerfen"_s);
    frage.button(QMessageBox::Cancel)->setText(u"Abbrechen"_s);
    frage.setDefaultButton(QMessageBox::Save);
    frage.setEscapeButton(QMessageBox::Cancel);
    switch (frage.exec()) {
    case QMessageBox::Save:
        return DateiSpeichern(m_datei);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TRechnerForm::ArbeitsstandEinsetzen(const Arbeitsstand& stand)
{
    // The main window's inputs as an offer taken back: the texts, the month,
    // the follow-up inputs, the marks, then the calculation.
    AngebotEinsetzen(stand.Rechnung);
    const bool mitSondertilgung = std::any_of(stand.Rechnung.Marken.begin(), stand.Rechnung.Marken.end(),
                                              [](const Monatsmarke& m) { return m.Sondertilgung; });
    m_ui->Button6->setEnabled(mitSondertilgung);
    if (Angebotsvergleich* vergleich = m_helfer.Vergleich())
        vergleich->setzeSpalten(AngeboteAus(stand));
    if (m_planzugang.einsetzen)
        m_planzugang.einsetzen(PlanAus(stand.Plan));
    else
        m_planteile = std::make_unique<std::vector<Planbausteineingaben>>(stand.Plan);
}

bool TRechnerForm::DateiOeffnen(const QString& pfad)
{
    const QString name = Dateiname(pfad);
    const Dateilesung lesung = TextdateiLesen(pfad, ArbeitsdateiHoechstgroesse);
    if (lesung.zuGross) {
        Dateifehler(u"Öffnen"_s, Text(ArbeitsdateiZuGross(name.toStdString())));
        return false;
    }
    if (!lesung.text) {
        Dateifehler(u"Öffnen"_s, Text(ArbeitsdateiNichtLesbar(QDir::toNativeSeparators(pfad).toStdString(),
                                                              lesung.fehlernummer)));
        return false;
    }
    const Dateiinhalt inhalt = ArbeitsdateiLesen(*lesung.text, name.toStdString());
    if (!inhalt.stand) {
        Dateifehler(u"Öffnen"_s, Text(inhalt.meldung));
        return false;
    }
    // The file in use before the calculation, so that the caption follows it.
    m_datei.clear();
    ArbeitsstandEinsetzen(*inhalt.stand);
    // The work as the windows hold it now is the file's (a special
    // repayment above its month's balance, say, stands lowered).
    m_datei = QFileInfo(pfad).absoluteFilePath();
    m_gespeichert = ArbeitsdateiText(arbeitsstand());
    ZustandGeaendert();
    return true;
}

bool TRechnerForm::DateiSpeichern(const QString& pfad)
{
    // What the user typed counts, as once the field is left (in the group
    // "Vorgaben" or on the tab "Effektivzins"); a value its check rejects
    // has been answered and nothing is written.
    if (!EingabeAbschliessen())
        return false;
    const QString name = Dateiname(pfad);
    const Arbeitsstand stand = arbeitsstand();
    if (const std::optional<std::string> grund = ArbeitsstandPruefen(stand, name.toStdString())) {
        Dateifehler(u"Speichern"_s, Text(*grund));
        return false;
    }
    std::string text = ArbeitsdateiText(stand);
    if (const std::optional<int> fehler = TextdateiSchreiben(pfad, text)) {
        Dateifehler(u"Speichern"_s, Text(ArbeitsdateiNichtGeschrieben(
                                        QDir::toNativeSeparators(pfad).toStdString(), *fehler)));
        return false;
    }
    m_datei = QFileInfo(pfad).absoluteFilePath();
    m_gespeichert = std::move(text);
    ZustandGeaendert();
    return true;
}

void TRechnerForm::Oeffnen1Click()
{
    if (!AenderungenKlaeren())
        return;
    const QString pfad = DateiWaehlen(false);
    if (!pfad.isEmpty())
        DateiOeffnen(pfad);
}

void TRechnerForm::Speichern1Click()
{
    if (m_datei.isEmpty())
        Speichernunter1Click();
    else
        DateiSpeichern(m_datei);
}

void TRechnerForm::Speichernunter1Click()
{
    const QString pfad = DateiWaehlen(true);
    if (!pfad.isEmpty())
        DateiSpeichern(pfad);
}

void TRechnerForm::closeEvent(QCloseEvent* event)
{
    // Before any file nothing is asked, as the program always closed.
    if (!AenderungenKlaeren()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // The program ends with its main window: the windows opened beside it
    // (the comparison, the financing plan) close with it. Left open, they
    // would keep the event loop running on work that was just discarded.
    if (m_helfer.NebenfensterSchliessen)
        m_helfer.NebenfensterSchliessen();
}
