// Repayment suspensions: the panel Panel11 below the special repayments and
// its handlers. A suspension is the flag Aussetzung of a month row; the
// engine then computes no regular repayment for that month. Every insert and
// remove ends in the calculate operation, whose redraw also refits the
// sentences, the count limits and Button8 to the chosen month.
#include "ui/Tarvilunit.h"

#include "teile/Bausteine.h"

#include "engine/Aussetzungen.h"
#include "engine/Restschuldmodul2.h"
#include "teile/SpinEdit.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// A sentence label whose month text is written later: wide enough for the
// longest month name, up to the button column.
QLabel* Satz(const QString& name, QWidget* eltern, int links, int oben)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    label->setGeometry(links, oben, 265 - links, label->fontMetrics().height());
    return label;
}

QRadioButton* Auswahl(const QString& name, QWidget* eltern, int oben)
{
    auto* knopf = new QRadioButton(eltern);
    knopf->setObjectName(name);
    knopf->setGeometry(10, oben, 16, 17);
    return knopf;
}

SpinEdit* Anzahlfeld(const QString& name, QWidget* eltern, int oben)
{
    auto* feld = new SpinEdit(eltern);
    feld->setObjectName(name);
    feld->setMinValue(1);
    feld->setMaxValue(10);
    feld->setValue(10);
    feld->setGeometry(30, oben, 51, 21);
    feld->setEnabled(false);
    return feld;
}

} // namespace

void TRechnerForm::baueAussetzung()
{
    Panel11 = TafelImReiter(u"Panel11"_s, 190);
    auto* spalte = static_cast<QVBoxLayout*>(TabSheet3->layout());
    spalte->insertWidget(spalte->indexOf(Panel10) + 1, Panel11);

    Beschriftung(u"Label17"_s, u"Tilgungsaussetzung(en)"_s, Panel11, 10, 10);
    Linie(u"Bevel1"_s, Panel11, 10, 30, 251);

    RadioButton1 = Auswahl(u"RadioButton1"_s, Panel11, 34);
    Label9 = Satz(u"Label9"_s, Panel11, 30, 35);
    RadioButton2 = Auswahl(u"RadioButton2"_s, Panel11, 49);
    Label10 = Satz(u"Label10"_s, Panel11, 30, 50);
    RxSpinEdit5 = Anzahlfeld(u"RxSpinEdit5"_s, Panel11, 67);
    Beschriftung(u"Label21"_s, u"Monate lang die Tilgung aussetzen."_s, Panel11, 85, 70);

    RadioButton3 = Auswahl(u"RadioButton3"_s, Panel11, 89);
    Label13 = Satz(u"Label13"_s, Panel11, 30, 90);
    RxSpinEdit4 = Anzahlfeld(u"RxSpinEdit4"_s, Panel11, 107);
    Beschriftung(u"Label18"_s, u"Jahre lang die Tilgung aussetzen."_s, Panel11, 85, 110);
    Linie(u"Bevel22"_s, Panel11, 10, 131, 251);

    RadioButton4 = Auswahl(u"RadioButton4"_s, Panel11, 134);
    Beschriftung(u"Label14"_s, u"Sie möchten während der gesamten Zinsbindungs-"_s, Panel11, 30, 135);
    Beschriftung(u"Label15"_s, u"frist nicht tilgen."_s, Panel11, 30, 150);

    m_aussetzungsArt = new QButtonGroup(this);
    m_aussetzungsArt->setExclusive(true);
    for (QRadioButton* knopf : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        m_aussetzungsArt->addButton(knopf);
    RadioButton1->setChecked(true);

    Button7 = new QPushButton(u"Aussetzung einfügen"_s, Panel11);
    Button7->setObjectName(u"Button7"_s);
    Button7->setGeometry(270, 10, 146, 36);
    Button8 = new QPushButton(u"Aussetzung entfernen"_s, Panel11);
    Button8->setObjectName(u"Button8"_s);
    Button8->setGeometry(270, 50, 146, 36);
    Button8->setEnabled(false);
    Button9 = new QPushButton(u"Alle Aussetzungen entfernen"_s, Panel11);
    Button9->setObjectName(u"Button9"_s);
    Button9->setGeometry(270, 90, 146, 36);
    Button9->setEnabled(false);

    // On from the last control of the special repayments panel.
    QWidget* const reihe[] = {Button6,     RadioButton1, RadioButton2, RxSpinEdit5, RadioButton3,
                              RxSpinEdit4, RadioButton4, Button7,      Button8,     Button9};
    for (std::size_t i = 1; i < std::size(reihe); ++i)
        QWidget::setTabOrder(reihe[i - 1], reihe[i]);

    RadioButton1->setProperty("hinweis", u"Wenn Sie im angezeigten Monat keine\r\nTilgung bezahlen möchten, "
                                         u"markieren Sie\r\ndieses Feld."_s);
    RadioButton2->setProperty("hinweis",
                              u"Wenn Sie ab dem angezeigten Monat \r\nfür die angegebene Anzahl von "
                              u"Monaten\r\nkeine Tilgung bezahlen möchten, markieren \r\nSie dieses "
                              u"Feld."_s);
    RadioButton3->setProperty("hinweis",
                              u"Wenn Sie ab dem angezeigten Monat \r\nfür die angegebene Anzahl von "
                              u"Jahren\r\nkeine Tilgung bezahlen möchten,\r\nmarkieren Sie dieses "
                              u"Feld."_s);
    RadioButton4->setProperty("hinweis",
                              u"Wenn Sie während des gesamten Darlehens-\r\nverlaufes keine Tilgung "
                              u"bezahlen möchten,\r\nmarkieren Sie dieses Feld."_s);
    Button7->setProperty("hinweis", u"Klicken Sie hier, um die\r\nTilgungsaussetzung einzufügen."_s);
    Button8->setProperty("hinweis", u"Klicken Sie hier, um die\r\nTilgungsaussetzung zu entfernen."_s);
    Button9->setProperty("hinweis", u"Klicken Sie hier, um alle\r\nTilgungsaussetzungen zu entfernen."_s);

    // Every change of the selection, by the user or from code (TB1Change
    // falls back to RadioButton1), refits the two count fields.
    for (QRadioButton* knopf : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        connect(knopf, &QRadioButton::toggled, this, &TRechnerForm::RadioButton2Click);
    connect(Button7, &QPushButton::clicked, this, &TRechnerForm::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TRechnerForm::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TRechnerForm::Button9Click);
}

void TRechnerForm::RadioButton2Click()
{
    RxSpinEdit5->setEnabled(RadioButton2->isChecked());
    RxSpinEdit4->setEnabled(RadioButton3->isChecked());
}

void TRechnerForm::Button7Click()
{
    const int p = TB1->value();
    if (RadioButton1->isChecked())
        AussetzungEinfuegen(Berechnung, p, Aussetzungsart::Monat, 1);
    else if (RadioButton2->isChecked())
        AussetzungEinfuegen(Berechnung, p, Aussetzungsart::Monate, RxSpinEdit5->value());
    else if (RadioButton3->isChecked())
        AussetzungEinfuegen(Berechnung, p, Aussetzungsart::Jahre, RxSpinEdit4->value());
    else if (RadioButton4->isChecked())
        AussetzungEinfuegen(Berechnung, p, Aussetzungsart::Gesamt, 0);
    // Enabled also when nothing was suspended.
    Button9->setEnabled(true);
    Button2Click();
}

void TRechnerForm::Button8Click()
{
    if (AussetzungEntfernen(Berechnung, TB1->value()))
        Button8->setEnabled(false);
    Button2Click();
}

void TRechnerForm::Button9Click()
{
    if (AlleAussetzungenEntfernen(Berechnung))
        Button8->setEnabled(false);
    Button9->setEnabled(false);
    Button2Click();
}
