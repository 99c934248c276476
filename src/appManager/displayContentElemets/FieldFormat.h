#pragma once

namespace platform::display {
class TextField;
}

namespace appManager::displayContentElemets {

// A field's colour and type size, on the text it holds and on the text it
// is given later alike.
void setFieldColor(platform::display::TextField& field, unsigned color);
void setFieldFontSize(platform::display::TextField& field, int size);
int fieldFontSize(const platform::display::TextField& field);

} // namespace appManager::displayContentElemets
