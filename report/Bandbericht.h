// A small banded report on QPainter.
//
// The owner describes the bands (page header, title, column header, detail,
// page footer) as lists of elements placed in millimetres, and answers the
// report's data request by filling the detail band's elements for the next
// row. A run copies every band at the moment it is printed onto a page, so
// the pages of a run keep the texts and switches they were built with, and
// lays the copies out on landscape A4 pages. One function paints a page on
// any painter: preview, printer and PDF show the same page.
#pragma once

#include "engine/Druckfehler.h"
#include "engine/Seitenfolge.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFont;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

// The paper: A4 landscape with a margin of 10 mm on every side.
inline constexpr double PapierBreite = 297.0;
inline constexpr double PapierHoehe = 210.0;
inline constexpr double PapierRand = 10.0;
inline constexpr double BandBreite = PapierBreite - 2 * PapierRand;

struct Berichtsschrift
{
    QString familie = QStringLiteral("Liberation Sans");
    double punkt = 11.0;
    bool fett = false;
    bool unterstrichen = false;

    bool operator==(const Berichtsschrift&) const = default;
};

// The font at its size in the painter's unit of a hundredth of a millimetre.
QFont SchriftInHundertstelmm(const Berichtsschrift& schrift);

enum class Elementart
{
    Text,        // a label: its text in its box
    Waagerechte, // a rule through the middle of its box, from x over the width at y
    Senkrechte,  // a rule from (x, y) down over the height
    Balken,      // a filled rectangle without outline
    Flaeche,     // a filled polygon without outline through `punkte`
    Linienzug,   // a line through `punkte`, `strich` mm wide
};

// What the report itself writes into a label when it prints the band.
enum class Systemfeld
{
    Keins,
    Datum,      // today's date in the German short form, "25.12.26"
    Seitenzahl, // the number of the page
};

struct Berichtselement
{
    QString name;
    Elementart art = Elementart::Text;
    // Millimetres from the top left corner of the band. A label of width 0
    // is as wide as its text; one of height 0 is one line of its font high.
    double x = 0, y = 0, breite = 0, hoehe = 0;
    QString text;
    Berichtsschrift schrift;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    bool umbrechen = false; // words wrapped inside the box
    QColor farbe = Qt::black;
    Systemfeld system = Systemfeld::Keins;
    bool aktiv = true; // a switched-off element is not printed
    // The corners of a Flaeche or a Linienzug, in mm from (x, y).
    std::vector<QPointF> punkte;
    double strich = 0; // mm; 0: one device dot

    bool operator==(const Berichtselement&) const = default;
};

// Where a label's text lands, in millimetres in the band: a label as wide as
// its text is centred on the band (centre) or starts at x; a text wider
// than its box grows out of it, keeping the right edge of a right-aligned
// box, the middle of a centred one and the left edge otherwise.
QRectF Textbox(const Berichtselement& e);

enum class Bandart
{
    Seitenkopf,
    Titel,
    Spaltenkopf,
    Detail,
    Abschluss, // once after the last detail row
    Seitenfuss,
};

struct Berichtsband
{
    QString name;
    Bandart art = Bandart::Detail;
    double hoehe = 0; // mm
    std::vector<Berichtselement> elemente;

    // The element of that name; it must exist.
    Berichtselement& element(const QString& elementName);
    const Berichtselement* finde(const QString& elementName) const;

    bool operator==(const Berichtsband&) const = default;
};

// A band as printed: its copy and its top on the page, in mm from the top
// edge of the paper.
struct GedrucktesBand
{
    Berichtsband band;
    double oben = 0;

    bool operator==(const GedrucktesBand&) const = default;
};

struct Berichtsseite
{
    int nummer = 0;
    std::vector<GedrucktesBand> baender;

    // The printed bands of a kind, top to bottom.
    std::vector<const GedrucktesBand*> baenderDerArt(Bandart art) const;
    bool operator==(const Berichtsseite&) const = default;
};

// The pages of one run. The preview takes the store at the start of the run
// and hears of every page as it is finished.
class Seitenspeicher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Seitenspeicher)

public:
    Seitenspeicher() = default;

    int anzahl() const { return static_cast<int>(m_seiten.size()); }
    // Page n, counted from 1 (1..anzahl()).
    const Berichtsseite& seite(int n) const { return m_seiten.at(static_cast<std::size_t>(n - 1)); }
    bool fertig() const { return m_fertig; }

    void anfuegen(Berichtsseite seite);
    void abschliessen();

signals:
    void seiteFertig(int nummer);
    void laufFertig();

private:
    std::vector<Berichtsseite> m_seiten;
    bool m_fertig = false;
};

// The report component: the bands, the data request, the preview request,
// and the run that builds the pages.
class Bandbericht final
{
public:
    Berichtsband* Seitenkopf = nullptr;
    Berichtsband* Titel = nullptr; // on page 1 only, below the page header
    Berichtsband* Spaltenkopf = nullptr;
    Berichtsband* Detail = nullptr;
    Berichtsband* Seitenfuss = nullptr; // at the foot of every page, the last included
    // Once after the last detail row: on the last page when it fits above
    // the page footer, otherwise on a page of its own with the page header
    // and the page footer.
    Berichtsband* Abschluss = nullptr;

    // Asked before every detail band: fills it and answers true, or answers
    // false when no row is left.
    std::function<bool()> Datenanfrage;
    // Raised once per run, before the first page, with the run's page store.
    std::function<void(const std::shared_ptr<Seitenspeicher>&)> Vorschauanfrage;

    // One run: raises the preview request, then builds page after page,
    // each handed to the store as soon as it is finished. A report without
    // any row has no page. While a run is building, a second one is
    // refused and the store of the running one returned.
    std::shared_ptr<Seitenspeicher> Vorschau();

    bool laeuft() const { return m_laeuft; }

private:
    bool m_laeuft = false;
    std::shared_ptr<Seitenspeicher> m_letzter;
};

// Paints the page onto `ziel`, a rectangle of the painter's coordinates
// that stands for the whole sheet of 297 x 210 mm. Rules are one device dot
// wide; the sheet is filled white.
void SeiteMalen(QPainter& maler, const Berichtsseite& seite, const QRectF& ziel);

// Paints page after page as SeiteMalen does, and keeps the fonts it has
// made for the next page.
class Seitenmaler final
{
public:
    Seitenmaler();
    ~Seitenmaler();
    Q_DISABLE_COPY_MOVE(Seitenmaler)

    void malen(QPainter& maler, const Berichtsseite& seite, const QRectF& ziel);

private:
    std::unique_ptr<class Seitenschriften> m_schriften;
};

// The outcome of a printout: true when every sheet went out; otherwise
// what failed, where and why (Druckfehlermeldung says it).
struct Druckergebnis
{
    Druckfehler fehler;

    explicit operator bool() const { return fehler.Art == Druckfehlerart::Keiner; }
};

// Paints the sheets of the job (Seitenfolge) onto a printer or PDF writer
// through SeiteMalen. Fails when no page is in the range, when the device
// cannot start, takes no further page or cannot finish; `ziel` names the
// device in the failure.
Druckergebnis SeitenAusgeben(QPagedPaintDevice& geraet, const Seitenspeicher& seiten,
                             const Druckauftrag& auftrag, const QString& ziel = {});

// Every page as a PDF file of landscape A4 sheets.
Druckergebnis SeitenSchreiben(QPdfWriter& pdf, const Seitenspeicher& seiten);

// The job as a PDF file at `pfad`: written beside it under another name and
// put in its place only when every byte reached the disk. When anything
// fails, no file is left behind and a file of that name that existed
// before stays as it was.
struct Pdfangaben
{
    QString titel;
    QString ersteller;
    int aufloesung = 1200; // dots per inch of the painting
};
Druckergebnis PdfDateiSchreiben(const QString& pfad, const Seitenspeicher& seiten,
                                const Druckauftrag& auftrag, const Pdfangaben& angaben = {});

// The job a printer was set up for: its page range, its page order, and
// the copies it cannot make itself.
Druckauftrag AuftragDes(const QPrinter& drucker);

// Prints on the printer, A4 landscape, with the page range, the page order
// and the number of copies it was given (copies made here, collated or not,
// when the printer cannot make them itself). A printer that prints into a
// file writes it as PdfDateiSchreiben does.
Druckergebnis SeitenDrucken(QPrinter& drucker, const Seitenspeicher& seiten);
