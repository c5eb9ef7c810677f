#pragma once

// The instrument values that the sentence decoder keeps, and the averaged
// values it feeds.

#include "instruments/GPS_numbers.h"

#include <QString>

#include <array>

namespace GPS {

// Speed over ground (knots), course over ground (degrees), speed through
// water (knots), heading (degrees), in this order.
using Tdonneesgps = std::array<double, 4>;

// valeursinstruments: each value as text, and the two boat speeds also as
// numbers (knots).
inline QString vitessegps;      // speed over ground
inline QString capgps;          // course over ground (first three characters)
inline QString vitessespeedo;   // speed through water
inline QString ventreelvitesse; // true wind speed
inline QString ventreelangle;   // true wind angle
inline QString ventappvitesse;  // apparent wind speed
inline QString ventappangle;    // apparent wind angle
inline QString anglevent;       // wind angle of the last wind sentence
inline QString vitessevent;     // wind speed of the last wind sentence
inline double valvitessegps = 0;
inline double valvitessespeedo = 0;

// The averages of the four instrument series; all 0 until the first refresh.
inline Tdonneesgps moyennesgps{};

} // namespace GPS
