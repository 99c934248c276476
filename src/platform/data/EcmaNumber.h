#pragma once

#include <QString>
#include <QStringView>

namespace platform::data {

// Numbers to text and back the way ECMAScript does it: the shortest text that
// reads back to the same double, with ECMAScript's choice between plain and
// exponent form; and text to number with its rules for blanks, signs,
// Infinity and the 0x/0o/0b prefixes.
class EcmaNumber {
public:
    static QString toText(double value);
    // NaN for a text that is not a number; the empty or blank text gives 0.
    static double fromText(QStringView text);
};

} // namespace platform::data
