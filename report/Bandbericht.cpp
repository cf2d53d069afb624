#include "report/Bandbericht.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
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

// Builds the pages of one run: page header, the title on page 1, column
// header, detail rows while they fit, page footer at the foot.
class Seitenbau
{
public:
    Seitenbau(const Bandbericht& bericht, Seitenspeicher& speicher)
        : m_bericht(bericht), m_speicher(speicher),
          m_datum(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat))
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

    void neueSeite()
    {
        m_seite = Berichtsseite{};
        m_seite.nummer = m_speicher.anzahl() + 1;
        m_y = PapierRand;
        m_detailsAufSeite = 0;
        m_offen = true;
        drucke(m_bericht.Seitenkopf);
        if (m_seite.nummer == 1)
            drucke(m_bericht.Titel);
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
            }
        }
    }
    maler.restore();
}

bool SeitenAusgeben(QPagedPaintDevice& geraet, const Seitenspeicher& seiten, const Druckauftrag& auftrag)
{
    const int anzahl = seiten.anzahl();
    const int von = std::max(1, auftrag.von);
    const int bis = auftrag.bis > 0 ? std::min(anzahl, auftrag.bis) : anzahl;
    if (von > bis)
        return false;
    const int kopien = std::max(1, auftrag.kopien);

    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    // The sheet keeps its proportions on a paper of another shape.
    const double massstab = std::min(geraet.width() / PapierBreite, geraet.height() / PapierHoehe);
    const QRectF ziel(0, 0, PapierBreite * massstab, PapierHoehe * massstab);
    bool erste = true;
    Seitenmaler seitenmaler;
    auto drucke = [&](int i) {
        if (!erste)
            geraet.newPage();
        erste = false;
        seitenmaler.malen(maler, seiten.seite(auftrag.rueckwaerts ? bis - (i - von) : i), ziel);
    };
    if (auftrag.sortiert) {
        for (int k = 0; k < kopien; ++k)
            for (int i = von; i <= bis; ++i)
                drucke(i);
    } else {
        for (int i = von; i <= bis; ++i)
            for (int k = 0; k < kopien; ++k)
                drucke(i);
    }
    return maler.end();
}

bool SeitenSchreiben(QPdfWriter& pdf, const Seitenspeicher& seiten)
{
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    return SeitenAusgeben(pdf, seiten, {});
}

bool SeitenDrucken(QPrinter& drucker, const Seitenspeicher& seiten)
{
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Landscape);
    drucker.setFullPage(true);

    Druckauftrag auftrag;
    if (drucker.printRange() == QPrinter::PageRange && drucker.fromPage() > 0) {
        auftrag.von = drucker.fromPage();
        auftrag.bis = drucker.toPage();
    }
    // A printer that makes the copies itself gets each page once.
    auftrag.kopien = drucker.supportsMultipleCopies() ? 1 : drucker.copyCount();
    auftrag.sortiert = drucker.collateCopies();
    auftrag.rueckwaerts = drucker.pageOrder() == QPrinter::LastPageFirst;
    return SeitenAusgeben(drucker, seiten, auftrag);
}
