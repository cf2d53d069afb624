#include "teile/SpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool IstErlaubt(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

// An optional sign followed by at least one digit; a value beyond the range
// of int is held at its nearer end, so that a long row of digits still reads
// as "very large" and is later brought back into the bounds.
std::optional<int> GanzeZahl(const QString& text)
{
    qsizetype i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    int64_t betrag = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        betrag = std::min<int64_t>(betrag * 10 + (c.unicode() - u'0'), int64_t{INT_MAX} + 1);
    }
    const int64_t wert = negativ ? -betrag : betrag;
    return static_cast<int>(std::clamp<int64_t>(wert, INT_MIN, INT_MAX));
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QString::number(m_letzterWert));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textGeaendert);
}

int SpinEdit::value() const
{
    return m_letzterWert;
}

void SpinEdit::setValue(int wert)
{
    const QString text = QString::number(begrenzt(wert));
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void SpinEdit::setMinValue(int wert)
{
    m_min = wert;
    // A value set earlier is brought into the new bounds; a text that is not
    // a number stays as it is and now reads as the new minimum.
    eingabeBegrenzen();
    textGeaendert(lineEdit()->text());
    // The arrows show whether a step is possible.
    update();
    emit grenzenGeaendert();
}

void SpinEdit::setMaxValue(int wert)
{
    m_max = wert;
    eingabeBegrenzen();
    textGeaendert(lineEdit()->text());
    update();
    emit grenzenGeaendert();
}

int SpinEdit::untereGrenze() const
{
    return unbegrenzt() ? INT_MIN : m_min;
}

int SpinEdit::obereGrenze() const
{
    if (unbegrenzt())
        return INT_MAX;
    return std::max(m_max, m_min);
}

int SpinEdit::begrenzt(int wert) const
{
    if (unbegrenzt())
        return wert;
    if (m_max < m_min)
        return m_min;
    return std::clamp(wert, m_min, m_max);
}

void SpinEdit::stepBy(int steps)
{
    const int64_t ziel = int64_t{value()} + steps;
    setValue(static_cast<int>(std::clamp<int64_t>(ziel, INT_MIN, INT_MAX)));
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    if (unbegrenzt())
        return StepUpEnabled | StepDownEnabled;
    StepEnabled erlaubt = StepNone;
    const int wert = value();
    if (wert < m_max)
        erlaubt |= StepUpEnabled;
    if (wert > m_min && m_max >= m_min)
        erlaubt |= StepDownEnabled;
    return erlaubt;
}

QValidator::State SpinEdit::validate(QString& input, int& /*pos*/) const
{
    if (!std::all_of(input.cbegin(), input.cend(), IstErlaubt))
        return QValidator::Invalid;
    // Anything else made of digits and signs may be typed, also a number
    // outside the bounds: it is brought back into them when the field is left.
    return GanzeZahl(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::eingabeBegrenzen()
{
    if (const auto zahl = GanzeZahl(lineEdit()->text()); zahl && begrenzt(*zahl) != *zahl)
        setValue(*zahl);
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    eingabeBegrenzen();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool druckbar =
        !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
    if (druckbar && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        !std::all_of(text.cbegin(), text.cend(), IstErlaubt)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::textGeaendert(const QString& text)
{
    if (const int getippt = GanzeZahl(text).value_or(m_min); getippt != m_getippt) {
        m_getippt = getippt;
        emit getipptGeaendert(getippt);
    }
    const int wert = begrenzt(GanzeZahl(text).value_or(m_min));
    if (wert == m_letzterWert)
        return;
    m_letzterWert = wert;
    // The arrows follow the value: one at a bound shows that it cannot step.
    update();
    emit valueChanged(wert);
    QAccessibleValueChangeEvent geaendert(this, wert);
    QAccessible::updateAccessibility(&geaendert);
}
