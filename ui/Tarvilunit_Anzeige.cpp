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

#include "engine/Restschuldmodul2.h"
#include "engine/moduletx.h"
#include "teile/Aussehen.h"
#include "ui/BalkenStreifen.h"
#include "ui/Saldodiagramm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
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
constexpr int Rand = 11;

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
QFrame* Form(const QString& name, const QColor& farbe, QWidget* eltern, int links, int oben, int breite,
             int hoehe)
{
    auto* form = new QFrame(eltern);
    form->setObjectName(name);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, farbe);
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    form->setGeometry(links, oben, breite, hoehe);
    return form;
}

QLabel* Legendentext(const QString& name, const QString& text, QWidget* eltern, int links, int oben)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->move(links, oben);
    label->resize(label->sizeHint().width(), label->fontMetrics().height());
    return label;
}

} // namespace

void TRechnerForm::baueErgebnisse()
{
    // Month selector. Qt puts a vertical slider's minimum at the bottom;
    // inverted, month 0 is at the top and Down/PageDown go to later months.
    TB1 = new QSlider(Qt::Vertical, Panel8);
    TB1->setObjectName(u"TB1"_s);
    TB1->setGeometry(5, 1, 26, 410);
    TB1->setInvertedAppearance(true);
    TB1->setInvertedControls(true);
    TB1->setRange(0, 179);
    TB1->setSingleStep(1);
    TB1->setPageStep(12);
    TB1->setTickPosition(QSlider::TicksRight);
    TB1->setTickInterval(12);
    TB1->setValue(0);
    TB1->setProperty("hinweis", HinweisTB1);
    // Only the user's moves show the month: every such move passes through
    // an action first, a position set from code does not.
    connect(TB1, &QSlider::actionTriggered, this, &TRechnerForm::TB1Aktion);
    connect(TB1, &QSlider::valueChanged, this, &TRechnerForm::TB1Bewegt);
    TB1->installEventFilter(this);
    Panel8->installEventFilter(this);

    // Bar strip and month marker.
    // Opaque, so that redrawing the strip repaints this panel and nothing
    // of the group box behind it.
    Panel4->setAutoFillBackground(true);
    Paintbox1 = new BalkenStreifen(Panel4);
    Paintbox1->setObjectName(u"Paintbox1"_s);
    Paintbox1->setGeometry(Innenflaeche(Panel4));
    Paintbox1->setProperty("hinweis", HinweisPaintbox1);
    connect(Paintbox1, &BalkenStreifen::mausGedrueckt, this, &TRechnerForm::Paintbox1MouseDown);
    Panel4->installEventFilter(this);

    Indi = new QFrame(Panel4);
    Indi->setObjectName(u"Indi"_s);
    // A lowered one-pixel box: dark at the top and left, light at the bottom
    // and right. (Qt's sunken Box shape draws two lines on every side,
    // which would cover the few rows of the chosen month's bars.)
    Indi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Indi->setLineWidth(1);
    Indi->setGeometry(5, 12, 41, 6);
    // A frame only: the strip shows through it and takes the clicks on it.
    Indi->setAttribute(Qt::WA_TransparentForMouseEvents);
    Indi->raise();

    // Legend: four shapes of falling height, each label beside its lower end.
    Form(u"Shape10"_s, Farbe::Navy, Panel5, 5, 1, 10, 56);
    Form(u"Shape9"_s, Farbe::Gruen, Panel5, 15, 1, 10, 41);
    Form(u"Shape8"_s, Farbe::Maroon, Panel5, 25, 1, 10, 26);
    Form(u"Shape11"_s, Farbe::Lime, Panel5, 35, 1, 11, 11);
    Legendentext(u"Label37"_s, u"Zinszahlung"_s, Panel5, 17, 45);
    Legendentext(u"Label38"_s, u"Tilgungszahlung"_s, Panel5, 26, 30);
    Legendentext(u"Label36"_s, u"Tilgungsaussetzung"_s, Panel5, 36, 15);
    Legendentext(u"Label35"_s, u"Sondertilgung"_s, Panel5, 47, 0);

    // The tab "Darlehensverlauf": month details, splitter, chart.
    baueMonatsdetails();
}

bool TRechnerForm::anzeigeEreignis(QObject* watched, QEvent* event)
{
    if (watched == TB1 && event->type() == QEvent::KeyPress) {
        // The months run down the strip: Right goes to the later month like
        // Down, Left to the earlier like Up. (The inverted slider would
        // take Left and Right the other way round.)
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Right || taste == Qt::Key_Left) {
            TB1->triggerAction(taste == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                      : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::Resize)
        return false;
    if (watched == Panel8 && TB1)
        Panel8Resize();
    else if (watched == Panel4 && Paintbox1)
        Paintbox1->setGeometry(Innenflaeche(Panel4));
    return false;
}

void TRechnerForm::TB1Aktion(int)
{
    // The slider has moved its position and sets its value right after
    // this signal; it changes only when the position differs from it.
    const int neu = std::clamp(TB1->sliderPosition(), TB1->minimum(), TB1->maximum());
    m_tb1DurchNutzer = neu != TB1->value();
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
    TB1->resize(TB1->width(), Innenflaeche(Panel8).height() - 2);
    BalkenOben = TB1->y() + Rand;
    BalkenSpanne = TB1->height() - Rand - BalkenOben;
    if (Panel4->isVisible())
        Panel4->repaint();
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
    if (TB1->tickInterval() != Berechnung.Perioden)
        TB1->setTickInterval(Berechnung.Perioden);
    if (TB1->pageStep() != Berechnung.Perioden)
        TB1->setPageStep(Berechnung.Perioden);
    // A shorter schedule pulls the chosen month back to its last month.
    if (TB1->value() > letzter)
        TB1->setValue(letzter);
    TB1->setMaximum(letzter);

    BalkenBereich = BalkenSpanne;
    const float d = WennZahl(letzter == 0, 1.0f, static_cast<float>(letzter));
    BalkenHoehe = static_cast<uint16_t>(Gerundet(static_cast<double>(BalkenBereich) / d) + 1);
    BalkenOffset = BalkenOben - Gerundet(BalkenHoehe * 0.5);

    // The strip stays off the screen until its image is complete: no
    // repaint of it in between, and one of the whole strip at the end.
    // (Hiding it instead would repaint the panel behind it as well.)
    Paintbox1->setUpdatesEnabled(false);
    m_saldo->leeren();
    Paintbox1->fuellen(Paintbox1->palette().color(QPalette::Button));

    for (int k = 0; k <= letzter; ++k) {
        const TMonatszeile& zeile = Berechnung.Monate[k];
        const auto oben = static_cast<float>(BalkenY1(k));
        const auto unten = static_cast<float>(BalkenY2(k));
        if (zeile.ZinsFlag)
            Paintbox1->rechteck(SetzeRechteck(ZinsLinks, oben, ZinsRechts, unten), Farbe::Navy);
        if (OhneTilgung(zeile))
            Paintbox1->rechteck(SetzeRechteck(AussetzungLinks, oben, AussetzungRechts, unten), Farbe::Maroon);
        else
            Paintbox1->rechteck(SetzeRechteck(TilgungLinks, oben, TilgungRechts, unten), Farbe::Gruen);
        if (zeile.Sondertilgung)
            Paintbox1->rechteck(SetzeRechteck(SonderLinks, oben, SonderRechts, unten), Farbe::Lime);
        m_saldo->anhaengen(zeile.Endbestand);
    }
    m_saldo->zeichnen();

    Paintbox1->setUpdatesEnabled(true);
    TB1Change();
    AusstehendesZeichnen();
}

void TRechnerForm::IndiPlatzieren()
{
    const int p = TB1->value();
    const double oben = BalkenY1(p);
    const double unten = BalkenY2(p);
    const QRect vorher = Indi->geometry();
    Indi->setGeometry(5, Gerundet(oben), 43, Gerundet(unten - oben) + 1);
    if (Panel4->isVisible())
        Panel4->repaint(QRegion(vorher) + Indi->geometry());
}

void TRechnerForm::Paintbox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // A click on the chosen month changes nothing.
    if (Indi->y() <= Y && Y <= Indi->y() + Indi->height())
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
    const QRgb farbe = Paintbox1->pixel(X, Y);
    if (farbe == Farbe::Lime.rgb()) {
        while (m > 0 && !Berechnung.Monate[m].Sondertilgung)
            --m;
    }
    if (farbe == Farbe::Maroon.rgb()) {
        while (m > 0 && !OhneTilgung(Berechnung.Monate[m]))
            --m;
    }

    TB1->setValue(m);
    TB1Change();
}

void TRechnerForm::AusstehendesZeichnen()
{
    // What the window has queued for repainting is painted now.
    if (isVisible())
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}
