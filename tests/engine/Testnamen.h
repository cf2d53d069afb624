// Readable, stable names for the rows of parameterised tests: GoogleTest
// allows letters, digits and underscores only.
#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>

// A text as a test name: letters and digits stay, a separator becomes "_",
// a sign "minus", "%" "Prozent"; other characters go. An empty result is
// "leer".
inline std::string Testname(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            name += c;
        else if (c == '.' || c == ',' || c == ' ' || c == '_')
            name += '_';
        else if (c == '-')
            name += "minus";
        else if (c == '%')
            name += "Prozent";
    }
    return name.empty() ? std::string("leer") : name;
}

// A number as a test name, written in the shortest fixed-point form that
// reads back exactly: 2.675 gives "2_675", -1.255 "minus1_255".
inline std::string Testname(double wert)
{
    std::array<char, 64> puffer{};
    const auto ergebnis =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed);
    return Testname(std::string_view(puffer.data(), static_cast<std::size_t>(ergebnis.ptr - puffer.data())));
}
