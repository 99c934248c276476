/*
 * Shows messages and makes the device vibrate. Messages all pass through showUntilClosed, which
 * logs them and then either appends to the debug field or opens a message box, depending on
 * debugField. setScreenDebugger makes that field, but the pointer does not own it, so boxes return
 * once the field is destroyed. vibrate and vibratePuls prefer the native wrapper and otherwise use
 * the platform's call on Android; on other systems without the wrapper they do nothing.
 */
#include "contents/alert/Alert.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "nativeClasses/vibration/NativeVibration.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Vibrator.h"

namespace contents::alert {

using nativeClasses::vibration::NativeVibration;
using platform::display::TextField;

namespace {

constexpr double debugTextSize = 18;
constexpr quint32 debugTextColor = 0xFF0000;

} // namespace

Alert::Alert(const QStringList& values)
{
    show(values);
}

// Joins first and strips afterwards, so breaks within a value go as well: "one\ntwo" and "three"
// become "onetwo,three".
QString Alert::messageOf(const QStringList& values)
{
    QString text = values.join(',');
    text.remove('\n');
    text.remove('\r');
    return text;
}

void Alert::show(const QStringList& values)
{
    showUntilClosed(values, {});
}

void Alert::showUntilClosed(const QStringList& values, const std::function<void()>& closed)
{
    const QString joined = values.join(',');
    TamriskLogger::log("Alert:" + joined);
    // The field gets the text with its line breaks kept; only the box text goes through messageOf.
    if (debugField != nullptr) {
        auto& engine = debugField->engine();
        engine.appendText(joined + "\n");
        engine.setScrollV(engine.scrollV() + 1);
        // There is no box to wait for, so the caller's next step runs before this returns.
        if (closed)
            closed();
        return;
    }
    platform::system::MessageBox::show(messageOf(values), closed);
}

void Alert::vibrate(int durationMs)
{
    if (NativeVibration::isSupported())
        NativeVibration::vibrate(durationMs);
    else if (DevicePrefrence::isAndroid())
        platform::system::Vibrator::vibrate({durationMs});
}

void Alert::vibrateDynamic(const QList<int>& patternMs)
{
    if (NativeVibration::isSupported())
        NativeVibration::vibrateDynamic(patternMs);
    // The platform's own call goes on Android whether or not the wrapper took it.
    if (DevicePrefrence::isAndroid())
        platform::system::Vibrator::vibrate(patternMs);
}

void Alert::vibratePuls()
{
    // The wrapper's pulse takes no length; pulseDuration applies only to the platform's call.
    if (NativeVibration::isSupported())
        NativeVibration::puls();
    else if (DevicePrefrence::isAndroid())
        platform::system::Vibrator::vibrate({pulseDuration});
}

void Alert::setScreenDebugger(platform::display::Stage& stage)
{
    // Only the first call makes the field while it lives; later calls fit it to the stage again
    // and move it back to the last child index.
    if (debugField == nullptr) {
        auto field = platform::display::make<TextField>();
        debugField = field.get();
        stage.addChild(field);
    }
    debugField->setX(1);
    debugField->setY(1);
    debugField->setWidth(stage.stageWidth());
    debugField->setHeight(stage.stageHeight());
    // The field covers the whole stage, so it must not take touches meant for what lies beneath.
    debugField->setTouchEnabled(false);
    auto& engine = debugField->engine();
    engine.setMultiline(true);
    auto format = engine.defaultFormat();
    format.character.size = debugTextSize;
    format.character.color = debugTextColor;
    // format is a copy, so the new size and colour count only once it is set back.
    engine.setDefaultFormat(format);
    stage.setChildIndex(debugField, stage.numChildren() - 1);
}

TextField* Alert::screenDebugger()
{
    return debugField;
}

} // namespace contents::alert
