// The results view: the month selector TB1, the payment bar strip
// Paintbox1 with its month marker Indi, the colour legend and the balance
// chart, and their redraw after every calculation.
//
// The strip's vertical scale comes from the track bar beside it: month 0
// lies 11 pixels below the track bar's top, the last month 11 pixels above
// its bottom. BalkenOben and BalkenSpanne follow the track bar's size;
// BalkenBereich, BalkenHoehe and BalkenOffset are taken at each redraw, so
// that the bars, the marker and a click always share one geometry.
#include "ui/Tarvilunit.h"
#include "ui_Tarvilunit.h"

#include "engine/Restschuldmodul2.h"
#include "engine/moduletx.h"
#include "teile/Aussehen.h"
#include "ui/BalkenStreifen.h"
#include "ui/Saldodiagramm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QSlider>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The pixel columns of the four bars: left inclusive, right exclusive.
constexpr float ZinsLinks = 5, ZinsRechts = 15;
constexpr float TilgungLinks = 15, TilgungRechts = 25;
constexpr float AussetzungLinks = 25, AussetzungRechts = 35;
constexpr float SonderLinks = 35, SonderRechts = 45;

// Distance of month 0 from the track bar's top and of the last month from
// its bottom.
constexpr int StreifenRand = 11;

const QString HinweisTB1 = u"Wählen Sie hier den Monat, \r\n"
                           u"dessen Details Sie im Darlehens-\r\n"
                           u"verlauf sehen möchten, oder an \r\n"
                           u"dem Sie eine Sondertilgung bzw. \r\n"
                           u"eine Tilgungsaussetzung einfügen möchten."_s;
const QString HinweisPaintbox1 = u"Diese farbigen Balken stellen\r\n"
                                 u"die Zahlungen grafisch dar,\r\n"
                                 u"die an die Bank fließen bzw.\r\n"
                                 u"nicht fließen."_s;

// The client area of a bevelled panel: what lies inside its bevel. (Taken
// from the frame width, not from the contents margins, which a panel may
// use for a border of its own.)
QRect Innenflaeche(const QFrame* panel)
{
    const int bevel = panel->frameWidth();
    return panel->rect().adjusted(bevel, bevel, -bevel, -bevel);
}

// Rounding to the nearest whole number, halves to the even one.
int Gerundet(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// The month's regular-repayment bar is maroon: nothing repaid, or suspended.
bool OhneTilgung(const TMonatszeile& zeile)
{
    return !zeile.TilgungFlag || zeile.Aussetzung;
}

// A filled rectangle of the legend, its outline in the same colour.
void Einfaerben(QFrame* form, const QColor& farbe)
{
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, farbe);
    form->setPalette(palette);
}

} // namespace

void TRechnerForm::richteErgebnisseEin()
{
    // Month selector. Qt puts a vertical slider's minimum at the bottom; the
    // form inverts it, so that month 0 is at the top and Down/PageDown go to
    // later months. Only the user's moves show the month: every such move
    // passes through an action first, a position set from code does not.
    connect(m_ui->TB1, &QSlider::actionTriggered, this, &TRechnerForm::TB1Aktion);
    connect(m_ui->TB1, &QSlider::valueChanged, this, &TRechnerForm::TB1Bewegt);
    m_ui->TB1->setProperty("hinweis", HinweisTB1);
    m_ui->TB1->installEventFilter(this);
    m_ui->Panel8->installEventFilter(this);

    // Bar strip and month marker. Panel4 is opaque, so that redrawing the
    // strip repaints this panel and nothing of the group box behind it.
    connect(m_ui->Paintbox1, &BalkenStreifen::mausGedrueckt, this, &TRechnerForm::Paintbox1MouseDown);
    m_ui->Paintbox1->setProperty("hinweis", HinweisPaintbox1);
    m_ui->Panel4->installEventFilter(this);
    // The marker is a lowered one-pixel box: dark at the top and left, light
    // at the bottom and right. (Qt's sunken Box shape draws two lines on
    // every side, which would cover the few rows of the chosen month's
    // bars.) A frame only: the strip shows through it and takes the clicks
    // on it.
    m_ui->Indi->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Legend: four shapes of falling height, each label beside its lower end.
    Einfaerben(m_ui->Shape10, Farbe::Navy);
    Einfaerben(m_ui->Shape9, Farbe::Gruen);
    Einfaerben(m_ui->Shape8, Farbe::Maroon);
    Einfaerben(m_ui->Shape11, Farbe::Lime);

    // The tab "Darlehensverlauf": month details, splitter, chart.
    // The panel keeps its height when the tab changes size; the chart
    // takes the rest. The user moves the border with the splitter.
    m_ui->Splitter1->setStretchFactor(0, 0);
    m_ui->Splitter1->setStretchFactor(1, 1);
    m_ui->Splitter1->setSizes({241, 1000});
}

void TRechnerForm::BalkenskalaSetzen()
{
    BalkenOben = m_ui->TB1->y() + StreifenRand;
    BalkenSpanne = m_ui->TB1->height() - StreifenRand - BalkenOben;
}

bool TRechnerForm::anzeigeEreignis(QObject* watched, QEvent* event)
{
    if (watched == m_ui->TB1 && event->type() == QEvent::KeyPress) {
        // The months run down the strip: Right goes to the later month like
        // Down, Left to the earlier like Up. (The inverted slider would
        // take Left and Right the other way round.)
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Right || taste == Qt::Key_Left) {
            m_ui->TB1->triggerAction(taste == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                            : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::Resize)
        return false;
    if (watched == m_ui->Panel8 && m_ui->TB1)
        Panel8Resize();
    else if (watched == m_ui->Panel4 && m_ui->Paintbox1)
        m_ui->Paintbox1->setGeometry(Innenflaeche(m_ui->Panel4));
    return false;
}

void TRechnerForm::TB1Aktion(int)
{
    // The slider has moved its position and sets its value right after
    // this signal; it changes only when the position differs from it.
    const int neu = std::clamp(m_ui->TB1->sliderPosition(), m_ui->TB1->minimum(), m_ui->TB1->maximum());
    m_tb1DurchNutzer = neu != m_ui->TB1->value();
}

void TRechnerForm::TB1Bewegt(int)
{
    if (!m_tb1DurchNutzer)
        return;
    m_tb1DurchNutzer = false;
    TB1Change();
}

void TRechnerForm::Panel8Resize()
{
    // The track bar takes the panel's client height, inside its bevel, less 2:
    // 413 - 2 = 411 at the designed size.
    m_ui->TB1->resize(m_ui->TB1->width(), Innenflaeche(m_ui->Panel8).height() - 2);
    BalkenskalaSetzen();
    if (m_ui->Panel4->isVisible())
        m_ui->Panel4->repaint();
    AusstehendesZeichnen();
    AnzeigeAktualisieren();
}

double TRechnerForm::BalkenSchritt() const
{
    const float d = WennZahl(Berechnung.LetzterMonat == 0, 1.0f, static_cast<float>(Berechnung.LetzterMonat));
    return static_cast<double>(BalkenBereich) / d;
}

double TRechnerForm::BalkenY1(int k) const
{
    if (k == 0)
        return BalkenOben;
    return BalkenSchritt() * k + BalkenOffset;
}

double TRechnerForm::BalkenY2(int k) const
{
    if (k == Berechnung.LetzterMonat)
        return static_cast<double>(BalkenBereich) + BalkenOben;
    return BalkenSchritt() * k + BalkenOffset + BalkenHoehe;
}

void TRechnerForm::AnzeigeAktualisieren()
{
    const int letzter = Berechnung.LetzterMonat;

    // One tick and one page step per year. (The slider repaints itself on
    // every such setting, also an unchanged one.)
    if (m_ui->TB1->tickInterval() != Berechnung.Perioden)
        m_ui->TB1->setTickInterval(Berechnung.Perioden);
    if (m_ui->TB1->pageStep() != Berechnung.Perioden)
        m_ui->TB1->setPageStep(Berechnung.Perioden);
    // A shorter schedule pulls the chosen month back to its last month.
    if (m_ui->TB1->value() > letzter)
        m_ui->TB1->setValue(letzter);
    m_ui->TB1->setMaximum(letzter);

    BalkenBereich = BalkenSpanne;
    const float d = WennZahl(letzter == 0, 1.0f, static_cast<float>(letzter));
    BalkenHoehe = static_cast<uint16_t>(Gerundet(static_cast<double>(BalkenBereich) / d) + 1);
    BalkenOffset = BalkenOben - Gerundet(BalkenHoehe * 0.5);

    // The strip stays off the screen until its image is complete: no
    // repaint of it in between, and one of the whole strip at the end.
    // (Hiding it instead would repaint the panel behind it as well.)
    m_ui->Paintbox1->setUpdatesEnabled(false);
    m_ui->Chart1->leeren();
    m_ui->Paintbox1->fuellen(m_ui->Paintbox1->palette().color(QPalette::Button));

    for (int k = 0; k <= letzter; ++k) {
        const TMonatszeile& zeile = Berechnung.Monate[k];
        const auto oben = static_cast<float>(BalkenY1(k));
        const auto unten = static_cast<float>(BalkenY2(k));
        if (zeile.ZinsFlag)
            m_ui->Paintbox1->rechteck(SetzeRechteck(ZinsLinks, oben, ZinsRechts, unten), Farbe::Navy);
        if (OhneTilgung(zeile))
            m_ui->Paintbox1->rechteck(SetzeRechteck(AussetzungLinks, oben, AussetzungRechts, unten),
                                      Farbe::Maroon);
        else
            m_ui->Paintbox1->rechteck(SetzeRechteck(TilgungLinks, oben, TilgungRechts, unten), Farbe::Gruen);
        if (zeile.Sondertilgung)
            m_ui->Paintbox1->rechteck(SetzeRechteck(SonderLinks, oben, SonderRechts, unten), Farbe::Lime);
        m_ui->Chart1->anhaengen(zeile.Endbestand);
    }
    m_ui->Chart1->zeichnen();

    m_ui->Paintbox1->setUpdatesEnabled(true);
    TB1Change();
    AusstehendesZeichnen();
}

void TRechnerForm::IndiPlatzieren()
{
    const int p = m_ui->TB1->value();
    const double oben = BalkenY1(p);
    const double unten = BalkenY2(p);
    const QRect vorher = m_ui->Indi->geometry();
    m_ui->Indi->setGeometry(5, Gerundet(oben), 43, Gerundet(unten - oben) + 1);
    if (m_ui->Panel4->isVisible())
        m_ui->Panel4->repaint(QRegion(vorher) + m_ui->Indi->geometry());
}

void TRechnerForm::Paintbox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // A click on the chosen month changes nothing.
    if (m_ui->Indi->y() <= Y && Y <= m_ui->Indi->y() + m_ui->Indi->height())
        return;

    // The month whose half-slot offset lies nearest; below the last slot,
    // the last month. (Compared before the conversion, so that no value
    // out of the range of int is ever converted.)
    const int letzter = Berechnung.LetzterMonat;
    const double naechster =
        std::fabs(std::nearbyint(static_cast<double>(letzter) / BalkenBereich * (BalkenOffset - Y)));
    int m = naechster <= letzter ? static_cast<int>(naechster) : letzter;

    // On a lime or maroon bar: back to the nearest month at or before m
    // that has that colour.
    const QRgb farbe = m_ui->Paintbox1->pixel(X, Y);
    if (farbe == Farbe::Lime.rgb()) {
        while (m > 0 && !Berechnung.Monate[m].Sondertilgung)
            --m;
    }
    if (farbe == Farbe::Maroon.rgb()) {
        while (m > 0 && !OhneTilgung(Berechnung.Monate[m]))
            --m;
    }

    m_ui->TB1->setValue(m);
    TB1Change();
}

void TRechnerForm::AusstehendesZeichnen()
{
    // What the window has queued for repainting is painted now.
    if (isVisible())
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}
