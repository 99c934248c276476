#pragma once

#include <QString>

namespace platform::display {
class TextField;
}

// How the texts of the screen files reach their fields. The files hold
// Persian as written, in logical order; the screens library hands each such
// text here when it builds the field, and it takes the application's own
// road, as run-time text through TextPutter does: one line through the
// shaping front and its cache, many lines and HTML shaped and broken into the
// field's width. Installed with the screens library at start-up.
class ScreenTexts
{
public:
    ScreenTexts() = delete;

    // The field is set up with everything else of its part.
    static void put(platform::display::TextField& field, const QString& text, bool html);
};
