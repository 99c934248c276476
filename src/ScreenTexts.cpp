/*
 * Gives the screens library one function that shapes a text and puts it into its field, by the
 * single-line or the HTML path.
 */
#include "ScreenTexts.h"

#include "UnicodeStatic.h"
#include "platform/display/TextField.h"
#include "platform/screens/Library.h"

using platform::text::Align;
using platform::text::TextEngine;

namespace {

// Initialising this constant installs the hook; its value is not needed.
[[maybe_unused]] const bool installed = [] {
    platform::screens::Library::setTextHook(&ScreenTexts::put);
    return true;
}();

} // namespace

void ScreenTexts::put(platform::display::TextField& field, const QString& text, bool html)
{
    TextEngine& engine = field.engine();
    if (!html && !engine.multiline()) {
        field.setText(UnicodeStatic::convert(text, true));
        return;
    }
    const bool justify = engine.defaultFormat().paragraph.align == Align::Justify;
    // Plain text is escaped first, so that a < or & in it is shown as written and not read as
    // markup.
    UnicodeStatic::htmlText(engine, html ? text : text.toHtmlEscaped(), true, false, justify);
}
