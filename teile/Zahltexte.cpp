#include "teile/Zahltexte.h"

#include "engine/moduletx.h"

#include <string_view>

namespace {

std::string_view Ansicht(const QByteArray& utf8)
{
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace

double Zahl(const QString& text)
{
    return TextZuZahl(Ansicht(text.toUtf8()));
}

int32_t Ganzzahl(const QString& text)
{
    return TextZuGanzzahl(Ansicht(text.toUtf8()));
}

QString Text(const std::string& utf8)
{
    return QString::fromUtf8(utf8);
}

QString Zahltext(double wert, const QString& suffix)
{
    return Text(FormatZahl(wert)) + suffix;
}

QString Waehrung(double wert)
{
    return Text(FormatWaehrung(wert));
}

QString Monatstext(uint16_t monat, uint16_t jahr)
{
    return Text(MonatsName(static_cast<uint8_t>(monat))) + QLatin1Char(' ') + QString::number(jahr);
}

QString TextWennPositiv(const QString& text)
{
    return Zahl(text) > 0 ? text : QString();
}
