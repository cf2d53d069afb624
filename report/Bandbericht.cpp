#include "report/Bandbericht.h"

#include "engine/Berichtswerte.h"
#include "report/Drucksystem.h"
#include "teile/Textdatei.h"
#include "teile/Zahltexte.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <deque>

namespace {

// The painter's unit while a page is painted: a hundredth of a millimetre,
// fine enough for whole-number font sizes of the right physical height.
constexpr double Einheit = 100.0;
constexpr double Toleranz = 1e-6;

QRectF InEinheiten(const QRectF& mm)
{
    return {mm.x() * Einheit, mm.y() * Einheit, mm.width() * Einheit, mm.height() * Einheit};
}

// The copy of a band that goes onto page `nummer`, with the report's own
// fields written in.
GedrucktesBand Abzug(const Berichtsband& band, double oben, int nummer, const QString& datum)
{
    GedrucktesBand abzug{band, oben};
    for (Berichtselement& e : abzug.band.elemente) {
        if (e.system == Systemfeld::Datum)
            e.text = datum;
        else if (e.system == Systemfeld::Seitenzahl)
            e.text = QString::number(nummer);
    }
    return abzug;
}

// Today in the German short form: every text of the report is German,
// whatever the system's locale.
QString Heute()
{
    const QDate heute = QDate::currentDate();
    return Text(Druckdatum(heute.day(), heute.month(), heute.year()));
}

// Builds the pages of one run: page header, the title on page 1, column
// header, detail rows while they fit, page footer at the foot.
class Seitenbau
{
public:
    Seitenbau(const Bandbericht& bericht, Seitenspeicher& speicher)
        : m_bericht(bericht), m_speicher(speicher), m_datum(Heute())
    {
    }

    void detail()
    {
        const Berichtsband* d = m_bericht.Detail;
        if (!d)
            return;
        if (!m_offen)
            neueSeite();
        else if (m_detailsAufSeite > 0 && m_y + d->hoehe > fussOben() + Toleranz) {
            seiteSchliessen();
            neueSeite();
        }
        drucke(d);
        ++m_detailsAufSeite;
    }

    void ende()
    {
        // A report without rows has no page, and no closing band either.
        const Berichtsband* abschluss = m_bericht.Abschluss;
        if (abschluss && m_offen) {
            if (m_y + abschluss->hoehe > fussOben() + Toleranz) {
                seiteSchliessen();
                neueSeite(false);
            }
            drucke(abschluss);
        }
        if (m_offen)
            seiteSchliessen();
        m_speicher.abschliessen();
    }

private:
    double fussOben() const
    {
        const double fuss = m_bericht.Seitenfuss ? m_bericht.Seitenfuss->hoehe : 0.0;
        return PapierHoehe - PapierRand - fuss;
    }

    void drucke(const Berichtsband* band)
    {
        if (!band)
            return;
        m_seite.baender.push_back(Abzug(*band, m_y, m_seite.nummer, m_datum));
        m_y += band->hoehe;
    }

    // A page for the closing band alone carries no column header: it has
    // no rows below it.
    void neueSeite(bool mitSpaltenkopf = true)
    {
        m_seite = Berichtsseite{};
        m_seite.nummer = m_speicher.anzahl() + 1;
        m_y = PapierRand;
        m_detailsAufSeite = 0;
        m_offen = true;
        drucke(m_bericht.Seitenkopf);
        if (m_seite.nummer == 1)
            drucke(m_bericht.Titel);
        if (mitSpaltenkopf || m_seite.nummer == 1)
            drucke(m_bericht.Spaltenkopf);
    }

    void seiteSchliessen()
    {
        if (const Berichtsband* fuss = m_bericht.Seitenfuss)
            m_seite.baender.push_back(Abzug(*fuss, fussOben(), m_seite.nummer, m_datum));
        m_offen = false;
        m_speicher.anfuegen(std::move(m_seite));
    }

    const Bandbericht& m_bericht;
    Seitenspeicher& m_speicher;
    const QString m_datum;
    Berichtsseite m_seite;
    double m_y = 0;
    int m_detailsAufSeite = 0;
    bool m_offen = false;
};

} // namespace

// The fonts of the pages a painter paints, each made once: a report uses
// only a few, and looking a font up costs more than painting a row.
class Seitenschriften
{
public:
    struct Schrift
    {
        Berichtsschrift art;
        QFont font;
        QFontMetricsF masse;
    };

    const Schrift& zu(const Berichtsschrift& art)
    {
        for (const Schrift& s : m_schriften)
            if (s.art == art)
                return s;
        const QFont font = SchriftInHundertstelmm(art);
        m_schriften.push_back({art, font, QFontMetricsF(font)});
        return m_schriften.back();
    }

private:
    std::deque<Schrift> m_schriften; // keeps its elements in place
};

namespace {

// The box of a label (see Textbox) with the width of its text.
QRectF TextboxMit(const Berichtselement& e, const QFontMetricsF& masse, double& textBreite)
{
    const double hoehe = e.hoehe > 0 ? e.hoehe : masse.height() / Einheit;
    textBreite = e.umbrechen ? e.breite : masse.horizontalAdvance(e.text) / Einheit;
    if (e.umbrechen)
        return {e.x, e.y, e.breite, hoehe};
    const Qt::Alignment waagerecht = e.ausrichtung & Qt::AlignHorizontal_Mask;
    if (e.breite <= 0) {
        const double x = waagerecht & Qt::AlignHCenter ? (BandBreite - textBreite) / 2 : e.x;
        return {x, e.y, textBreite, hoehe};
    }
    if (textBreite <= e.breite)
        return {e.x, e.y, e.breite, hoehe};
    double x = e.x;
    if (waagerecht & Qt::AlignRight)
        x = e.x + e.breite - textBreite;
    else if (waagerecht & Qt::AlignHCenter)
        x = e.x + (e.breite - textBreite) / 2;
    return {x, e.y, textBreite, hoehe};
}

// `gesetzt` is the font last given to the painter on this page: giving it
// again would make the painter look the font up once more for its device.
void TextMalen(QPainter& maler, Seitenschriften& schriften, const Berichtselement& e, const QPointF& ursprung,
               const Seitenschriften::Schrift*& gesetzt)
{
    if (e.text.isEmpty())
        return;
    const Seitenschriften::Schrift& schrift = schriften.zu(e.schrift);
    if (gesetzt != &schrift) {
        maler.setFont(schrift.font);
        gesetzt = &schrift;
    }
    maler.setPen(QPen(e.farbe, 0));
    double textBreite = 0;
    if (e.umbrechen) {
        const QRectF box = TextboxMit(e, schrift.masse, textBreite).translated(ursprung);
        const int art = static_cast<int>(e.ausrichtung & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                        Qt::TextDontClip | Qt::TextWordWrap;
        maler.drawText(InEinheiten(box), art, e.text);
        return;
    }
    // One line at the top of its box, placed by its alignment. A left-aligned
    // line starts at the box's left edge whatever its width: it is measured
    // only when it is centred or right-aligned.
    const Qt::Alignment waagerecht = e.ausrichtung & Qt::AlignHorizontal_Mask;
    double links = ursprung.x() + e.x;
    if (waagerecht & (Qt::AlignRight | Qt::AlignHCenter)) {
        const QRectF box = TextboxMit(e, schrift.masse, textBreite).translated(ursprung);
        links = waagerecht & Qt::AlignRight ? box.right() - textBreite : box.center().x() - textBreite / 2;
    }
    maler.drawText(QPointF(links * Einheit, (ursprung.y() + e.y) * Einheit + schrift.masse.ascent()), e.text);
}

} // namespace

QFont SchriftInHundertstelmm(const Berichtsschrift& schrift)
{
    QFont font(schrift.familie);
    // Points to millimetres: 1 pt = 25.4 / 72 mm.
    font.setPixelSize(static_cast<int>(std::lround(schrift.punkt * 25.4 / 72.0 * Einheit)));
    font.setBold(schrift.fett);
    font.setUnderline(schrift.unterstrichen);
    // Design metrics: the same text widths on screen, printer and PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QRectF Textbox(const Berichtselement& e)
{
    double textBreite = 0;
    return TextboxMit(e, QFontMetricsF(SchriftInHundertstelmm(e.schrift)), textBreite);
}

Berichtselement& Berichtsband::element(const QString& elementName)
{
    auto it = std::find_if(elemente.begin(), elemente.end(),
                           [&](const Berichtselement& e) { return e.name == elementName; });
    Q_ASSERT_X(it != elemente.end(), "Berichtsband::element", qPrintable(elementName));
    return *it;
}

const Berichtselement* Berichtsband::finde(const QString& elementName) const
{
    for (const Berichtselement& e : elemente)
        if (e.name == elementName)
            return &e;
    return nullptr;
}

std::vector<const GedrucktesBand*> Berichtsseite::baenderDerArt(Bandart art) const
{
    std::vector<const GedrucktesBand*> gefunden;
    for (const GedrucktesBand& b : baender)
        if (b.band.art == art)
            gefunden.push_back(&b);
    return gefunden;
}

void Seitenspeicher::anfuegen(Berichtsseite seite)
{
    m_seiten.push_back(std::move(seite));
    emit seiteFertig(anzahl());
}

void Seitenspeicher::abschliessen()
{
    m_fertig = true;
    emit laufFertig();
}

std::shared_ptr<Seitenspeicher> Bandbericht::Vorschau()
{
    if (m_laeuft)
        return m_letzter;
    m_laeuft = true;
    auto speicher = std::make_shared<Seitenspeicher>();
    m_letzter = speicher;
    if (Vorschauanfrage)
        Vorschauanfrage(speicher);
    Seitenbau bau(*this, *speicher);
    while (Datenanfrage && Datenanfrage())
        bau.detail();
    bau.ende();
    m_laeuft = false;
    return speicher;
}

Seitenmaler::Seitenmaler() : m_schriften(std::make_unique<Seitenschriften>()) {}

Seitenmaler::~Seitenmaler() = default;

void SeiteMalen(QPainter& maler, const Berichtsseite& seite, const QRectF& ziel)
{
    Seitenmaler().malen(maler, seite, ziel);
}

void Seitenmaler::malen(QPainter& maler, const Berichtsseite& seite, const QRectF& ziel)
{
    Seitenschriften& schriften = *m_schriften;
    const Seitenschriften::Schrift* gesetzt = nullptr;
    maler.save();
    maler.translate(ziel.topLeft());
    maler.scale(ziel.width() / (PapierBreite * Einheit), ziel.height() / (PapierHoehe * Einheit));
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.fillRect(QRectF(0, 0, PapierBreite * Einheit, PapierHoehe * Einheit), Qt::white);
    for (const GedrucktesBand& gedruckt : seite.baender) {
        const QPointF ursprung(PapierRand, gedruckt.oben);
        for (const Berichtselement& e : gedruckt.band.elemente) {
            if (!e.aktiv)
                continue;
            const double x = (ursprung.x() + e.x) * Einheit;
            const double y = (ursprung.y() + e.y) * Einheit;
            switch (e.art) {
            case Elementart::Text:
                TextMalen(maler, schriften, e, ursprung, gesetzt);
                break;
            case Elementart::Waagerechte:
                maler.setPen(QPen(e.farbe, 0));
                maler.drawLine(QLineF(x, y, x + e.breite * Einheit, y));
                break;
            case Elementart::Senkrechte:
                maler.setPen(QPen(e.farbe, 0));
                maler.drawLine(QLineF(x, y, x, y + e.hoehe * Einheit));
                break;
            case Elementart::Balken:
                maler.fillRect(QRectF(x, y, e.breite * Einheit, e.hoehe * Einheit), e.farbe);
                break;
            case Elementart::Flaeche:
            case Elementart::Linienzug: {
                QPolygonF zug;
                zug.reserve(static_cast<qsizetype>(e.punkte.size()));
                for (const QPointF& p : e.punkte)
                    zug.append(QPointF(x + p.x() * Einheit, y + p.y() * Einheit));
                if (e.art == Elementart::Flaeche) {
                    maler.setPen(Qt::NoPen);
                    maler.setBrush(e.farbe);
                    maler.drawPolygon(zug);
                    maler.setBrush(Qt::NoBrush);
                } else {
                    maler.setPen(
                        QPen(e.farbe, e.strich * Einheit, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                    maler.drawPolyline(zug);
                }
                break;
            }
            }
        }
    }
    maler.restore();
}

namespace {

Druckergebnis Fehler(Druckfehlerart art, const QString& ziel, int fehlernummer = 0)
{
    return {{art, ziel.toStdString(), fehlernummer}};
}

} // namespace

Druckergebnis SeitenAusgeben(QPagedPaintDevice& geraet, const Seitenspeicher& seiten,
                             const Druckauftrag& auftrag, const QString& ziel)
{
    const std::vector<int> folge = Seitenfolge(auftrag, seiten.anzahl());
    if (folge.empty())
        return Fehler(Druckfehlerart::KeineSeite, ziel);

    QPainter maler;
    if (!maler.begin(&geraet))
        return Fehler(Druckfehlerart::DruckerNichtGeoeffnet, ziel);
    // The sheet keeps its proportions on a paper of another shape.
    const double massstab = std::min(geraet.width() / PapierBreite, geraet.height() / PapierHoehe);
    const QRectF ziel100(0, 0, PapierBreite * massstab, PapierHoehe * massstab);
    Seitenmaler seitenmaler;
    bool erste = true;
    for (const int seite : folge) {
        if (!erste && !geraet.newPage()) {
            maler.end();
            return Fehler(Druckfehlerart::DruckFehlgeschlagen, ziel);
        }
        erste = false;
        seitenmaler.malen(maler, seiten.seite(seite), ziel100);
    }
    if (!maler.end())
        return Fehler(Druckfehlerart::DruckFehlgeschlagen, ziel);
    return {};
}

Druckergebnis SeitenSchreiben(QPdfWriter& pdf, const Seitenspeicher& seiten)
{
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    return SeitenAusgeben(pdf, seiten, {});
}

namespace {

// The job's pages as a PDF, in memory. The writer does not hear of a
// failed write, so the file is written apart (AllesSchreiben).
Druckergebnis PdfMalen(QByteArray& pdfDaten, const QString& name, const Seitenspeicher& seiten,
                       const Druckauftrag& auftrag, const Pdfangaben& angaben)
{
    QBuffer puffer(&pdfDaten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(angaben.aufloesung);
    pdf.setTitle(angaben.titel);
    pdf.setCreator(angaben.ersteller);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    if (const Druckergebnis gemalt = SeitenAusgeben(pdf, seiten, auftrag, name); !gemalt)
        return Fehler(Druckfehlerart::DateiNichtGeschrieben, name);
    return {};
}

// Every byte onto the file, opened unbuffered. The system may take part of
// a write; the rest is written again, so that a failure shows as a write
// that takes nothing, with the system's reason in the file's error text.
bool AllesSchreiben(QFileDevice& datei, const QByteArray& daten)
{
    qint64 geschrieben = 0;
    while (geschrieben < daten.size()) {
        const qint64 n = datei.write(daten.constData() + geschrieben, daten.size() - geschrieben);
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

} // namespace

Druckergebnis PdfDateiSchreiben(const QString& pfad, const Seitenspeicher& seiten,
                                const Druckauftrag& auftrag, const Pdfangaben& angaben)
{
    const QString name = QDir::toNativeSeparators(pfad);
    if (Seitenfolge(auftrag, seiten.anzahl()).empty())
        return Fehler(Druckfehlerart::KeineSeite, name);

    QByteArray pdfDaten;
    if (Druckergebnis gemalt = PdfMalen(pdfDaten, name, seiten, auftrag, angaben); !gemalt)
        return gemalt;

    // A device or a pipe is written as it is: a new file put in its place
    // would replace the device itself.
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !AllesSchreiben(datei, pdfDaten))
            return Fehler(Druckfehlerart::DateiNichtGeschrieben, name, Fehlernummer(datei));
        return {};
    }

    // The pages go into a new file beside the old one, which takes its
    // place only once it is complete; until then the old one stays. A
    // save file not committed removes its new file when it goes.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !AllesSchreiben(datei, pdfDaten))
        return Fehler(Druckfehlerart::DateiNichtGeschrieben, name, Fehlernummer(datei));
    // commit() syncs and renames; on an error it removes the new file and
    // leaves the old one.
    if (!datei.commit())
        return Fehler(Druckfehlerart::DateiNichtGeschrieben, name, Fehlernummer(datei));
    return {};
}

Druckauftrag AuftragDes(const QPrinter& drucker)
{
    Druckauftrag auftrag;
    if (drucker.printRange() == QPrinter::PageRange && drucker.fromPage() > 0) {
        auftrag.von = drucker.fromPage();
        auftrag.bis = drucker.toPage();
    }
    // A printer that makes the copies itself gets each page once.
    auftrag.kopien = drucker.supportsMultipleCopies() ? 1 : drucker.copyCount();
    auftrag.sortiert = drucker.collateCopies();
    auftrag.rueckwaerts = drucker.pageOrder() == QPrinter::LastPageFirst;
    return auftrag;
}

Druckergebnis SeitenDrucken(QPrinter& drucker, const Seitenspeicher& seiten)
{
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Landscape);
    drucker.setFullPage(true);
    const Druckauftrag auftrag = AuftragDes(drucker);

    // Printing into a file: the PDF is written as a whole or not at all.
    if (!drucker.outputFileName().isEmpty())
        return PdfDateiSchreiben(drucker.outputFileName(), seiten, auftrag,
                                 {drucker.docName(), drucker.creator(), drucker.resolution()});
    if (!drucker.isValid())
        return Fehler(Druckfehlerart::DruckerNichtGeoeffnet, drucker.printerName());
    Druckergebnis ergebnis = SeitenAusgeben(drucker, seiten, auftrag, drucker.printerName());
    // The job went to the print system when the painter ended; whether it
    // was taken only CUPS can tell.
    if (ergebnis && drucker.outputFormat() == QPrinter::NativeFormat) {
        if (const int status = LetzterDrucksystemstatus(); !DrucksystemErfolg(status))
            return Fehler(Druckfehlerart::AuftragAbgelehnt, drucker.printerName(), status);
    }
    return ergebnis;
}
