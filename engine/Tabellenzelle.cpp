#include "engine/Tabellenzelle.h"

#include "engine/moduletx.h"

std::string HtmlMaskiert(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        case '\'':
            aus += "&#39;";
            break;
        default:
            aus += c;
        }
    }
    return aus;
}

std::optional<Zahlzelle> GezeigteZahl(std::string_view text)
{
    if (text.empty() || !(IstZiffer(text[0]) || (text[0] == '-' && text.size() > 1 && IstZiffer(text[1]))))
        return std::nullopt;
    std::string dezimal;
    for (const char c : text) {
        if (IstZiffer(c) || c == '-')
            dezimal += c;
        else if (c == ',')
            dezimal += '.';
        else if (c != '.')
            break;
    }
    const double betrag = TextZuZahl(dezimal);
    return Zahlzelle{dezimal[0] == '-' ? -betrag : betrag, dezimal};
}

std::string HtmlZelle(std::string_view text, const char* zahlformat, bool fett)
{
    std::string html = "<td";
    if (const std::optional<Zahlzelle> zahl = zahlformat ? GezeigteZahl(text) : std::nullopt) {
        // sdnum: the language the value is written in (English, a point
        // before the decimals), then the format's (German).
        html += " sdval=\"" + zahl->dezimal + "\" sdnum=\"1033;1031;" + zahlformat + "\" x:num=\"" +
                zahl->dezimal + "\"";
    }
    html += '>';
    if (fett)
        html += "<b>" + HtmlMaskiert(text) + "</b>";
    else
        html += HtmlMaskiert(text);
    html += "</td>";
    return html;
}

std::string ProzentText(double v)
{
    return FormatZahl(v) + " %";
}

std::string JahreText(int n)
{
    return std::to_string(n) + (n == 1 ? " Jahr" : " Jahre");
}
