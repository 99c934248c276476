#pragma once

#include <QString>

namespace platform::display {
class TextField;
}

namespace popForm {

// The number typed in a box of the date and time fields: NaN for a missing
// or empty box and for a text that is not a number.
double readBox(const platform::display::TextField* box);
// Writes a box's text; a missing box is left out.
void writeBox(platform::display::TextField* box, const QString& text);

} // namespace popForm
