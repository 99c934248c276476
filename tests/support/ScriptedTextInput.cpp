/*
 * Acts out a native text field in memory: the user's typing, keys and focus moves become changes
 * of state followed by the events a listener expects. Text and selection are kept together so that
 * 0 <= begin <= end <= text length holds after typing, setting text or selecting. User and program
 * focus calls meet in one setter. A separate scope object installs the factory for such views and
 * keeps the views it made.
 */
#include "support/ScriptedTextInput.h"

#include "platform/events/KeyboardEvent.h"
#include "platform/text/CharacterFilter.h"

#include <algorithm>

using platform::events::Event;
using platform::events::KeyboardEvent;

void ScriptedTextInput::type(const QString& typed)
{
    if (disposed || !style().editable)
        return;
    QString kept = platform::text::CharacterFilter(style().restrict).filtered(typed);
    if (!multiline_)
        kept.remove(u'\r').remove(u'\n');
    // A selection counts as free room because typing replaces it: with a limit of 10, 8 characters
    // present and 3 selected, 5 more fit. A limit of 0 or less means no limit.
    const int room = style().maxChars > 0 ? style().maxChars - int(text_.size()) + (selectionEnd_ - selectionBegin_)
                                          : int(kept.size());
    // Text set by the program is not cut to the limit, so the room can be negative here.
    kept.truncate(std::max(0, room));
    // When nothing survives the filter and the limit, the selection is kept and no CHANGE is sent.
    if (kept.isEmpty())
        return;
    text_.replace(selectionBegin_, selectionEnd_ - selectionBegin_, kept);
    // The caret lands behind the inserted text with nothing selected, before listeners hear of the
    // change.
    selectionBegin_ = selectionEnd_ = selectionBegin_ + int(kept.size());
    dispatchEvent(Event(CHANGE));
}

void ScriptedTextInput::press(unsigned keyCode)
{
    keyDown(keyCode);
    keyUp(keyCode);
}

void ScriptedTextInput::keyDown(unsigned keyCode)
{
    dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode));
}

void ScriptedTextInput::keyUp(unsigned keyCode)
{
    dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode));
}

void ScriptedTextInput::userFocus()
{
    setFocused(true);
}

void ScriptedTextInput::userBlur()
{
    setFocused(false);
}

void ScriptedTextInput::closeSoftKeyboard()
{
    dispatchEvent(Event(SOFT_KEYBOARD_DEACTIVATE));
}

void ScriptedTextInput::setText(const QString& text)
{
    text_ = text;
    // Shorter text pulls both ends back to its length. Unlike typing, this sends no CHANGE.
    selectionBegin_ = std::min(selectionBegin_, int(text_.size()));
    selectionEnd_ = std::min(selectionEnd_, int(text_.size()));
}

void ScriptedTextInput::setViewPort(const QRectF& stageRect)
{
    viewPort_ = stageRect;
    viewPorts.append(stageRect);
}

void ScriptedTextInput::assignFocus()
{
    setFocused(true);
}

void ScriptedTextInput::releaseFocus()
{
    setFocused(false);
}

void ScriptedTextInput::setFocused(bool on)
{
    // Asking for the state it already has sends nothing, so FOCUS_IN and FOCUS_OUT alternate.
    if (focused_ == on)
        return;
    // Set before the event goes out, so a listener that calls hasFocus() gets the new state.
    focused_ = on;
    dispatchEvent(Event(on ? FOCUS_IN : FOCUS_OUT));
}

void ScriptedTextInput::selectRange(int begin, int end)
{
    const int length = int(text_.size());
    selectionBegin_ = std::clamp(begin, 0, length);
    // The end cannot fall before the beginning: selecting 5 to 2 in 8 characters leaves an empty
    // selection at 5.
    selectionEnd_ = std::clamp(end, selectionBegin_, length);
}

QImage ScriptedTextInput::snapshot() const
{
    ++snapshots;
    const QSize size = viewPort_.size().toSize();
    // The size is rounded to whole pixels first, so a port 0.4 wide yields a null image, though
    // the snapshot was still counted.
    if (size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(snapshotColor);
    return picture;
}

ScriptedTextInputs::ScriptedTextInputs()
{
    // The clipboard is static and would otherwise carry text over from an earlier test.
    ScriptedTextInput::clipboard.clear();
    platform::native::TextInput::setFactory([this](bool multiline) {
        auto view = std::make_shared<ScriptedTextInput>(multiline);
        // Sharing the view keeps it readable for the test after its owner has disposed and
        // released it.
        views_.push_back(view);
        return view;
    });
}

ScriptedTextInputs::~ScriptedTextInputs()
{
    // The factory captured this object, so it must not stay installed after it.
    platform::native::TextInput::setFactory(nullptr);
}

int ScriptedTextInputs::live() const
{
    return int(std::count_if(views_.begin(), views_.end(), [](const auto& view) { return !view->disposed; }));
}
