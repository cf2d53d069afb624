#include "ui/Angebotsvergleich.h"

#include "ui_Angebotsvergleich.h"

#include "teile/Bildschirmplatz.h"
#include "teile/Zahltexte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The names of the rows' controls ("Zeile…" for the caption, "Zelle…A" ..
// "Zelle…C" for the cells), in the order of Vergleichszeile.
constexpr std::array<const char*, VergleichszeilenAnzahl> Zeilennamen = {
    "Darlehensbetrag", "Auszahlungskurs", "Zinsbindung",    "Nominalzins",     "Tilgungssatz",
    "Monatsrate",      "Sondertilgungen", "Restschuld",     "Zinssumme",       "EffektiverJahreszins",
    "Anschlusszins",   "Gesamtlaufzeit",  "SchuldenfreiIm", "ZinsenInsgesamt",
};

constexpr std::array<char, AngeboteAnzahl> Spaltenbuchstaben = {'A', 'B', 'C'};

QString Spaltenname(int spalte)
{
    return u"Angebot "_s + QLatin1Char(Spaltenbuchstaben[static_cast<size_t>(spalte)]);
}

} // namespace

Angebotsvergleich::Angebotsvergleich(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::Angebotsvergleich>())
{
    // The table in a scroll area: on a small screen the window is cut to
    // the screen and its columns and buttons are reached by scrolling.
    m_ui->setupUi(RollbarerInhalt(this));
    RollbarenInhaltAnpassen(this);
    setObjectName(u"Angebotsvergleich"_s);

    for (int s = 0; s < AngeboteAnzahl; ++s) {
        connect(knopf("Uebernehmen", s), &QPushButton::clicked, this, [this, s] { UebernehmenClick(s); });
        connect(knopf("Zurueckholen", s), &QPushButton::clicked, this, [this, s] { ZurueckholenClick(s); });
        connect(knopf("Leeren", s), &QPushButton::clicked, this, [this, s] { LeerenClick(s); });
    }
    connect(m_ui->Kopieren, &QPushButton::clicked, this, &Angebotsvergleich::KopierenClick);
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

void Angebotsvergleich::setHauptfenster(Holen holen, Einsetzen einsetzen)
{
    m_holen = std::move(holen);
    m_einsetzen = std::move(einsetzen);
}

void Angebotsvergleich::Zeigen()
{
    // The first time in the middle of the screen; later where the user left it.
    if (!m_platziert) {
        m_platziert = true;
        BildschirmMitte(this);
    }
    show();
    raise();
    activateWindow();
}

void Angebotsvergleich::UebernehmenClick(int spalte)
{
    if (!m_holen)
        return;
    m_spalten[static_cast<size_t>(spalte)] = m_holen();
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

void Angebotsvergleich::keyPressEvent(QKeyEvent* event)
{
    // Escape hides the window, as its close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

QLabel* Angebotsvergleich::zelle(Vergleichszeile z, int spalte) const
{
    const QString name = u"Zelle"_s + QLatin1String(Zeilennamen[static_cast<size_t>(z)]) +
                         QLatin1Char(Spaltenbuchstaben[static_cast<size_t>(spalte)]);
    return findChild<QLabel*>(name);
}

QPushButton* Angebotsvergleich::knopf(const char* art, int spalte) const
{
    return findChild<QPushButton*>(QLatin1String(art) +
                                   QLatin1Char(Spaltenbuchstaben[static_cast<size_t>(spalte)]));
}

void Angebotsvergleich::tabelleZeigen()
{
    for (int zeile = 0; zeile < VergleichszeilenAnzahl; ++zeile) {
        const auto z = static_cast<Vergleichszeile>(zeile);
        const std::array<bool, AngeboteAnzahl> beste = BesteSpalten(z, m_spalten);
        const QString beschriftung = Text(Zeilenbeschriftung(z));
        for (int s = 0; s < AngeboteAnzahl; ++s) {
            QLabel* label = zelle(z, s);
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
        knopf("Zurueckholen", s)->setEnabled(belegt);
        knopf("Leeren", s)->setEnabled(belegt);
    }
}
