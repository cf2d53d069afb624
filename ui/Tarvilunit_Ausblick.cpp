// The tab "Effektivzins" and the window's side of the comparison
// of offers and of the financing plan. The outlook follows every calculation and every accepted
// follow-up input. An offer is what the window holds (the field texts, the
// payout month and year, the marks of the month rows, the follow-up inputs)
// with the figures of its own calculation; an offer taken back is put into
// the fields and marks and calculated as any change is.
#include "ui/Tarvilunit.h"
#include "ui_Tarvilunit.h"

#include "engine/Angebot.h"
#include "engine/Ausblick.h"
#include "engine/Restschuldmodul2.h"
#include "engine/Vorgaben.h"
#include "teile/SpinEdit.h"
#include "teile/Zahltexte.h"
#include "ui/Angebotsvergleich.h"
#include "ui/Ausblickseite.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void TRechnerForm::richteAusblickEin()
{
    connect(m_ui->TabSheetAusblick, &Ausblickseite::vorgabenGeaendert, this, &TRechnerForm::AusblickZeigen);
    connect(m_ui->TabSheetAusblick, &Ausblickseite::vergleichGewuenscht, this,
            &TRechnerForm::VergleichZeigen);
    connect(m_ui->TabSheetAusblick, &Ausblickseite::planGewuenscht, this, &TRechnerForm::PlanZeigen);

    // F3 opens the comparison; the designed menu stays as it is.
    auto* vergleich = new QAction(this);
    vergleich->setObjectName(u"Angebotevergleichen1"_s);
    vergleich->setShortcut(QKeySequence(Qt::Key_F3));
    connect(vergleich, &QAction::triggered, this, &TRechnerForm::VergleichZeigen);
    addAction(vergleich);

    // F4 opens the financing plan.
    auto* plan = new QAction(this);
    plan->setObjectName(u"Finanzierungsplan1"_s);
    plan->setShortcut(QKeySequence(Qt::Key_F4));
    connect(plan, &QAction::triggered, this, &TRechnerForm::PlanZeigen);
    addAction(plan);
}

void TRechnerForm::AusblickZeigen()
{
    m_ui->TabSheetAusblick->zeigen(Berechnung);
    // Every calculation and every follow-up input passes here.
    ZustandGeaendert();
}

Anschlussvorgaben TRechnerForm::anschlussvorgaben() const
{
    return m_ui->TabSheetAusblick->vorgaben();
}

Angebot TRechnerForm::aktuellesAngebot() const
{
    // The offer's figures come from its own calculation of the inputs as
    // they stand, so that taking it back gives them again.
    return AngebotBerechnen(AngebotseingabenAus(
        Berechnung, VorgabetexteDerFelder(), static_cast<uint16_t>(m_ui->ComboBox4->currentIndex()),
        static_cast<uint16_t>(m_ui->RxSpinEdit3->value()),
        m_ui->TabSheetAusblick->anschlusszinsText().toStdString(),
        m_ui->TabSheetAusblick->anschlusstilgungText().toStdString()));
}

std::optional<Angebot> TRechnerForm::bestaetigtesAngebot()
{
    // A value its field has not accepted never reaches an offer.
    if (!EingabeAbschliessen())
        return std::nullopt;
    return aktuellesAngebot();
}

void TRechnerForm::AngebotEinsetzen(const Angebotseingaben& eingaben)
{
    const Vorgabetexte& f = eingaben.Felder;
    m_ui->Edit1->setText(Text(f.darlehensbetrag));
    m_ui->Edit9->setText(Text(f.auszahlungskurs));
    m_ui->Edit2->setText(Text(f.zinsbindung));
    m_ui->Edit3->setText(Text(f.nominalzins));
    m_ui->Edit4->setText(Text(f.tilgungssatz));
    m_ui->Edit5->setText(Text(f.monatsrate));
    m_ui->Edit6->setText(Text(f.jahresrate));
    m_ui->ComboBox4->setCurrentIndex(eingaben.StartMonat);
    m_ui->RxSpinEdit3->setValue(eingaben.StartJahr);
    m_ui->TabSheetAusblick->setzeTexte(Text(eingaben.Anschlusszins), Text(eingaben.AnschlussTilgung));
    MarkenEinsetzen(Berechnung, eingaben);
    Button2Click();
}

void TRechnerForm::VergleichZeigen()
{
    if (m_helfer.Vergleich)
        m_helfer.Vergleich->Zeigen(this);
}

void TRechnerForm::PlanZeigen()
{
    if (m_helfer.PlanOeffnen)
        m_helfer.PlanOeffnen();
}
