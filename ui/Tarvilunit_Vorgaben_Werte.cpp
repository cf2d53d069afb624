// The values of the group "Vorgaben": entry and exit formatting of the text
// fields, their checks with the rejection, and the two calculator buttons
// beside the loan amount.
#include "ui/Tarvilunit.h"

#include "engine/Extended.h"
#include "engine/moduletx.h"
#include "teile/FokusSperre.h"
#include "teile/Meldung.h"
#include "teile/Taschenrechner.h"
#include "teile/Zahltexte.h"
#include "ui/ehfunit.h"

#include <QLineEdit>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The extended number nearest to 1/12: the monthly interest is the yearly
// one times this, not the yearly one divided by 12.
constexpr Extended EinZwoelftel = 1.0L / 12.0L;

const QString MeldungEdit1 =
    u"Der Darlehensbetrag sollte im Bereich zwischen 1 DM und 9.999.999 DM liegen."_s;
const QString MeldungEdit9 = u"Der Auszahlungskurs sollte im Bereich zwischen 60 % und 100 % liegen."_s;
const QString MeldungEdit2 = u"Die Zinsbindung sollte im Bereich zwischen 1 und 15 Jahren liegen."_s;
const QString MeldungEdit3 = u"Der Nominalzinssatz sollte im Bereich zwischen 1 % und 20 % liegen."_s;
const QString MeldungEdit4 = u"Der angegebene anfängliche Tilgungssatz sollte im Bereich\r"
                             u"zwischen 0,10 % und 30,00 % liegen."_s;
const QString MeldungEdit5 = u"Der monatliche Aufwand sollte mindestens so hoch sein,\r"
                             u"wie der monatliche Aufwand für die Darlehenszinsen.\r\r"
                             u"Für die angegebenen Daten liegt der monatliche Zinsaufwand\r"
                             u"momentan bei "_s;
const QString MeldungEdit6 = u"Der jährliche Aufwand sollte mindestens so hoch sein,\r"
                             u"wie der jährliche Aufwand für die Darlehenszinsen.\r\r"
                             u"Für die angegebenen Daten liegt der jährliche Zinsaufwand\r"
                             u"momentan bei "_s;

double Zahl(const QLineEdit* feld)
{
    return Zahl(feld->text());
}

// The digit that ends a field's name ("Edit1" .. "Edit9"): one handler serves
// all fields and tells them apart by it.
char FeldZiffer(const QWidget* feld)
{
    const QString name = feld->objectName();
    return name.size() > 4 ? static_cast<char>(name[4].toLatin1()) : '\0';
}

void SetzeText(QLineEdit* feld, const QString& text)
{
    if (feld->text() != text)
        feld->setText(text);
}

} // namespace

void TRechnerForm::Edit1Enter(QLineEdit* feld, bool perTastatur)
{
    const char ziffer = FeldZiffer(feld);
    const double v = Zahl(feld);
    switch (ziffer) {
    case '1':
    case '3':
    case '4':
    case '5':
    case '6':
        // A number too large for the formats keeps its text.
        if (std::isfinite(v))
            SetzeText(feld, v > 0 ? Text(FormatFest(v)) : QString());
        feld->selectAll();
        break;
    case '2':
        if (std::isfinite(v))
            SetzeText(feld, std::nearbyint(v) <= 0 ? QString() : QString::number(Ganzzahl(feld->text())));
        feld->selectAll();
        break;
    case '9':
        if (perTastatur)
            feld->selectAll();
        break;
    default:
        break;
    }
}

void TRechnerForm::Edit1Exit(QLineEdit* feld)
{
    if (!feld || m_pruefungLaeuft)
        return;
    const char ziffer = FeldZiffer(feld);

    // 1. The interest on the loan as the fields stand, for the checks of
    //    the monthly and the yearly payment.
    const double zinsJahr = Runden2(static_cast<double>(static_cast<Extended>(Zahl(Edit3)) *
                                                        static_cast<Extended>(Zahl(Edit1)) * EinHundertstel));
    const double zinsMonat = Runden2(static_cast<double>(static_cast<Extended>(zinsJahr) * EinZwoelftel));

    // 2. The display format. A number beyond every range whose text the
    //    formats cannot write (infinite, or a whole number of years outside
    //    32 bits) empties the field and is rejected below.
    const double v = Zahl(feld);
    bool zuGross = !std::isfinite(v);
    QString text;
    switch (ziffer) {
    case '1':
    case '5':
    case '6':
        if (!zuGross && v > 0)
            text = Text(FormatWaehrung(v));
        break;
    case '2': {
        const double n = zuGross ? 0.0 : std::nearbyint(v); // halves to the even neighbour
        if (n > static_cast<double>(std::numeric_limits<int32_t>::max()))
            zuGross = true;
        else if (n > 0)
            text = QString::number(static_cast<int32_t>(n)) + u" Jahr(e)"_s;
        break;
    }
    case '3':
    case '4':
    case '9':
        if (!zuGross && v > 0)
            text = Text(FormatZahl(v)) + u" %"_s;
        break;
    default:
        return;
    }
    SetzeText(feld, text);

    // 3. The check, on the value read back from the formatted text.
    const double w = zuGross ? std::numeric_limits<double>::infinity() : Zahl(text);
    bool angenommen = false;
    QString meldung;
    QString textDanach;
    switch (ziffer) {
    case '1':
        angenommen = w <= 9999999.0;
        meldung = MeldungEdit1;
        break;
    case '9':
        angenommen = w >= 60.0 && w <= 100.0;
        meldung = MeldungEdit9;
        break;
    case '2':
        angenommen = !zuGross && Ganzzahl(text) <= 15;
        meldung = MeldungEdit2;
        break;
    case '3':
        angenommen = w >= 1.0 && w <= 20.0;
        meldung = MeldungEdit3;
        break;
    case '4':
        if (w > 0) {
            Edit5->clear();
            Edit6->clear();
        }
        angenommen = !zuGross && (w == 0 || (w >= 0.1 && w <= 30.0));
        meldung = MeldungEdit4;
        break;
    case '5':
        if (w > 0) {
            Edit4->clear();
            Edit6->clear();
        }
        angenommen = !zuGross && (w == 0 || w >= zinsMonat);
        meldung = MeldungEdit5 + Text(FormatWaehrung(zinsMonat)) + u"."_s;
        textDanach =
            Text(FormatWaehrung(static_cast<double>(static_cast<Extended>(zinsMonat) + EinHundertstel)));
        break;
    case '6':
        if (w > 0) {
            Edit4->clear();
            Edit5->clear();
        }
        angenommen = !zuGross && (w == 0 || w >= zinsJahr);
        meldung = MeldungEdit6 + Text(FormatWaehrung(zinsJahr)) + u"."_s;
        textDanach =
            Text(FormatWaehrung(static_cast<double>(static_cast<Extended>(zinsJahr) + EinHundertstel)));
        break;
    default:
        return;
    }

    // An accepted value is calculated with; a rejected one is answered.
    if (angenommen)
        Button2Click();
    else
        FeldZurueckweisen(feld, meldung, textDanach);
}

void TRechnerForm::FeldZurueckweisen(QLineEdit* feld, const QString& meldung, const QString& textDanach)
{
    m_pruefungLaeuft = true;
    auto* sperre = new FokusSperre(this, feld);

    ZeigeMeldung(feld, meldung);
    if (!textDanach.isEmpty())
        feld->setText(textDanach);
    feld->setFocus(Qt::OtherFocusReason);
    // Selected, as a field entered by keyboard is: typing replaces the
    // rejected value.
    feld->selectAll();
    // Without a window manager nobody hands the activation back once the
    // box has gone; the field would hold the focus of an inactive window.
    if (!isActiveWindow())
        activateWindow();

    m_pruefungLaeuft = false;
    if (m_austrittsGrund == Qt::MouseFocusReason)
        sperre->klickVerwerfen();
    else
        delete sperre;
}

void TRechnerForm::SpeedButton3Click()
{
    const double betrag = Zahl(Edit1);
    if (betrag > 0 && std::isfinite(betrag))
        RxCalculator1->setValue(betrag);
    if (RxCalculator1->execute())
        Edit1->setText(Text(FormatWaehrung(RxCalculator1->value())));
    Button2Click();
}

void TRechnerForm::SpeedButton4Click()
{
    TZulageForm* zulage = zulageForm();
    if (zulage && zulage->Ausfuehren()) {
        const double a = Zahl(Edit1);
        const Extended achtJahre = 8.0L * static_cast<Extended>(zulage->Foerderung);
        const double neu = static_cast<double>(a > 0 ? static_cast<Extended>(a) + achtJahre : achtJahre);
        // An amount typed too long to be read stays as typed.
        if (std::isfinite(neu))
            Edit1->setText(Text(FormatWaehrung(neu)));
    }
    Button2Click();
}
