#include "ui/Angebotsvergleich.h"

#include "ui_Angebotsvergleich.h"

#include "teile/Bildschirmplatz.h"
#include "teile/Zahltexte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<char, AngeboteAnzahl> Spaltenbuchstaben = {'A', 'B', 'C'};

QString Spaltenname(int spalte)
{
    return u"Angebot "_s + QLatin1Char(Spaltenbuchstaben[static_cast<size_t>(spalte)]);
}

} // namespace

Angebotsvergleich::Angebotsvergleich(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::Angebotsvergleich>())
{
    // The table in a scroll area: on a small screen the window is cut to
    // the screen and its columns and buttons are reached by scrolling.
    m_ui->setupUi(RollbarerInhalt(this));
    RollbarenInhaltAnpassen(this);
    setObjectName(u"Angebotsvergleich"_s);

    // The cells of the rows in the order of Vergleichszeile, and the buttons
    // of the columns.
    const Ui::Angebotsvergleich& u = *m_ui;
    const Zeilenzellen zellen[] = {
        {u.ZelleDarlehensbetragA, u.ZelleDarlehensbetragB, u.ZelleDarlehensbetragC},
        {u.ZelleAuszahlungskursA, u.ZelleAuszahlungskursB, u.ZelleAuszahlungskursC},
        {u.ZelleZinsbindungA, u.ZelleZinsbindungB, u.ZelleZinsbindungC},
        {u.ZelleNominalzinsA, u.ZelleNominalzinsB, u.ZelleNominalzinsC},
        {u.ZelleTilgungssatzA, u.ZelleTilgungssatzB, u.ZelleTilgungssatzC},
        {u.ZelleMonatsrateA, u.ZelleMonatsrateB, u.ZelleMonatsrateC},
        {u.ZelleSondertilgungenA, u.ZelleSondertilgungenB, u.ZelleSondertilgungenC},
        {u.ZelleRestschuldA, u.ZelleRestschuldB, u.ZelleRestschuldC},
        {u.ZelleZinssummeA, u.ZelleZinssummeB, u.ZelleZinssummeC},
        {u.ZelleEffektiverJahreszinsA, u.ZelleEffektiverJahreszinsB, u.ZelleEffektiverJahreszinsC},
        {u.ZelleAnschlusszinsA, u.ZelleAnschlusszinsB, u.ZelleAnschlusszinsC},
        {u.ZelleAnschlusstilgungA, u.ZelleAnschlusstilgungB, u.ZelleAnschlusstilgungC},
        {u.ZelleAnschlussrateA, u.ZelleAnschlussrateB, u.ZelleAnschlussrateC},
        {u.ZelleGesamtlaufzeitA, u.ZelleGesamtlaufzeitB, u.ZelleGesamtlaufzeitC},
        {u.ZelleSchuldenfreiImA, u.ZelleSchuldenfreiImB, u.ZelleSchuldenfreiImC},
        {u.ZelleZinsenInsgesamtA, u.ZelleZinsenInsgesamtB, u.ZelleZinsenInsgesamtC},
    };
    static_assert(std::size(zellen) == VergleichszeilenAnzahl, "a row of cells for every Vergleichszeile");
    std::copy(std::begin(zellen), std::end(zellen), m_zellen.begin());
    m_knoepfe = {{
        {u.UebernehmenA, u.ZurueckholenA, u.LeerenA},
        {u.UebernehmenB, u.ZurueckholenB, u.LeerenB},
        {u.UebernehmenC, u.ZurueckholenC, u.LeerenC},
    }};

    for (int s = 0; s < AngeboteAnzahl; ++s) {
        const Spaltenknoepfe& k = m_knoepfe[static_cast<size_t>(s)];
        connect(k.uebernehmen, &QPushButton::clicked, this, [this, s] { UebernehmenClick(s); });
        connect(k.zurueckholen, &QPushButton::clicked, this, [this, s] { ZurueckholenClick(s); });
        connect(k.leeren, &QPushButton::clicked, this, [this, s] { LeerenClick(s); });
    }
    // A column's header takes Alt and its letter to the column's first
    // button, and only there: a label would press a button it is the buddy
    // of, and so store the main window's calculation with one key.
    for (QLabel* kopf : {u.LabelAngebotA, u.LabelAngebotB, u.LabelAngebotC})
        kopf->installEventFilter(this);
    connect(m_ui->Kopieren, &QPushButton::clicked, this, &Angebotsvergleich::KopierenClick);
    // Hiding keeps the columns; Escape and the close box hide it as well.
    connect(m_ui->Schliessen, &QPushButton::clicked, this, &QWidget::hide);

    // Ctrl+C copies the table wherever the focus is in the window.
    auto* kopieren = new QAction(this);
    kopieren->setShortcut(QKeySequence::Copy);
    kopieren->setShortcutContext(Qt::WindowShortcut);
    connect(kopieren, &QAction::triggered, this, &Angebotsvergleich::KopierenClick);
    addAction(kopieren);

    tabelleZeigen();
}

Angebotsvergleich::~Angebotsvergleich() = default;

bool Angebotsvergleich::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (auto* kopf = qobject_cast<QLabel*>(watched); kopf && kopf->buddy()) {
            kopf->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Angebotsvergleich::setHauptfenster(Holen holen, Einsetzen einsetzen)
{
    m_holen = std::move(holen);
    m_einsetzen = std::move(einsetzen);
}

void Angebotsvergleich::Zeigen(const QWidget* hauptfenster)
{
    if (!m_platziert) {
        m_platziert = true;
        if (hauptfenster)
            NebenFenster(this, hauptfenster);
        else
            BildschirmMitte(this);
    }
    show();
    raise();
    activateWindow();
}

bool Angebotsvergleich::ersetzenBestaetigt(int spalte)
{
    QMessageBox frage(QMessageBox::Question, windowTitle(), Spaltenname(spalte) + u" ersetzen?"_s,
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(u"&Ja"_s, QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(u"&Nein"_s, QMessageBox::NoRole);
    // The stored offer is lost on Ja: Enter and Escape keep it.
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    return frage.clickedButton() == ja;
}

void Angebotsvergleich::UebernehmenClick(int spalte)
{
    if (!m_holen)
        return;
    // The main window's input is checked before anything is stored or asked.
    std::optional<Angebot> angebot = m_holen();
    if (!angebot)
        return;
    std::optional<Angebot>& ziel = m_spalten[static_cast<size_t>(spalte)];
    if (ziel && !ersetzenBestaetigt(spalte))
        return;
    ziel = std::move(angebot);
    tabelleZeigen();
    emit spaltenGeaendert();
}

void Angebotsvergleich::ZurueckholenClick(int spalte)
{
    const std::optional<Angebot>& angebot = m_spalten[static_cast<size_t>(spalte)];
    if (angebot && m_einsetzen)
        m_einsetzen(angebot->Eingaben);
}

void Angebotsvergleich::LeerenClick(int spalte)
{
    m_spalten[static_cast<size_t>(spalte)].reset();
    tabelleZeigen();
    emit spaltenGeaendert();
}

void Angebotsvergleich::setzeSpalten(const Angebotsspalten& spalten)
{
    m_spalten = spalten;
    tabelleZeigen();
}

void Angebotsvergleich::KopierenClick()
{
    auto* daten = new QMimeData;
    daten->setText(Text(VergleichAlsText(m_spalten)));
    daten->setHtml(Text(VergleichAlsHtml(m_spalten)));
    QApplication::clipboard()->setMimeData(daten);
}

void Angebotsvergleich::tabelleZeigen()
{
    for (int zeile = 0; zeile < VergleichszeilenAnzahl; ++zeile) {
        const auto z = static_cast<Vergleichszeile>(zeile);
        const Zeilenzellen& zellen = m_zellen[static_cast<size_t>(zeile)];
        const std::array<bool, AngeboteAnzahl> beste = BesteSpalten(z, m_spalten);
        const QString beschriftung = Text(Zeilenbeschriftung(z));
        for (int s = 0; s < AngeboteAnzahl; ++s) {
            QLabel* label = zellen[static_cast<size_t>(s)];
            const std::optional<Angebot>& angebot = m_spalten[static_cast<size_t>(s)];
            const QString text = angebot ? Text(Zellentext(z, *angebot)) : QString();
            label->setText(text);
            QFont schrift = label->font();
            schrift.setBold(beste[static_cast<size_t>(s)]);
            label->setFont(schrift);
            // A reader speaks the row, the offer and the value; an empty cell nothing.
            label->setAccessibleName(
                text.isEmpty() ? QString() : beschriftung + u", "_s + Spaltenname(s) + u", "_s + text);
        }
    }
    for (int s = 0; s < AngeboteAnzahl; ++s) {
        const bool belegt = m_spalten[static_cast<size_t>(s)].has_value();
        m_knoepfe[static_cast<size_t>(s)].zurueckholen->setEnabled(belegt);
        m_knoepfe[static_cast<size_t>(s)].leeren->setEnabled(belegt);
    }
    groesseDemInhaltAnpassen();
}

void Angebotsvergleich::groesseDemInhaltAnpassen()
{
    // A longer text (a duration, the sentence of a loan never repaid) widens
    // its column: the window grows with the table where the screen has room
    // and scrolls only where it has none.
    // The new texts are laid out now, not when the window next paints.
    m_ui->Spalte->activate();
    if (m_ui->Spalte->parentWidget()->sizeHint() == maximumSize())
        return;
    RollbarenInhaltAnpassen(this);
    if (isVisible())
        AufDenBildschirm(this);
}
