#include "teile/CurrencyEdit.h"

#include "engine/moduletx.h"
#include "teile/Zahltexte.h"

#include <QFocusEvent>

#include <cmath>

namespace {

// A minus sign before the first digit makes the amount negative, as the
// edit format writes a negative value ("-500,00").
bool Negativ(const QString& text)
{
    for (const QChar zeichen : text) {
        if (zeichen.isDigit())
            return false;
        if (zeichen == u'-' || zeichen == QChar(0x2212))
            return true;
    }
    return false;
}

// The amount of a typed text, rounded to cents, with its sign: a typed
// -500 is the same amount as -500 from the pocket calculator. (The number
// reader itself keeps digits and the rightmost separator only.) A text whose
// number is too large for a double gives 0 rather than an infinite amount.
double Betrag(const QString& text)
{
    const double betrag = Runden2(Zahl(text));
    if (!std::isfinite(betrag))
        return 0.0;
    return Negativ(text) ? -betrag : betrag;
}

} // namespace

CurrencyEdit::CurrencyEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zeigeWert();
}

double CurrencyEdit::value() const
{
    return m_bearbeitung ? Betrag(text()) : m_wert;
}

void CurrencyEdit::setValue(double wert)
{
    const double neu = std::isfinite(wert) ? Runden2(wert) : 0.0;
    const bool geaendert = neu != m_wert;
    m_wert = neu;
    zeigeWert();
    if (geaendert)
        emit valueChanged(m_wert);
}

void CurrencyEdit::focusInEvent(QFocusEvent* event)
{
    // The edit text first, so that the selection the line edit makes for a
    // keyboard focus covers it. Coming back from a context menu continues
    // the edit as it stands.
    if (event->reason() != Qt::PopupFocusReason || !m_bearbeitung) {
        m_bearbeitung = true;
        zeigeWert();
    }
    QLineEdit::focusInEvent(event);
}

void CurrencyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    const double neu = Betrag(text());
    const bool geaendert = neu != m_wert;
    m_wert = neu;
    m_bearbeitung = false;
    zeigeWert();
    if (geaendert)
        emit valueChanged(m_wert);
}

void CurrencyEdit::zeigeWert()
{
    const std::string text = m_bearbeitung ? FormatFest(m_wert) : FormatWaehrung(m_wert);
    setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Not being edited, the amount shows from its first digit.
    if (!m_bearbeitung)
        setCursorPosition(0);
}
