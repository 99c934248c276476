/*
 * Changes the colour or size of a text field while leaving the rest of its format alone, by way of
 * a FormatChange with just that one property set.
 */
#include "appManager/displayContentElemets/FieldFormat.h"

#include "platform/display/TextField.h"

namespace appManager::displayContentElemets {

namespace {

void change(platform::display::TextField& field, const platform::text::FormatChange& change)
{
    auto& engine = field.engine();
    // Covers the text now in the field; the default format is changed separately below, and
    // fieldFontSize reads its answer from there.
    engine.setFormat(change, 0, engine.length());
    auto format = engine.defaultFormat();
    change.applyTo(format);
    engine.setDefaultFormat(format);
}

} // namespace

void setFieldColor(platform::display::TextField& field, unsigned color)
{
    platform::text::FormatChange colour;
    colour.color = color;
    change(field, colour);
}

void setFieldFontSize(platform::display::TextField& field, int size)
{
    platform::text::FormatChange type;
    type.size = size;
    change(field, type);
}

int fieldFontSize(const platform::display::TextField& field)
{
    return int(field.engine().defaultFormat().character.size);
}

} // namespace appManager::displayContentElemets
