#include "engine/Eigenheimzulage.h"

#include "engine/Extended.h"

#include <cmath>

Zulage ZulageFuer(Objektart art, int kinder, bool oekoHeizung, bool waermeschutz)
{
    const bool neubau = art == Objektart::Neubau;
    Zulage z{};
    z.grundbetrag = neubau ? 5000.0 : art == Objektart::Altbau ? 1500.0 : 0.0;
    z.kinder = z.grundbetrag != 0.0 ? 1500.0 * kinder : 0.0;
    z.oeko1 = neubau && oekoHeizung ? 500.0 : 0.0;
    z.oeko2 = neubau && waermeschutz ? 400.0 : 0.0;
    z.summe = z.grundbetrag + z.kinder + z.oeko1 + z.oeko2;
    return z;
}

std::optional<double> BetragMitZulage(double betrag, double foerderung)
{
    const Extended jahre = static_cast<Extended>(Foerderjahre) * static_cast<Extended>(foerderung);
    const double neu = static_cast<double>(betrag > 0 ? static_cast<Extended>(betrag) + jahre : jahre);
    if (!std::isfinite(neu))
        return std::nullopt;
    return neu;
}
