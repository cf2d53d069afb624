// Special repayments: the panel Panel10 at the top of the tab
// "Sondertilgung / Tilgungsaussetzung" and its handlers. A special repayment
// lives in its month row (Sondertilgung, Sonderbetrag); every insert and
// remove ends in the calculate operation, whose redraw brings the strip, the
// chart, the detail panel and the enabled states of this panel up to date.
#include "ui/Tarvilunit.h"

#include "teile/Bausteine.h"

#include "engine/Restschuldmodul2.h"
#include "engine/Sondertilgungen.h"
#include "engine/moduletx.h"
#include "teile/Aussehen.h"
#include "teile/CurrencyEdit.h"
#include "teile/Glyphen.h"
#include "teile/SpinEdit.h"
#include "teile/Taschenrechner.h"
#include "ui/ehfunit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QStringList Monatsnamen()
{
    QStringList namen;
    for (uint8_t monat = 1; monat <= 12; ++monat)
        namen << QString::fromUtf8(MonatsName(monat));
    return namen;
}

// The chosen month: the position of the track bar is a month index.
int GewaehlterMonat(const QSlider* tb1)
{
    return std::clamp(tb1->value(), 0, MonateAnzahl - 1);
}

const TMonatszeile& GewaehlteZeile(const QSlider* tb1)
{
    return Berechnung.Monate[GewaehlterMonat(tb1)];
}

} // namespace

// A full-width panel of the tab with a lowered bevel 3 pixels inside its
// edge. The bevel is a frame of its own, kept at that inset by the panel's
// layout; the controls are placed on the panel itself at fixed positions.
QFrame* TRechnerForm::TafelImReiter(const QString& name, int hoehe)
{
    auto* tafel = new QFrame(TabSheet3);
    tafel->setObjectName(name);
    tafel->setFixedHeight(hoehe);
    auto* rand = new QVBoxLayout(tafel);
    rand->setContentsMargins(3, 3, 3, 3);
    auto* bevel = new QFrame(tafel);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    rand->addWidget(bevel);
    return tafel;
}

void TRechnerForm::baueSondertilgung()
{
    // The two panels stack at the top of the tab, each as wide as the tab.
    auto* spalte = qobject_cast<QVBoxLayout*>(TabSheet3->layout());
    if (!spalte) {
        spalte = new QVBoxLayout(TabSheet3);
        spalte->setContentsMargins(0, 0, 0, 0);
        spalte->setSpacing(0);
        spalte->addStretch(1);
    }
    Panel10 = TafelImReiter(u"Panel10"_s, 196);
    spalte->insertWidget(0, Panel10);

    Beschriftung(u"Label45"_s, u"Sondertilgung(en)"_s, Panel10, 10, 10);
    Linie(u"Bevel18"_s, Panel10, 10, 30, 251);
    Beschriftung(u"Label46"_s, u"Betrag"_s, Panel10, 10, 36);

    CurrencyEdit1 = new CurrencyEdit(Panel10);
    CurrencyEdit1->setObjectName(u"CurrencyEdit1"_s);
    CurrencyEdit1->setGeometry(105, 33, 106, 21);
    CurrencyEdit1->setValue(0.0);

    SpeedButton1 = new QToolButton(Panel10);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setGeometry(210, 33, 19, 21);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setIcon(RechnerGlyph());
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton2 = new QToolButton(Panel10);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setGeometry(229, 33, 19, 21);
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    SpeedButton2->setIcon(ZulageGlyph());
    SpeedButton2->setIconSize(QSize(16, 16));

    Linie(u"Bevel19"_s, Panel10, 10, 55, 251);
    Beschriftung(u"Label47"_s, u"Sie möchten eine regelmäßige Sondertilgung "_s, Panel10, 10, 60);
    Beschriftung(u"Label49"_s, u"mit dem oben angegebenen Betrag"_s, Panel10, 10, 75);
    CheckBox1 = new QCheckBox(Panel10);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setGeometry(245, 74, 16, 17);

    Beschriftung(u"Label48"_s, u"Diese regelmäßigen Sondertilgungen findet statt"_s, Panel10, 10, 95);

    // The check boxes reach up to the fields beside them.
    CheckBox3 = new QCheckBox(u"jedes Jahr im"_s, Panel10);
    CheckBox3->setObjectName(u"CheckBox3"_s);
    CheckBox3->setGeometry(20, 115, 85, 17);
    CheckBox3->setEnabled(false);
    ComboBox2 = new QComboBox(Panel10);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    ComboBox2->addItems(Monatsnamen());
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setGeometry(105, 113, 106, 21);
    ComboBox2->setEnabled(false);

    CheckBox4 = new QCheckBox(u"erst ab"_s, Panel10);
    CheckBox4->setObjectName(u"CheckBox4"_s);
    CheckBox4->setGeometry(20, 135, 85, 17);
    CheckBox4->setEnabled(false);
    ComboBox3 = new QComboBox(Panel10);
    ComboBox3->setObjectName(u"ComboBox3"_s);
    ComboBox3->addItems(Monatsnamen());
    ComboBox3->setCurrentIndex(-1);
    ComboBox3->setGeometry(105, 133, 106, 21);
    ComboBox3->setEnabled(false);
    RxSpinEdit1 = new SpinEdit(Panel10);
    RxSpinEdit1->setObjectName(u"RxSpinEdit1"_s);
    RxSpinEdit1->setMinValue(ErstesJahr);
    RxSpinEdit1->setMaxValue(LetztesJahr);
    RxSpinEdit1->setGeometry(210, 133, 51, 21);
    RxSpinEdit1->setEnabled(false);

    CheckBox5 = new QCheckBox(u"insgesamt"_s, Panel10);
    CheckBox5->setObjectName(u"CheckBox5"_s);
    CheckBox5->setGeometry(20, 155, 85, 17);
    CheckBox5->setEnabled(false);
    RxSpinEdit2 = new SpinEdit(Panel10);
    RxSpinEdit2->setObjectName(u"RxSpinEdit2"_s);
    RxSpinEdit2->setMinValue(1);
    RxSpinEdit2->setMaxValue(10);
    RxSpinEdit2->setValue(10);
    RxSpinEdit2->setGeometry(105, 153, 41, 21);
    RxSpinEdit2->setEnabled(false);
    Beschriftung(u"Label50"_s, u"Kalenderjahre lang"_s, Panel10, 150, 156);

    Button4 = new QPushButton(u"Sondertilgung einfügen"_s, Panel10);
    Button4->setObjectName(u"Button4"_s);
    Button4->setGeometry(270, 10, 146, 36);
    Button1 = new QPushButton(u"Sondertilgung entfernen"_s, Panel10);
    Button1->setObjectName(u"Button1"_s);
    Button1->setGeometry(270, 50, 146, 36);
    Button1->setEnabled(false);
    Button6 = new QPushButton(u"Alle Sondertilg. entfernen"_s, Panel10);
    Button6->setObjectName(u"Button6"_s);
    Button6->setGeometry(270, 90, 146, 36);
    Button6->setEnabled(false);

    QWidget* const reihe[] = {CurrencyEdit1, CheckBox1, CheckBox3,   ComboBox2, CheckBox4, ComboBox3,
                              RxSpinEdit1,   CheckBox5, RxSpinEdit2, Button4,   Button1,   Button6};
    for (std::size_t i = 1; i < std::size(reihe); ++i)
        QWidget::setTabOrder(reihe[i - 1], reihe[i]);

    CurrencyEdit1->setProperty("hinweis", u"Geben Sie hier die Höhe der \r\nSondertilgung an, die Sie im "
                                          u"\r\ngewählten Monat einfügen möchten."_s);
    SpeedButton1->setProperty("hinweis",
                              u"Normaler Rechner zur Ermittlung\r\nder Höhe einer Sondertilgung."_s);
    SpeedButton2->setProperty("hinweis", u"staatl.Eigenheimförderungen-Rechner\r\n\r\nMit diesem Rechner "
                                         u"können Sie eine\r\nSondertilgung in Höhe der zutreffenden\r\n"
                                         u"staatlichen Eigenheimförderung in das\r\nFeld links einfügen."_s);
    Button4->setProperty("hinweis", u"Klicken Sie hier, um die\r\nSondertilgung einzufügen."_s);
    Button1->setProperty("hinweis",
                         u"Klicken Sie hier, um die\r\ngewählte Sondertilgung \r\nzu entfernen."_s);
    Button6->setProperty("hinweis", u"Klicken Sie hier, um alle \r\nSondertilgungen zu entfernen."_s);
    CheckBox1->setProperty("hinweis", u"Wenn Sie die oben angegebene \r\nSondertilgung mehrmals einfügen\r\n"
                                      u"möchten, klicken Sie dieses Feld an."_s);
    CheckBox3->setProperty("hinweis", u"Klicken Sie hier, wenn die oben genannte\r\nSondertilgung jedes "
                                      u"Kalenderjahr im\r\nrechts zu wählenden Monat erfolgen soll."_s);
    CheckBox4->setProperty("hinweis", u"Klicken Sie hier, wenn die oben\r\nangegebene Sondertilgung erst\r\n"
                                      u"ab einem bestimmten Monat ein-\r\ngefügt werden soll."_s);
    CheckBox5->setProperty("hinweis", u"Klicken Sie hier, um anzugeben,\r\nwieviele Jahre lang die "
                                      u"Sondertilgung\r\neingefügt werden soll."_s);

    // A tick set from code counts like a click, as the enabling rules must
    // hold whichever way a box changed.
    connect(CheckBox1, &QCheckBox::toggled, this, &TRechnerForm::CheckBox1Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TRechnerForm::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TRechnerForm::CheckBox4Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &TRechnerForm::CheckBox5Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TRechnerForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TRechnerForm::SpeedButton2Click);
    connect(Button4, &QPushButton::clicked, this, &TRechnerForm::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &TRechnerForm::Button1Click);
    connect(Button6, &QPushButton::clicked, this, &TRechnerForm::Button6Click);
}

void TRechnerForm::CheckBox1Click()
{
    const bool wiederholt = CheckBox1->isChecked();
    CheckBox3->setEnabled(wiederholt);
    CheckBox4->setEnabled(wiederholt);
    CheckBox5->setEnabled(wiederholt);
}

void TRechnerForm::CheckBox3Click()
{
    if (CheckBox3->isChecked()) {
        ComboBox2->setEnabled(true);
        ComboBox2->setCurrentIndex(int{GewaehlteZeile(TB1).Monat} - 1);
    } else {
        ComboBox2->setEnabled(false);
    }
}

void TRechnerForm::CheckBox4Click()
{
    const bool ab = CheckBox4->isChecked();
    RxSpinEdit1->setEnabled(ab);
    ComboBox3->setEnabled(ab);
    if (ab) {
        ComboBox3->setCurrentIndex(2);
        RxSpinEdit1->setValue(int{Berechnung.StartJahr} + 1);
    }
}

void TRechnerForm::CheckBox5Click()
{
    RxSpinEdit2->setEnabled(CheckBox5->isChecked());
}

void TRechnerForm::SpeedButton1Click()
{
    // Without an amount the calculator starts from its last result, also
    // one reached through the calculator of the loan amount.
    const double betrag = CurrencyEdit1->value();
    if (betrag > 0.0)
        RxCalculator1->setValue(betrag);
    if (RxCalculator1->execute())
        CurrencyEdit1->setValue(RxCalculator1->value());
}

void TRechnerForm::SpeedButton2Click()
{
    TZulageForm* zulage = zulageForm();
    if (zulage && zulage->Ausfuehren())
        CurrencyEdit1->setValue(zulage->Foerderung);
}

void TRechnerForm::Button4Click()
{
    // An amount of 0 or less inserts nothing; the calculation runs anyway.
    if (CurrencyEdit1->value() > 0.0) {
        if (!CheckBox1->isChecked()) {
            SondertilgungEintragen(true, 0, 0, 0, 0);
        } else {
            const Serienwahl wahl{.jedesJahr = CheckBox3->isChecked(),
                                  .monat = ComboBox2->currentIndex() + 1,
                                  .erstAb = CheckBox4->isChecked(),
                                  .abMonat = ComboBox3->currentIndex() + 1,
                                  .abJahr = RxSpinEdit1->value(),
                                  .insgesamt = CheckBox5->isChecked(),
                                  .jahre = RxSpinEdit2->value()};
            if (const auto serie = SerieAusWahl(wahl, GewaehlteZeile(TB1).Monat))
                SondertilgungEintragen(false, serie->imMonat, serie->abMonat, serie->abJahr,
                                       serie->anzahlJahre);
        }
    }
    Button2Click();
}

void TRechnerForm::SondertilgungEintragen(bool Einzeln, uint16_t ImMonat, uint16_t AbMonat, uint16_t AbJahr,
                                          uint16_t AnzahlJahre)
{
    const double betrag = CurrencyEdit1->value();
    if (Einzeln) {
        // An amount cut to the month's end balance shows as cut.
        const double eingetragen = SondertilgungEinfuegen(Berechnung, GewaehlterMonat(TB1), betrag);
        if (eingetragen < betrag)
            CurrencyEdit1->setValue(eingetragen);
    } else {
        SondertilgungsserieEinfuegen(Berechnung, {ImMonat, AbMonat, AbJahr, AnzahlJahre}, betrag);
    }
    Button6->setEnabled(true);
}

void TRechnerForm::Button1Click()
{
    SondertilgungEntfernen(Berechnung, GewaehlterMonat(TB1));
    Button2Click();
}

void TRechnerForm::Button6Click()
{
    AlleSondertilgungenEntfernen(Berechnung);
    Button6->setEnabled(false);
    Button2Click();
}
