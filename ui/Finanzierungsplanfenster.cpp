#include "ui/Finanzierungsplanfenster.h"

#include "ui_Finanzierungsplanfenster.h"

#include "report/Planbericht.h"
#include "report/Tarvilpreview.h"
#include "teile/Abbau.h"
#include "teile/Bildschirmplatz.h"
#include "teile/Zahltexte.h"
#include "ui/Foerderdialog.h"
#include "ui/Plandiagramm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The names of the whole plan's rows ("Zeile…" for the caption, "Wert…"
// for the value), in the order of Planzeile.
constexpr std::array<const char*, PlanzeilenAnzahl> Planzeilennamen = {
    "DarlehenInsgesamt", "AuszahlungInsgesamt", "Gesamteffektivzins", "RestschuldInsgesamt",
    "ZinsenBisHorizont", "SchuldenfreiIm",      "ZinsenInsgesamt",
};

// The message on a sixth part. Without a window manager nobody hands the
// activation back once the box has gone: the window takes it.
void SechsterBausteinAbgelehnt(QWidget* fenster)
{
    QMessageBox::information(fenster, u"Information"_s, Text(SechsterBausteinMeldung), QMessageBox::Ok);
    fenster->activateWindow();
}

// Puts the text, its alignment, the reader's name and the hint into a cell,
// touching only what differs (each change repaints and may widen the
// column); true when the text changed.
bool ZelleSetzen(QTableWidget* tabelle, int zeile, int spalte, const QString& text, Qt::Alignment ausrichtung,
                 const QString& zugang, const QString& hinweis, bool editierbar)
{
    QTableWidgetItem* zelle = tabelle->item(zeile, spalte);
    const bool neu = !zelle;
    if (neu) {
        zelle = new QTableWidgetItem(text);
        zelle->setTextAlignment(ausrichtung | Qt::AlignVCenter);
        zelle->setFlags(editierbar ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                                   : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        zelle->setData(Qt::AccessibleTextRole, zugang);
        zelle->setToolTip(hinweis);
        tabelle->setItem(zeile, spalte, zelle);
        return true;
    }
    const bool anders = zelle->text() != text;
    if (anders)
        zelle->setText(text);
    if (zelle->data(Qt::AccessibleTextRole).toString() != zugang)
        zelle->setData(Qt::AccessibleTextRole, zugang);
    if (zelle->toolTip() != hinweis)
        zelle->setToolTip(hinweis);
    return anders;
}

// A reader speaks the column, the row and the value.
QString Zugangsname(const QString& spalte, const QString& zeile, const QString& text)
{
    return spalte + u", "_s + zeile + u", "_s + (text.isEmpty() ? u"leer"_s : text);
}

// The widest a column grows for its heading; a longer heading wraps.
constexpr int SpalteHoechstens = 130;
// Room beside a cell's text and a heading's.
constexpr int Zellrand = 12;

// Each column as wide as its widest text, its heading up to
// SpalteHoechstens (a longer one wraps), the rows' height for `zeilen`
// rows. The texts are measured with the table's font, not laid out.
void TabelleEinpassen(QTableWidget* tabelle, int zeilen)
{
    const QFontMetrics masse(tabelle->font());
    const QFontMetrics kopfMasse(tabelle->horizontalHeader()->font());
    for (int s = 0; s < tabelle->columnCount(); ++s) {
        int breite = 0;
        for (int z = 0; z < tabelle->rowCount(); ++z)
            if (const QTableWidgetItem* zelle = tabelle->item(z, s))
                breite = std::max(breite, masse.horizontalAdvance(zelle->text()) + Zellrand);
        if (const QTableWidgetItem* kopf = tabelle->horizontalHeaderItem(s)) {
            // A heading of several words wraps at the widest of them.
            int wort = 0;
            for (const QString& teil : kopf->text().split(u' '))
                wort = std::max(wort, kopfMasse.horizontalAdvance(teil));
            breite =
                std::max({breite, wort + Zellrand,
                          std::min(kopfMasse.horizontalAdvance(kopf->text()) + Zellrand, SpalteHoechstens)});
        }
        if (tabelle->columnWidth(s) != breite)
            tabelle->setColumnWidth(s, breite);
    }
    // Room for the rows also when a narrow window shows the scroll bar below them.
    const int hoehe = tabelle->horizontalHeader()->height() +
                      zeilen * tabelle->verticalHeader()->defaultSectionSize() + 2 * tabelle->frameWidth() +
                      2 + tabelle->horizontalScrollBar()->sizeHint().height();
    if (tabelle->height() != hoehe)
        tabelle->setFixedHeight(hoehe);
}

} // namespace

Finanzierungsplanfenster::Finanzierungsplanfenster(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::Finanzierungsplanfenster>())
{
    m_ui->setupUi(this);
    setObjectName(u"Finanzierungsplan"_s);

    QTableWidget* bausteine = m_ui->Bausteintabelle;
    bausteine->setColumnCount(BausteinspaltenAnzahl);
    for (int s = 0; s < BausteinspaltenAnzahl; ++s)
        m_bausteinkoepfe << Text(Bausteinkopf(static_cast<Bausteinspalte>(s)));
    bausteine->setHorizontalHeaderLabels(m_bausteinkoepfe);
    // Headings of two lines where they are long.
    for (QTableWidget* t : {bausteine, m_ui->Belastungstabelle}) {
        t->horizontalHeader()->setDefaultAlignment(
            Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
        t->horizontalHeader()->setFixedHeight(2 * fontMetrics().height() + 8);
    }
    bausteine->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // The rows are named by their first column; no row numbers beside them.
    bausteine->verticalHeader()->setVisible(false);
    m_ui->Belastungstabelle->verticalHeader()->setVisible(false);
    m_ui->Belastungstabelle->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    connect(m_ui->Uebernehmen, &QPushButton::clicked, this, &Finanzierungsplanfenster::UebernehmenClick);
    connect(m_ui->Zurueckholen, &QPushButton::clicked, this, &Finanzierungsplanfenster::ZurueckholenClick);
    connect(m_ui->Ersetzen, &QPushButton::clicked, this, &Finanzierungsplanfenster::ErsetzenClick);
    connect(m_ui->FoerderHinzufuegen, &QPushButton::clicked, this,
            &Finanzierungsplanfenster::FoerderHinzufuegenClick);
    connect(m_ui->Bearbeiten, &QPushButton::clicked, this, &Finanzierungsplanfenster::BearbeitenClick);
    connect(m_ui->Entfernen, &QPushButton::clicked, this, &Finanzierungsplanfenster::EntfernenClick);
    connect(m_ui->Kopieren, &QPushButton::clicked, this, &Finanzierungsplanfenster::KopierenClick);
    connect(m_ui->Drucken, &QPushButton::clicked, this, &Finanzierungsplanfenster::DruckenClick);
    connect(m_ui->Schliessen, &QPushButton::clicked, this, &QWidget::hide);
    connect(bausteine, &QTableWidget::itemChanged, this, &Finanzierungsplanfenster::bezeichnungGeaendert);
    connect(bausteine, &QTableWidget::itemSelectionChanged, this, &Finanzierungsplanfenster::knoepfeAnpassen);

    // Ctrl+C copies the plan wherever the focus is in the window.
    auto* kopieren = new QAction(this);
    kopieren->setShortcut(QKeySequence::Copy);
    kopieren->setShortcutContext(Qt::WindowShortcut);
    connect(kopieren, &QAction::triggered, this, &Finanzierungsplanfenster::KopierenClick);
    addAction(kopieren);
    // Del removes the chosen part, as "entfernen" does.
    auto* entfernen = new QAction(this);
    entfernen->setShortcut(QKeySequence::Delete);
    entfernen->setShortcutContext(Qt::WidgetShortcut);
    connect(entfernen, &QAction::triggered, this, &Finanzierungsplanfenster::EntfernenClick);
    bausteine->addAction(entfernen);

    planZeigen();
    // The empty table's columns as wide as their headings.
    TabelleEinpassen(bausteine, BausteineHoechstens);
}

Finanzierungsplanfenster::~Finanzierungsplanfenster()
{
    // From here on the controls call none of this window's handlers.
    KinderVerbindungenTrennen(this);
}

void Finanzierungsplanfenster::setHauptfenster(Holen holen, Stand stand, Einsetzen einsetzen,
                                               const QWidget* hauptfenster)
{
    m_holen = std::move(holen);
    m_stand = std::move(stand);
    m_einsetzen = std::move(einsetzen);
    m_hauptfenster = hauptfenster;
}

void Finanzierungsplanfenster::Zeigen()
{
    // The first time beside the main window where the screen has room
    // (otherwise in its middle); later where the user left it.
    if (!m_platziert) {
        m_platziert = true;
        if (m_hauptfenster)
            NebenFenster(this, m_hauptfenster);
        else
            BildschirmMitte(this);
    }
    show();
    raise();
    activateWindow();
}

void Finanzierungsplanfenster::setPlan(Finanzierungsplan plan)
{
    m_plan = std::move(plan);
    planZeigen();
    waehle(m_plan.Bausteine.empty() ? -1 : 0);
}

int Finanzierungsplanfenster::gewaehlteZeile() const
{
    const QList<QTableWidgetItem*> gewaehlt = m_ui->Bausteintabelle->selectedItems();
    return gewaehlt.isEmpty() ? -1 : gewaehlt.front()->row();
}

void Finanzierungsplanfenster::waehle(int zeile)
{
    QTableWidget* t = m_ui->Bausteintabelle;
    if (zeile < 0 || zeile >= t->rowCount()) {
        t->clearSelection();
        knoepfeAnpassen();
        return;
    }
    t->setCurrentCell(zeile, 0);
    t->selectRow(zeile);
}

void Finanzierungsplanfenster::UebernehmenClick()
{
    if (!m_holen)
        return;
    if (static_cast<int>(m_plan.Bausteine.size()) >= BausteineHoechstens) {
        SechsterBausteinAbgelehnt(this);
        return;
    }
    // The main window's input is checked before anything is stored.
    const std::optional<Angebot> angebot = m_holen();
    if (!angebot)
        return;
    Baustein b =
        AnnuitaetenBaustein(VorgabeBezeichnung(m_plan, Bausteinart::Annuitaetendarlehen), angebot->Eingaben);
    if (!BausteinHinzufuegen(m_plan, std::move(b))) {
        SechsterBausteinAbgelehnt(this);
        return;
    }
    planZeigen();
    waehle(static_cast<int>(m_plan.Bausteine.size()) - 1);
}

void Finanzierungsplanfenster::ZurueckholenClick()
{
    const int zeile = gewaehlteZeile();
    if (zeile < 0 || !m_einsetzen)
        return;
    if (const auto* angebot = std::get_if<Angebot>(&m_plan.Bausteine[static_cast<size_t>(zeile)].Darlehen))
        m_einsetzen(angebot->Eingaben);
}

void Finanzierungsplanfenster::ErsetzenClick()
{
    const int zeile = gewaehlteZeile();
    if (zeile < 0 || !m_holen)
        return;
    if (ArtDes(m_plan.Bausteine[static_cast<size_t>(zeile)]) != Bausteinart::Annuitaetendarlehen)
        return;
    const std::optional<Angebot> angebot = m_holen();
    if (!angebot)
        return;
    Baustein& alt = m_plan.Bausteine[static_cast<size_t>(zeile)];
    alt = AnnuitaetenBaustein(alt.Bezeichnung, angebot->Eingaben);
    planZeigen();
    waehle(zeile);
}

void Finanzierungsplanfenster::FoerderHinzufuegenClick()
{
    if (static_cast<int>(m_plan.Bausteine.size()) >= BausteineHoechstens) {
        SechsterBausteinAbgelehnt(this);
        return;
    }
    dialogOeffnen(-1);
}

void Finanzierungsplanfenster::BearbeitenClick()
{
    const int zeile = gewaehlteZeile();
    if (zeile < 0 || ArtDes(m_plan.Bausteine[static_cast<size_t>(zeile)]) != Bausteinart::Foerderdarlehen)
        return;
    dialogOeffnen(zeile);
}

void Finanzierungsplanfenster::dialogOeffnen(int zeile)
{
    if (!m_dialog) {
        m_dialog = new Foerderdialog(this);
        connect(m_dialog, &QDialog::accepted, this, &Finanzierungsplanfenster::dialogAngenommen);
        // Without a window manager nobody hands the activation back.
        connect(m_dialog, &QDialog::finished, this, [this] { activateWindow(); });
    }
    m_dialogZeile = zeile;
    if (zeile < 0) {
        // A new loan pays out in the main window's payout month.
        const Angebotseingaben haupt = m_stand ? m_stand() : Angebotseingaben{};
        m_dialog->setWindowTitle(u"Förderdarlehen hinzufügen"_s);
        m_dialog->setzen(Text(VorgabeBezeichnung(m_plan, Bausteinart::Foerderdarlehen)),
                         FoerdereingabenVorgabe(haupt.StartMonat, haupt.StartJahr));
    } else {
        const Baustein& b = m_plan.Bausteine[static_cast<size_t>(zeile)];
        m_dialog->setWindowTitle(u"Förderdarlehen bearbeiten"_s);
        m_dialog->setzen(Text(b.Bezeichnung), std::get<Foerderdarlehen>(b.Darlehen).Eingaben);
    }
    // Modal to this window only; its answer comes back through accepted().
    // Without a window manager nobody activates it: it takes the keys itself.
    m_dialog->open();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void Finanzierungsplanfenster::dialogAngenommen()
{
    Baustein b = FoerderBaustein(m_dialog->bezeichnung().toStdString(), m_dialog->eingaben());
    int zeile = m_dialogZeile;
    if (zeile >= 0 && zeile < static_cast<int>(m_plan.Bausteine.size())) {
        m_plan.Bausteine[static_cast<size_t>(zeile)] = std::move(b);
    } else {
        if (!BausteinHinzufuegen(m_plan, std::move(b))) {
            SechsterBausteinAbgelehnt(this);
            return;
        }
        zeile = static_cast<int>(m_plan.Bausteine.size()) - 1;
    }
    planZeigen();
    waehle(zeile);
    m_ui->Bausteintabelle->setFocus(Qt::OtherFocusReason);
}

void Finanzierungsplanfenster::EntfernenClick()
{
    const int zeile = gewaehlteZeile();
    if (zeile < 0)
        return;
    const QString name = Text(m_plan.Bausteine[static_cast<size_t>(zeile)].Bezeichnung);
    const auto antwort =
        QMessageBox::question(this, u"Baustein entfernen"_s,
                              u"Den Baustein „"_s + name + u"“ aus dem Finanzierungsplan entfernen?"_s,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    activateWindow();
    if (antwort != QMessageBox::Yes)
        return;
    m_plan.Bausteine.erase(m_plan.Bausteine.begin() + zeile);
    planZeigen();
    waehle(std::min(zeile, static_cast<int>(m_plan.Bausteine.size()) - 1));
}

void Finanzierungsplanfenster::KopierenClick()
{
    auto* daten = new QMimeData;
    daten->setText(Text(PlanAlsText(m_plan, m_ergebnis)));
    daten->setHtml(Text(PlanAlsHtml(m_plan, m_ergebnis)));
    QApplication::clipboard()->setMimeData(daten);
}

void Finanzierungsplanfenster::DruckenClick()
{
    if (m_plan.Bausteine.empty())
        return;
    if (!m_bericht)
        m_bericht = std::make_unique<Planbericht>();
    const std::shared_ptr<Seitenspeicher> seiten = m_bericht->erstellen(m_plan, m_ergebnis);
    if (m_vorschau)
        m_vorschau->BerichtsseitenZeigen(
            seiten, {u"Finanzierungsplan &kopieren"_s, Text(PlanAlsText(m_plan, m_ergebnis)),
                     Text(PlanAlsHtml(m_plan, m_ergebnis)), u"Finanzierungsplan"_s});
}

void Finanzierungsplanfenster::keyPressEvent(QKeyEvent* event)
{
    // Escape hides the window, as its close button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Finanzierungsplanfenster::planZeigen()
{
    m_ergebnis = PlanBerechnen(m_plan);
    bausteineZeigen();
    gesamtZeigen();
    phasenZeigen();
    m_ui->Diagramm->zeigen(m_plan, m_ergebnis);
    knoepfeAnpassen();
}

void Finanzierungsplanfenster::bausteineZeigen()
{
    QTableWidget* t = m_ui->Bausteintabelle;
    m_fuellt = true;
    const int zeilen = static_cast<int>(m_plan.Bausteine.size());
    bool geaendert = t->rowCount() != zeilen;
    t->setRowCount(zeilen);
    for (int z = 0; z < zeilen; ++z) {
        const Baustein& b = m_plan.Bausteine[static_cast<size_t>(z)];
        const QString zeile = u"Baustein "_s + QString::number(z + 1);
        const QString hinweis = Text(Bausteinhinweis(b));
        for (int s = 0; s < BausteinspaltenAnzahl; ++s) {
            const auto spalte = static_cast<Bausteinspalte>(s);
            const QString text = Text(Bausteinzelle(b, spalte));
            const bool links = spalte == Bausteinspalte::Bezeichnung || spalte == Bausteinspalte::Art ||
                               spalte == Bausteinspalte::SchuldenfreiIm;
            geaendert |= ZelleSetzen(t, z, s, text, links ? Qt::AlignLeft : Qt::AlignRight,
                                     Zugangsname(m_bausteinkoepfe.value(s), zeile, text), hinweis,
                                     spalte == Bausteinspalte::Bezeichnung);
        }
    }
    if (geaendert)
        TabelleEinpassen(t, BausteineHoechstens);
    m_fuellt = false;
}

void Finanzierungsplanfenster::gesamtZeigen()
{
    const Planzahlen& z = m_ergebnis.Zahlen;
    for (int i = 0; i < PlanzeilenAnzahl; ++i) {
        const auto zeile = static_cast<Planzeile>(i);
        const QString name = QLatin1String(Planzeilennamen[static_cast<size_t>(i)]);
        auto* beschriftung = findChild<QLabel*>(u"Zeile"_s + name);
        auto* wert = findChild<QLabel*>(u"Wert"_s + name);
        const QString text = Text(Planwert(z, zeile));
        const QString titel = Text(Planbeschriftung(z, zeile));
        if (beschriftung->text() != titel)
            beschriftung->setText(titel);
        if (wert->text() != text)
            wert->setText(text);
        // A reader speaks the caption with its value; an empty value says nothing.
        const QString zugang = text.isEmpty() ? QString() : titel + u' ' + text;
        if (wert->accessibleName() != zugang)
            wert->setAccessibleName(zugang);
    }
}

void Finanzierungsplanfenster::phasenZeigen()
{
    QTableWidget* t = m_ui->Belastungstabelle;
    QStringList koepfe;
    for (const std::string& k : Phasenkopf(m_plan))
        koepfe << Text(k);
    const int zeilen = static_cast<int>(m_ergebnis.Phasen.size());
    bool geaendert = koepfe != m_phasenkoepfe || t->rowCount() != zeilen;
    if (koepfe != m_phasenkoepfe) {
        m_phasenkoepfe = koepfe;
        t->setColumnCount(static_cast<int>(koepfe.size()));
        t->setHorizontalHeaderLabels(koepfe);
    }
    t->setRowCount(zeilen);
    for (int z = 0; z < zeilen; ++z) {
        const std::vector<std::string> zellen = Phasenzeile(m_ergebnis.Phasen[static_cast<size_t>(z)]);
        const QString zeile = u"Phase "_s + QString::number(z + 1);
        for (int s = 0; s < static_cast<int>(zellen.size()) && s < t->columnCount(); ++s) {
            const QString text = Text(zellen[static_cast<size_t>(s)]);
            geaendert |= ZelleSetzen(t, z, s, text, s < 2 ? Qt::AlignLeft : Qt::AlignRight,
                                     Zugangsname(koepfe.value(s), zeile, text), QString(), false);
        }
    }
    if (geaendert)
        TabelleEinpassen(t, std::clamp(zeilen, 3, 8));
}

void Finanzierungsplanfenster::knoepfeAnpassen()
{
    const int zeile = gewaehlteZeile();
    const bool gewaehlt = zeile >= 0 && zeile < static_cast<int>(m_plan.Bausteine.size());
    const bool annuitaet =
        gewaehlt && ArtDes(m_plan.Bausteine[static_cast<size_t>(zeile)]) == Bausteinart::Annuitaetendarlehen;
    m_ui->Zurueckholen->setEnabled(annuitaet);
    m_ui->Ersetzen->setEnabled(annuitaet);
    m_ui->Bearbeiten->setEnabled(gewaehlt && !annuitaet);
    m_ui->Entfernen->setEnabled(gewaehlt);
    const bool leer = m_plan.Bausteine.empty();
    m_ui->Kopieren->setEnabled(!leer);
    m_ui->Drucken->setEnabled(!leer);
}

void Finanzierungsplanfenster::bezeichnungGeaendert(QTableWidgetItem* zelle)
{
    if (m_fuellt || !zelle || zelle->column() != static_cast<int>(Bausteinspalte::Bezeichnung))
        return;
    const int zeile = zelle->row();
    if (zeile < 0 || zeile >= static_cast<int>(m_plan.Bausteine.size()))
        return;
    Baustein& b = m_plan.Bausteine[static_cast<size_t>(zeile)];
    const QString neu = zelle->text().trimmed();
    // A part keeps a name: an emptied cell shows the old one again.
    if (!neu.isEmpty())
        b.Bezeichnung = neu.toStdString();
    // The table is filled anew once the edit is through: its cells are
    // replaced, the one just edited among them.
    QMetaObject::invokeMethod(
        this,
        [this, zeile] {
            planZeigen();
            waehle(zeile);
        },
        Qt::QueuedConnection);
}
