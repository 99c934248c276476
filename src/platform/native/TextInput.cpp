/*
 * Chooses who makes a text entry, the factory set by setFactory() or else QtTextInput, and stores
 * the style that all views share.
 */
#include "platform/native/TextInput.h"

#include "platform/native/QtTextInput.h"

namespace platform::native {

namespace {

TextInput::Factory& factory()
{
    static TextInput::Factory made;
    return made;
}

} // namespace

std::shared_ptr<TextInput> TextInput::create(bool multiline)
{
    if (factory())
        return factory()(multiline);
    return std::make_shared<QtTextInput>(multiline);
}

void TextInput::setFactory(Factory made)
{
    factory() = std::move(made);
}

void TextInput::setStyle(const TextInputStyle& style)
{
    if (style == style_)
        return;
    // Stored before the call, since the override reads it back through style().
    style_ = style;
    styleChanged();
}

} // namespace platform::native
