#pragma once

// The serial port's rates as the settings store them: a rate's text, or
// "Custom" for the port's custom rate.

#include <QStringList>

namespace comport {

// The sixteen rate texts: "Custom", then "110" to "256000".
const QStringList &baudRateTexts();
// The rate a text names, ignoring case: "Custom" is the custom rate
// (4800 baud); an empty text or one that names no rate gives 9600.
int baudRateOf(const QString &text);

} // namespace comport
