/*
 * Reads and writes a text box that may be missing.
 */
#include "popForm/FieldBoxes.h"

#include "platform/data/EcmaNumber.h"
#include "platform/display/TextField.h"

#include <limits>

namespace popForm {

double readBox(const platform::display::TextField* box)
{
    // Under ECMAScript's number rules an empty text converts to 0, so it is caught before the
    // conversion.
    if (box == nullptr || box->text().isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return platform::data::EcmaNumber::fromText(box->text());
}

void writeBox(platform::display::TextField* box, const QString& text)
{
    if (box != nullptr)
        box->setText(text);
}

} // namespace popForm
