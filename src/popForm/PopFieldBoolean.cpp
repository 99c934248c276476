/*
 * Runs a yes-or-no field whose state lives in ticked and is drawn by showState. setUp, setData and
 * update change the state silently, and only a tap sends CHANGE, after the new state is in place.
 * setUp has to come first, as it finds the parts the drawing needs.
 */
#include "popForm/PopFieldBoolean.h"

#include "Obj.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

#include <cmath>

namespace popForm {

using platform::display::Clip;
using platform::events::Callback;
using platform::events::MouseEvent;

PLATFORM_REGISTER_CLASS(popForm::PopFieldBoolean)

namespace {

// Whether a value of a dialog's answer means yes, as a script would read it.
bool readsAsYes(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        // Any text with a character in it counts as yes, even "false" or "0".
        return !value.toString().isEmpty();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN differs from 0, so it needs its own test to count as no.
        return number != 0 && !std::isnan(number);
    }
    default:
        // Other types, such as lists and maps, mean yes even when empty.
        return true;
    }
}

} // namespace

PopFieldBoolean::PopFieldBoolean()
{
    addEventListener(MouseEvent::CLICK, Callback::bind(this, &PopFieldBoolean::onTap));
}

PopFieldBoolean::PopFieldBoolean(const QString& tagName, bool defaultState, bool isArabic_, unsigned languageFrame,
                                 unsigned color)
    : PopFieldBoolean()
{
    // A null name leaves the field without its parts until setUp is called.
    if (!tagName.isNull())
        setUp(tagName, defaultState, isArabic_, languageFrame, color);
}

void PopFieldBoolean::setUp(const QString& tagName, bool defaultState, bool isArabic_, unsigned languageFrame,
                            unsigned color)
{
    isArabic = isArabic_;
    myTitle = tagName;
    // The frame is chosen before the lookups, which search for parts inside it.
    showFrame(this, languageFrame);
    background = findBackground();
    showFrame(background, color);
    check = Obj::get<Clip>(QStringLiteral("check_mc"), this);
    // A check with several frames is animated, and one with a single frame is simply shown or
    // hidden.
    if (check != nullptr && check->totalFrames() > 1 && checkAnimation == nullptr)
        checkAnimation = std::make_unique<animation::Anim_Frame_Controller>(check, 1, false);
    putLabel(findLabel().field, myTitle, isArabic);
    ticked = defaultState;
    showState();
}

void PopFieldBoolean::setData(bool state)
{
    ticked = state;
    showState();
}

void PopFieldBoolean::update(const QVariant& value)
{
    setData(readsAsYes(value));
}

void PopFieldBoolean::changeColor(unsigned colorFrame)
{
    showFrame(background, colorFrame);
}

void PopFieldBoolean::onTap()
{
    ticked = !ticked;
    showState();
    dispatchEvent(platform::events::Event(CHANGE));
}

void PopFieldBoolean::showState()
{
    // Without a check part nothing is drawn, but ticked still holds the state.
    if (check == nullptr)
        return;
    if (checkAnimation != nullptr)
        checkAnimation->gotoFrame(ticked ? unsigned(check->totalFrames()) : 1U);
    else
        check->setVisible(ticked);
}

} // namespace popForm
