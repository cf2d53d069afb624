// The month detail panel on the tab "Darlehensverlauf" and TB1Change, which
// shows the chosen month there and fits the controls of the special
// repayments and suspensions to it.
#include "ui/Tarvilunit.h"

#include "teile/Bausteine.h"

#include "engine/Aussetzungen.h"
#include "engine/Monatsdetail.h"
#include "engine/Restschuldmodul2.h"
#include "teile/CurrencyEdit.h"
#include "teile/SpinEdit.h"
#include "teile/Zahltexte.h"
#include "ui/Saldodiagramm.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Room for the longest month text ("September 2010") and more.
constexpr int MonatsBreite = 100;

QLabel* Monatsfeld(const QString& name, QWidget* eltern, int links, int oben)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    label->setGeometry(links, oben, MonatsBreite, label->fontMetrics().height());
    // The free font runs a little wider than the design's; a small indent
    // keeps the month apart from a caption that ends right before it.
    label->setIndent(3);
    return label;
}

// A share in percent; the empty text while there is none.
QString Prozent(const std::optional<double>& anteil)
{
    return anteil ? Zahltext(*anteil, u" %"_s) : QString();
}

} // namespace

void TRechnerForm::baueMonatsdetails()
{
    auto* seite = qobject_cast<QVBoxLayout*>(TabSheet2->layout());
    if (!seite) {
        seite = new QVBoxLayout(TabSheet2);
        seite->setContentsMargins(0, 0, 0, 0);
        seite->setSpacing(0);
    }
    Splitter1 = new QSplitter(Qt::Vertical, TabSheet2);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    seite->addWidget(Splitter1);

    Panel13 = new QFrame(Splitter1);
    Panel13->setObjectName(u"Panel13"_s);
    Panel13->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel13->setLineWidth(1);
    // Opaque: a label that changes repaints this panel, not the tab behind.
    Panel13->setAutoFillBackground(true);
    Panel13->setMinimumHeight(30);

    m_saldo = new Saldodiagramm(Splitter1);
    m_saldo->setObjectName(u"Chart1"_s);
    m_saldo->setMinimumHeight(30);
    Chart1 = m_saldo;

    Splitter1->addWidget(Panel13);
    Splitter1->addWidget(Chart1);
    // The panel keeps its height when the tab changes size; the chart
    // takes the rest. The user moves the border with the splitter.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({241, 1000});

    QWidget* const p = Panel13;
    Beschriftung(u"Label82"_s, u"Darlehensrestbetrag Anfang"_s, p, 10, 5);
    Label73 = Monatsfeld(u"Label73"_s, p, 150, 5);
    Label76 = Wertanzeige(u"Label76"_s, p, 325, 5, 91);
    Linie(u"Bevel13"_s, p, 10, 20, 406);

    Beschriftung(u"Label88"_s, u"Ihre Ratenzahlung im"_s, p, 10, 25);
    Label74 = Monatsfeld(u"Label74"_s, p, 115, 25);
    Label79 = Wertanzeige(u"Label79"_s, p, 245, 25, 101);
    Beschriftung(u"Label85"_s, u"Ihr Zinsaufwand"_s, p, 45, 45);
    Label77 = Wertanzeige(u"Label77"_s, p, 260, 45, 86);
    Beschriftung(u"Label87"_s, u"Tilgungsleistung aus der Rate"_s, p, 45, 65);
    Label78 = Wertanzeige(u"Label78"_s, p, 260, 65, 86);
    Beschriftung(u"Label53"_s, u"Zusätzliche Sondertilgung"_s, p, 45, 80);
    Label81 = Wertanzeige(u"Label81"_s, p, 255, 80, 91);
    // Under the two amounts that are summed below: up to the right edge of
    // the upper block's value column.
    Linie(u"Bevel17"_s, p, 10, 95, 336);

    Beschriftung(u"Label55"_s, u"Gesamte Tilgungsleistung im"_s, p, 10, 100);
    Label29 = Monatsfeld(u"Label29"_s, p, 150, 100);
    Label39 = Wertanzeige(u"Label39"_s, p, 255, 100, 91);
    Linie(u"Bevel14"_s, p, 10, 115, 406);

    Beschriftung(u"Label89"_s, u"Darlehensrestbetrag Ende"_s, p, 10, 125);
    Label75 = Monatsfeld(u"Label75"_s, p, 140, 125);
    Label80 = Wertanzeige(u"Label80"_s, p, 280, 125, 136);
    QFont fett = Label80->font();
    fett.setBold(true);
    Label80->setFont(fett);
    Label80->resize(Label80->width(), Label80->fontMetrics().height());
    Linie(u"Bevel15"_s, p, 10, 145, 406);

    Beschriftung(u"Label56"_s, u"Gesamte Zahlungen bis Ende"_s, p, 10, 150);
    Label91 = Monatsfeld(u"Label91"_s, p, 155, 150);
    Beschriftung(u"Label63"_s, u"an Zinsen"_s, p, 35, 170);
    Label69 = Wertanzeige(u"Label69"_s, p, 260, 170, 96);
    Label72 = Wertanzeige(u"Label72"_s, p, 370, 170, 46);
    Beschriftung(u"Label60"_s, u"normale Tilgungsleistung"_s, p, 35, 185);
    Label67 = Wertanzeige(u"Label67"_s, p, 260, 185, 96);
    Label70 = Wertanzeige(u"Label70"_s, p, 370, 185, 46);
    Beschriftung(u"Label61"_s, u"Sondertilgung(en)"_s, p, 35, 200);
    Label68 = Wertanzeige(u"Label68"_s, p, 260, 200, 96);
    Label71 = Wertanzeige(u"Label71"_s, p, 370, 200, 46);
    Linie(u"Bevel16"_s, p, 10, 215, 406);

    Beschriftung(u"Label59"_s, u"summiert"_s, p, 10, 220);
    Label66 = Wertanzeige(u"Label66"_s, p, 260, 220, 96);
    Label22 = Wertanzeige(u"Label22"_s, p, 370, 220, 46);
    Label22->setText(u"100,00 %"_s);
}

void TRechnerForm::TB1Change()
{
    const int p = std::clamp(TB1->value(), 0, MonateAnzahl - 1);
    const TMonatszeile& zeile = Berechnung.Monate[p];
    const QString monat = Monatstext(zeile.Monat, zeile.Jahr);

    MonatsdetailZeigen(MonatsdetailVon(zeile), monat);
    AussetzungssaetzeZeigen(monat);
    AussetzungsgrenzenSetzen(RestlaufzeitAb(Berechnung, p));
    SondertilgungDesMonatsZeigen(zeile);
    // A suspension of this month can be removed.
    Button8->setEnabled(zeile.Aussetzung);
    IndiPlatzieren();
}

void TRechnerForm::MonatsdetailZeigen(const Monatsdetail& d, const QString& monat)
{
    for (QLabel* label : {Label73, Label74, Label29, Label75, Label91})
        label->setText(monat);

    // The month's own figures.
    Label76->setText(Waehrung(d.anfangsbestand));
    Label77->setText(Waehrung(d.zins));
    Label78->setText(Waehrung(d.tilgung));
    Label79->setText(Waehrung(d.rate));
    Label80->setText(Waehrung(d.endbestand));
    Label81->setText(Waehrung(d.sonderbetrag));
    Label39->setText(Waehrung(d.tilgungGesamt));

    // All payments up to the month's end and their shares.
    Label66->setText(Waehrung(d.summe));
    Label67->setText(Waehrung(d.tilgungKumuliert));
    Label68->setText(Waehrung(d.sonderKumuliert));
    Label69->setText(Waehrung(d.zinsKumuliert));
    Label70->setText(Prozent(d.anteilTilgung));
    Label71->setText(Prozent(d.anteilSonder));
    Label72->setText(Prozent(d.anteilZins));
}

void TRechnerForm::AussetzungssaetzeZeigen(const QString& monat)
{
    Label9->setText(u"Sie möchten im "_s + monat + u" nicht tilgen."_s);
    Label10->setText(u"Sie möchten ab "_s + monat);
    Label13->setText(u"Sie möchten ab "_s + monat);
}

void TRechnerForm::AussetzungsgrenzenSetzen(const Restlaufzeit& rest)
{
    // The suspension counts reach no further than the schedule; an option
    // whose count cannot be 1 gives way to the single month.
    const auto begrenzen = [this](SpinEdit* anzahl, QRadioButton* option, int hoechstens) {
        anzahl->setMaxValue(hoechstens);
        if (anzahl->value() > hoechstens)
            anzahl->setValue(hoechstens);
        if (hoechstens >= anzahl->minValue()) {
            option->setEnabled(true);
        } else {
            if (option->isChecked()) {
                RadioButton1->setChecked(true);
                RadioButton2Click();
            }
            option->setEnabled(false);
        }
    };
    begrenzen(RxSpinEdit5, RadioButton2, rest.monate);
    begrenzen(RxSpinEdit4, RadioButton3, rest.jahre);
}

void TRechnerForm::SondertilgungDesMonatsZeigen(const TMonatszeile& zeile)
{
    // The month's special repayment can be removed; elsewhere the amount
    // field keeps what it holds.
    if (zeile.Sondertilgung)
        CurrencyEdit1->setValue(zeile.Sonderbetrag);
    Button1->setEnabled(zeile.Sondertilgung);
}
