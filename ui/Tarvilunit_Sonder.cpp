// Special repayments: the panel Panel10 at the top of the tab
// "Sondertilgung / Tilgungsaussetzung" and its handlers. A special repayment
// lives in its month row (Sondertilgung, Sonderbetrag); every insert and
// remove ends in the calculate operation, whose redraw brings the strip, the
// chart, the detail panel and the enabled states of this panel up to date.
#include "ui/Tarvilunit.h"
#include "ui_Tarvilunit.h"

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
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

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
    return Tabellenzeile(tb1->value());
}

const TMonatszeile& GewaehlteZeile(const QSlider* tb1)
{
    return Berechnung.Monate[GewaehlterMonat(tb1)];
}

} // namespace

void TRechnerForm::richteSondertilgungEin()
{
    m_ui->CurrencyEdit1->setValue(0.0);
    m_ui->SpeedButton1->setIcon(RechnerGlyph());
    m_ui->SpeedButton2->setIcon(ZulageGlyph());
    for (QComboBox* monate : {m_ui->ComboBox2, m_ui->ComboBox3}) {
        monate->addItems(Monatsnamen());
        monate->setCurrentIndex(-1);
    }
    m_ui->RxSpinEdit1->setMinValue(ErstesJahr);
    m_ui->RxSpinEdit1->setMaxValue(LetztesJahr);
    m_ui->RxSpinEdit2->setMinValue(1);
    m_ui->RxSpinEdit2->setMaxValue(10);
    m_ui->RxSpinEdit2->setValue(10);

    m_ui->CurrencyEdit1->setProperty("hinweis",
                                     u"Geben Sie hier die Höhe der \r\nSondertilgung an, die Sie im "
                                     u"\r\ngewählten Monat einfügen möchten."_s);
    m_ui->SpeedButton1->setProperty(
        "hinweis", u"Normaler Rechner zur Ermittlung\r\nder Höhe einer Sondertilgung (Taste F7)."_s);
    m_ui->SpeedButton2->setProperty("hinweis",
                                    u"staatl.Eigenheimförderungen-Rechner (F8)\r\n\r\nMit diesem Rechner "
                                    u"können Sie eine\r\nSondertilgung in Höhe der zutreffenden\r\n"
                                    u"staatlichen Eigenheimförderung in das\r\nFeld links einfügen."_s);
    m_ui->Button4->setProperty("hinweis", u"Klicken Sie hier, um die\r\nSondertilgung einzufügen."_s);
    m_ui->Button1->setProperty("hinweis",
                               u"Klicken Sie hier, um die\r\ngewählte Sondertilgung \r\nzu entfernen."_s);
    m_ui->Button6->setProperty("hinweis", u"Klicken Sie hier, um alle \r\nSondertilgungen zu entfernen."_s);
    m_ui->CheckBox1->setProperty("hinweis",
                                 u"Wenn Sie die oben angegebene \r\nSondertilgung mehrmals einfügen\r\n"
                                 u"möchten, klicken Sie dieses Feld an."_s);
    m_ui->CheckBox3->setProperty("hinweis",
                                 u"Klicken Sie hier, wenn die oben genannte\r\nSondertilgung jedes "
                                 u"Kalenderjahr im\r\nrechts zu wählenden Monat erfolgen soll."_s);
    m_ui->CheckBox4->setProperty("hinweis",
                                 u"Klicken Sie hier, wenn die oben\r\nangegebene Sondertilgung erst\r\n"
                                 u"ab einem bestimmten Monat ein-\r\ngefügt werden soll."_s);
    m_ui->CheckBox5->setProperty("hinweis", u"Klicken Sie hier, um anzugeben,\r\nwieviele Jahre lang die "
                                            u"Sondertilgung\r\neingefügt werden soll."_s);

    // A tick set from code counts like a click, as the enabling rules must
    // hold whichever way a box changed.
    connect(m_ui->CheckBox1, &QCheckBox::toggled, this, &TRechnerForm::CheckBox1Click);
    connect(m_ui->CheckBox3, &QCheckBox::toggled, this, &TRechnerForm::CheckBox3Click);
    connect(m_ui->CheckBox4, &QCheckBox::toggled, this, &TRechnerForm::CheckBox4Click);
    connect(m_ui->CheckBox5, &QCheckBox::toggled, this, &TRechnerForm::CheckBox5Click);
    connect(m_ui->SpeedButton1, &QToolButton::clicked, this, &TRechnerForm::SpeedButton1Click);
    connect(m_ui->SpeedButton2, &QToolButton::clicked, this, &TRechnerForm::SpeedButton2Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TRechnerForm::Button4Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TRechnerForm::Button1Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TRechnerForm::Button6Click);
}

void TRechnerForm::CheckBox1Click()
{
    const bool wiederholt = m_ui->CheckBox1->isChecked();
    m_ui->CheckBox3->setEnabled(wiederholt);
    m_ui->CheckBox4->setEnabled(wiederholt);
    m_ui->CheckBox5->setEnabled(wiederholt);
}

void TRechnerForm::CheckBox3Click()
{
    if (m_ui->CheckBox3->isChecked()) {
        m_ui->ComboBox2->setEnabled(true);
        m_ui->ComboBox2->setCurrentIndex(int{GewaehlteZeile(m_ui->TB1).Monat} - 1);
    } else {
        m_ui->ComboBox2->setEnabled(false);
    }
}

void TRechnerForm::CheckBox4Click()
{
    const bool ab = m_ui->CheckBox4->isChecked();
    m_ui->RxSpinEdit1->setEnabled(ab);
    m_ui->ComboBox3->setEnabled(ab);
    if (ab) {
        m_ui->ComboBox3->setCurrentIndex(2);
        m_ui->RxSpinEdit1->setValue(int{Berechnung.StartJahr} + 1);
    }
}

void TRechnerForm::CheckBox5Click()
{
    m_ui->RxSpinEdit2->setEnabled(m_ui->CheckBox5->isChecked());
}

void TRechnerForm::SpeedButton1Click()
{
    // Without an amount the calculator starts from its last result, also
    // one reached through the calculator of the loan amount.
    const double betrag = m_ui->CurrencyEdit1->value();
    if (betrag > 0.0)
        m_taschenrechner->setValue(betrag);
    if (m_taschenrechner->execute())
        m_ui->CurrencyEdit1->setValue(m_taschenrechner->value());
}

void TRechnerForm::SpeedButton2Click()
{
    TZulageForm* zulage = zulageForm();
    if (zulage && zulage->Ausfuehren())
        m_ui->CurrencyEdit1->setValue(zulage->Foerderung);
}

void TRechnerForm::Button4Click()
{
    // Whatever the engine inserts, the calculation runs.
    if (!m_ui->CheckBox1->isChecked()) {
        SondertilgungEintragen(true, 0, 0, 0, 0);
    } else {
        const Serienwahl wahl{.jedesJahr = m_ui->CheckBox3->isChecked(),
                              .monat = m_ui->ComboBox2->currentIndex() + 1,
                              .erstAb = m_ui->CheckBox4->isChecked(),
                              .abMonat = m_ui->ComboBox3->currentIndex() + 1,
                              .abJahr = m_ui->RxSpinEdit1->value(),
                              .insgesamt = m_ui->CheckBox5->isChecked(),
                              .jahre = m_ui->RxSpinEdit2->value()};
        if (const auto serie = SerieAusWahl(wahl, GewaehlteZeile(m_ui->TB1).Monat))
            SondertilgungEintragen(false, serie->imMonat, serie->abMonat, serie->abJahr, serie->anzahlJahre);
    }
    Button2Click();
}

void TRechnerForm::SondertilgungEintragen(bool Einzeln, uint16_t ImMonat, uint16_t AbMonat, uint16_t AbJahr,
                                          uint16_t AnzahlJahre)
{
    const double betrag = m_ui->CurrencyEdit1->value();
    if (Einzeln) {
        const auto eingetragen = SondertilgungEinfuegen(Berechnung, GewaehlterMonat(m_ui->TB1), betrag);
        if (!eingetragen)
            return;
        // An amount cut to the month's end balance shows as cut.
        if (*eingetragen < betrag)
            m_ui->CurrencyEdit1->setValue(*eingetragen);
    } else if (!SondertilgungsserieEinfuegen(Berechnung, {ImMonat, AbMonat, AbJahr, AnzahlJahre}, betrag)) {
        return;
    }
    m_ui->Button6->setEnabled(true);
}

void TRechnerForm::Button1Click()
{
    SondertilgungEntfernen(Berechnung, GewaehlterMonat(m_ui->TB1));
    Button2Click();
}

void TRechnerForm::Button6Click()
{
    AlleSondertilgungenEntfernen(Berechnung);
    m_ui->Button6->setEnabled(false);
    Button2Click();
}
