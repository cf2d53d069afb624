// The values of the group "Vorgaben": entry and exit formatting of the text
// fields, their checks with the rejection, and the two calculator buttons
// beside the loan amount.
#include "teile/Feldtext.h"
#include "ui/Tarvilunit.h"
#include "ui_Tarvilunit.h"

#include "engine/Eigenheimzulage.h"
#include "engine/Feldpruefung.h"
#include "teile/Feldablehnung.h"
#include "teile/Taschenrechner.h"
#include "teile/Zahltexte.h"
#include "ui/ehfunit.h"

#include <QLineEdit>

#include <cmath>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The digit that ends a field's name ("Edit1" .. "Edit9"): one handler serves
// all fields and tells them apart by it.
std::optional<Feld> FeldVon(const QWidget* feld)
{
    const QString name = feld->objectName();
    return name.size() > 4 ? FeldMitZiffer(static_cast<char>(name[4].toLatin1())) : std::nullopt;
}

} // namespace

void TRechnerForm::Edit1Enter(QLineEdit* feld, bool perTastatur)
{
    const std::optional<Feld> art = FeldVon(feld);
    if (!art)
        return;
    if (const std::optional<std::string> text = TextBeimBetreten(*art, feld->text().toStdString()))
        SetzeText(feld, Text(*text));
    // Typing replaces the text; the payout rate keeps its text and is
    // selected only when the focus came by keyboard.
    if (RegelFuer(*art).eingabe != Eingabeformat::Unveraendert || perTastatur)
        feld->selectAll();
}

bool TRechnerForm::Edit1Exit(QLineEdit* feld)
{
    if (!feld || FeldAblehnungLaeuft())
        return false;
    const std::optional<Feld> art = FeldVon(feld);
    if (!art)
        return false;

    // The monthly and the yearly payment are checked against the interest
    // on the loan as the fields stand.
    const Feldurteil urteil = FeldVerlassen(*art, feld->text().toStdString(), ZinsDerFelder());
    SetzeText(feld, Text(urteil.text));
    if (urteil.andereRatenLeeren)
        AndereRatenLeeren(feld);

    // An accepted value is calculated with; a rejected one is answered.
    if (urteil.angenommen)
        Button2Click();
    else
        FeldAblehnen(feld, Text(urteil.meldung), m_austrittsGrund, Text(urteil.textNachMeldung));
    return urteil.angenommen;
}

Zinsbezug TRechnerForm::ZinsDerFelder() const
{
    return ZinsDerVorgaben(Zahl(m_ui->Edit1->text()), Zahl(m_ui->Edit3->text()));
}

void TRechnerForm::AndereRatenLeeren(const QLineEdit* feld)
{
    // At most one way of stating the repayment holds a value; the calculate
    // operation derives the other two.
    for (QLineEdit* rate : {m_ui->Edit4, m_ui->Edit5, m_ui->Edit6})
        if (rate != feld)
            rate->clear();
}

void TRechnerForm::SpeedButton3Click()
{
    const double betrag = Zahl(m_ui->Edit1->text());
    if (betrag > 0 && std::isfinite(betrag))
        taschenrechner()->setValue(betrag);
    if (taschenrechner()->execute())
        m_ui->Edit1->setText(Waehrung(taschenrechner()->value()));
    Button2Click();
}

void TRechnerForm::SpeedButton4Click()
{
    TZulageForm* zulage = zulageForm();
    if (zulage && zulage->Ausfuehren()) {
        // An amount typed too long to be read stays as typed.
        if (const std::optional<double> neu = BetragMitZulage(Zahl(m_ui->Edit1->text()), zulage->Foerderung))
            m_ui->Edit1->setText(Waehrung(*neu));
    }
    Button2Click();
}
