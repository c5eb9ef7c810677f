/*
 * Converts numbers to text and back without consulting the locale. A real is written through an
 * 18-digit scientific text, rounded on those decimal digits and then laid out by hand; reading
 * checks the shape of the text before converting it. The two readers treat bad input differently:
 * the one for reals returns 0, the one for whole numbers throws tk::SilentAbort. Nothing is kept
 * between calls.
 */
#include "instruments/model/GPS_numbers.h"

#include "toolkit/model/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace GPS {

namespace {

// Every value is first written with this many significant digits, then cut
// to the precision asked for.
constexpr int expandedDigits = 18;

// Accepts ASCII digits only, unlike QChar::isDigit, which also takes digits of other scripts. The
// casts to char and the subtractions of u'0' in the readers rely on this.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Suited to fraction digits only: applied to a whole part it would turn 100 into 1.
QString stripTrailingZeros(QString digits)
{
    while (!digits.isEmpty() && digits.back() == QLatin1Char('0'))
        digits.chop(1);
    return digits;
}

} // namespace

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString reelentexte(std::uint8_t precision, std::uint8_t digits, double value)
{
    (void)digits;
    if (value == 0.0 || !std::isfinite(value))
        return QString();

    // std::to_chars never looks at the locale: the text is always
    // "d.ddddddddddddddddde[+-]xx".
    char buf[64];
    // The sign is dropped here and put back from value later. The precision argument counts digits
    // after the point, hence the minus 1: 12.5 gives 1.25000000000000000e+01.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, expandedDigits - 1);
    if (res.ec != std::errc())
        return QString();
    const std::string text(buf, res.ptr);

    // The point is left out, so mantissa[k] is the significant digit k counted from 0, and the
    // value is d.ddd times ten to the exponent.
    std::string mantissa;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            mantissa += text[i];
    }
    int exponent = 0;
    if (i < text.size()) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        for (; i < text.size(); ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negative)
            exponent = -exponent;
    }

    // Cut to precision digits, an exact half going up.
    const int keep = std::clamp<int>(precision, 1, expandedDigits);
    // The first dropped digit alone decides. 0.125 at precision 2 holds 125..., so the 5 rounds 12
    // up to 13 and the result is "0.13". The clamp makes precision 0 act as 1, and the size test
    // keeps mantissa[keep] within the string.
    const bool roundUp = static_cast<int>(mantissa.size()) > keep && mantissa[keep] >= '5';
    mantissa.resize(std::min<std::size_t>(mantissa.size(), keep));
    if (roundUp) {
        // Carries through trailing nines. 9.96875 at precision 2 keeps "99", which becomes "00"
        // with k at -1; the lines below turn that into "10" and raise the exponent to 1.
        int k = keep - 1;
        while (k >= 0 && mantissa[k] == '9') {
            mantissa[k] = '0';
            --k;
        }
        if (k >= 0) {
            ++mantissa[k];
        } else {
            // 9.99... became 10.0...: one more digit before the point.
            mantissa.insert(mantissa.begin(), '1');
            mantissa.pop_back();
            ++exponent;
        }
    }

    const QString sig = QString::fromLatin1(mantissa.data(), static_cast<qsizetype>(mantissa.size()));
    QString out;
    if (value < 0)
        out += QLatin1Char('-');

    // Fixed while the digits before the point fit in the precision and the
    // value is at least 0.0001; scientific otherwise.
    if (exponent < keep && exponent >= -4) {
        QString intPart;
        QString fracPart;
        if (exponent >= 0) {
            intPart = sig.left(exponent + 1);
            while (intPart.size() < exponent + 1)
                intPart += QLatin1Char('0');
            fracPart = sig.mid(exponent + 1);
        } else {
            intPart = QStringLiteral("0");
            // The zeros between the point and the first significant digit number one less than the
            // negated exponent: 0.03125 at precision 2 has exponent -2 and digits 31, giving
            // "0.031".
            fracPart = QString(-exponent - 1, QLatin1Char('0')) + sig;
        }
        fracPart = stripTrailingZeros(fracPart);
        out += intPart;
        if (!fracPart.isEmpty())
            out += QLatin1Char('.') + fracPart;
    } else {
        out += sig.left(1);
        const QString fracPart = stripTrailingZeros(sig.mid(1));
        if (!fracPart.isEmpty())
            out += QLatin1Char('.') + fracPart;
        // The exponent carries no plus sign and no padding: 1500000 at precision 3 gives "1.5E6".
        out += QLatin1Char('E');
        if (exponent < 0)
            out += QLatin1Char('-');
        out += QString::number(std::abs(exponent));
    }
    return out;
}

double texteenreel(const QString &s)
{
    if (s.isEmpty())
        return 0.0;

    // Shape: [-] digits [. digits], digits may be missing on either side.
    qsizetype i = 0;
    const bool negative = s.front() == QLatin1Char('-');
    if (negative)
        ++i;
    std::string intDigits;
    std::string fracDigits;
    for (; i < s.size() && isDigit(s[i]); ++i)
        intDigits += static_cast<char>(s[i].unicode());
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        for (; i < s.size() && isDigit(s[i]); ++i)
            fracDigits += static_cast<char>(s[i].unicode());
    }
    // Anything left after the digits rejects the whole text, so a leading plus, a blank or an
    // exponent yields 0 rather than the part already read.
    if (i != s.size())
        return 0.0;
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    // std::from_chars never looks at the locale.
    std::string text = negative ? "-" : "";
    // A missing whole part is filled in and a lone point is dropped, so "-.5" is converted as
    // "-0.5" and "5." as "5".
    text += intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty())
        text += "." + fracDigits;
    double value = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value))
        return 0.0;
    return value;
}

// Takes leading blanks, one optional sign, an optional hexadecimal prefix ($, x or 0x), then
// digits up to the very end; a trailing blank aborts.
std::int32_t texteenentier(const QString &s)
{
    if (s.isEmpty())
        return 0;

    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }

    bool hex = false;
    if (i < s.size() && (s[i] == QLatin1Char('$') || s[i] == QLatin1Char('x') || s[i] == QLatin1Char('X'))) {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == QLatin1Char('0') &&
               (s[i + 1] == QLatin1Char('x') || s[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }

    // Only the truly empty text counts as 0; blanks alone, a lone sign or a bare prefix such as
    // "0x" abort.
    if (i == s.size())
        throw tk::SilentAbort{};

    std::uint32_t result = 0;
    if (hex) {
        // Up to 32 bits, taken as the bit pattern: $FFFFFFFF is -1.
        std::uint64_t v = 0;
        for (; i < s.size(); ++i) {
            const int d = hexValue(s[i]);
            if (d < 0)
                throw tk::SilentAbort{};
            v = v * 16 + static_cast<std::uint64_t>(d);
            // Checked after each digit, so v is at most 32 bits wide before the next
            // multiplication and cannot wrap, however long the text.
            if (v > 0xFFFFFFFFu)
                throw tk::SilentAbort{};
        }
        result = static_cast<std::uint32_t>(v);
    } else {
        // The negative range reaches one further, so that "-2147483648" is accepted while
        // "2147483648" aborts.
        const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
        std::uint64_t v = 0;
        for (; i < s.size(); ++i) {
            if (!isDigit(s[i]))
                throw tk::SilentAbort{};
            v = v * 10 + static_cast<std::uint64_t>(s[i].unicode() - u'0');
            if (v > limit)
                throw tk::SilentAbort{};
        }
        result = static_cast<std::uint32_t>(v);
    }
    // Negating as unsigned avoids signed overflow for 2147483648, whose bit pattern stays the
    // same. The sign also applies to hexadecimal: "-$FFFFFFFF" gives 1.
    if (negative)
        result = 0u - result;
    return static_cast<std::int32_t>(result);
}

} // namespace GPS
