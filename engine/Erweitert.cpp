#include "engine/Erweitert.h"

#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cstdint>
#include <limits>

// MPFR works on the one limb of each number in place (its custom interface):
// nothing is allocated per operation.
static_assert(sizeof(mp_limb_t) == sizeof(uint64_t) && GMP_NUMB_BITS == 64,
              "one 64-bit limb holds the significand");

namespace {

constexpr mpfr_prec_t Mantissenbits = 64;

// The x87 unit's default NaN, as a double.
constexpr uint64_t NaNBits = 0xfff8000000000000;

// The x87 extended range in MPFR's terms (value = 0.1xxx... * 2^e): the
// largest finite number is just below 2^16384, the smallest subnormal is
// 2^-16445 = 0.1 * 2^-16444.
constexpr mpfr_exp_t EMin = -16444;
constexpr mpfr_exp_t EMax = 16384;

void BereichSetzen()
{
    mpfr_set_emin(EMin);
    mpfr_set_emax(EMax);
}

// A view of an Erweitert as an MPFR number, on a limb of its own.
class Sicht
{
public:
    explicit Sicht(const Erweitert& e) : limb_(e.signifikand())
    {
        int art = MPFR_ZERO_KIND;
        switch (e.art()) {
        case Erweitert::Art::Null:
            art = MPFR_ZERO_KIND;
            break;
        case Erweitert::Art::Zahl:
            art = MPFR_REGULAR_KIND;
            break;
        case Erweitert::Art::Unendlich:
            art = MPFR_INF_KIND;
            break;
        case Erweitert::Art::NaN:
            art = MPFR_NAN_KIND;
            break;
        }
        mpfr_custom_init_set(x_, e.negativ() ? -art : art, e.exponent(), Mantissenbits, &limb_);
    }
    Sicht() : limb_(0)
    {
        mpfr_custom_init(&limb_, Mantissenbits);
        mpfr_custom_init_set(x_, MPFR_ZERO_KIND, 0, Mantissenbits, &limb_);
    }
    Sicht(const Sicht&) = delete;
    Sicht& operator=(const Sicht&) = delete;

    mpfr_ptr x() { return x_; }
    mpfr_srcptr x() const { return x_; }

    Erweitert Wert() const
    {
        const int art = mpfr_custom_get_kind(x_);
        const bool negativ = art < 0;
        Erweitert e;
        switch (negativ ? -art : art) {
        case MPFR_REGULAR_KIND:
            e = Erweitert::AusTeilen(negativ, static_cast<int32_t>(mpfr_custom_get_exp(x_)), limb_);
            break;
        case MPFR_INF_KIND:
            e = Erweitert(negativ ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity());
            break;
        case MPFR_NAN_KIND:
            e = Erweitert(std::bit_cast<double>(NaNBits));
            break;
        default:
            e = Erweitert(negativ ? -0.0 : 0.0);
            break;
        }
        return e;
    }

private:
    mp_limb_t limb_;
    mpfr_t x_;
};

// One rounding to 64 bits in the x87 range, subnormals included.
Erweitert Runden(Sicht& r, int ternaer)
{
    mpfr_subnormalize(r.x(), ternaer, MPFR_RNDN);
    return r.Wert();
}

using Zweistellig = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Erweitert Rechnen(Zweistellig f, const Erweitert& a, const Erweitert& b)
{
    BereichSetzen();
    const Sicht x(a);
    const Sicht y(b);
    Sicht r;
    return Runden(r, f(r.x(), x.x(), y.x(), MPFR_RNDN));
}

using Einstellig = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

Erweitert Rechnen(Einstellig f, const Erweitert& a)
{
    BereichSetzen();
    const Sicht x(a);
    Sicht r;
    return Runden(r, f(r.x(), x.x(), MPFR_RNDN));
}

} // namespace

Erweitert::operator double() const
{
    if (art_ == Art::NaN)
        return std::bit_cast<double>(NaNBits);
    BereichSetzen();
    const Sicht x(*this);
    return mpfr_get_d(x.x(), MPFR_RNDN);
}

Erweitert::operator float() const
{
    if (art_ == Art::NaN)
        return std::bit_cast<float>(uint32_t{0xffc00000});
    BereichSetzen();
    const Sicht x(*this);
    return mpfr_get_flt(x.x(), MPFR_RNDN);
}

Erweitert operator+(const Erweitert& a, const Erweitert& b)
{
    return Rechnen(mpfr_add, a, b);
}

Erweitert operator-(const Erweitert& a, const Erweitert& b)
{
    return Rechnen(mpfr_sub, a, b);
}

Erweitert operator*(const Erweitert& a, const Erweitert& b)
{
    return Rechnen(mpfr_mul, a, b);
}

Erweitert operator/(const Erweitert& a, const Erweitert& b)
{
    return Rechnen(mpfr_div, a, b);
}

bool operator==(const Erweitert& a, const Erweitert& b)
{
    BereichSetzen();
    const Sicht x(a);
    const Sicht y(b);
    return mpfr_equal_p(x.x(), y.x()) != 0;
}

bool operator<(const Erweitert& a, const Erweitert& b)
{
    BereichSetzen();
    const Sicht x(a);
    const Sicht y(b);
    return mpfr_less_p(x.x(), y.x()) != 0;
}

Erweitert Log2(const Erweitert& x)
{
    return Rechnen(mpfr_log2, x);
}

Erweitert Exp(const Erweitert& x)
{
    return Rechnen(mpfr_exp, x);
}
