#pragma once

// Number texts of the whole program: "." is the decimal separator whatever
// the locale, and zero means "no value" (written as the empty text).

#include <QString>

#include <cstdint>

namespace GPS {

// value in the general format with precision significant digits (rounding
// half up on the decimal digits); the empty text for 0, -0, NaN and
// infinities. digits has no effect.
QString reelentexte(std::uint8_t precision, std::uint8_t digits, double value);

// The number written in s; 0 for the empty text or a text that does not
// convert.
double texteenreel(const QString &s);

// The whole number written in s; 0 for the empty text. Throws
// tk::SilentAbort when s does not convert.
std::int32_t texteenentier(const QString &s);

// The value of c as a hexadecimal digit (0-9, A-F, a-f); -1 when it is none.
int hexValue(QChar c);

} // namespace GPS
