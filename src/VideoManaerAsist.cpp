/*
 * Lets the user pick a video through a native extension and leaves the choice in static fields. A
 * load stores the callback, looks up the extension if needed and starts browsing; the answer
 * arrives later as a status code, on which the choice is read and the callback run.
 */
#include "VideoManaerAsist.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "nativeClasses/ExtensionCalls.h"

using platform::data::Value;
using platform::system::NativeExtension;
using platform::system::NativeExtensions;

namespace {
struct Picker {
    std::shared_ptr<NativeExtension> picker;
    QString selectedCode;
    std::function<void()> onDone;
};
Picker& state()
{
    static Picker s;
    return s;
}
} // namespace

void VideoManaerAsist::setUp()
{
    Picker& s = state();
    // Once found, the picker is kept; until then each call searches again.
    if (s.picker)
        return;
    const auto picker = NativeExtensions::find(pickerClass);
    const auto events = NativeExtensions::find(eventClass);
    if (!picker || !events) {
        TamriskLogger::log("The video gallery extension classes were not found");
        if (!picker)
            return;
    }
    if (events) {
        if (const auto codes = nativeClasses::constantsOf(*events, {QStringLiteral("SELECTED")}))
            s.selectedCode = codes->value(QStringLiteral("SELECTED"));
    }
    s.picker = picker;
    s.picker->onStatus = [](const QString& code, const QString&) { selected(code); };
}

bool VideoManaerAsist::isSupports()
{
    setUp();
    if (!state().picker) {
        TamriskLogger::log("The video manager native is not added");
        return false;
    }
    if (!DevicePrefrence::isAndroid()) {
        TamriskLogger::log("VideoManager is not supporting on this device");
        return false;
    }
    return true;
}

void VideoManaerAsist::loadVideoFromGallery(std::function<void()> OnDone)
{
    // The callback replaces an earlier one and runs only from selected, so on an unsupported
    // device it is not called.
    state().onDone = std::move(OnDone);
    if (isSupports())
        nativeClasses::callSafely(*state().picker, QStringLiteral("browseForVideo"));
    else
        TamriskLogger::log("Video gallery not supports");
}

void VideoManaerAsist::selected(const QString& code)
{
    Picker& s = state();
    if (code.isEmpty() || code != s.selectedCode)
        return;
    const Value choice = nativeClasses::callSafely(*s.picker, QStringLiteral("selection"));
    id = choice["id"].toNumber();
    url = choice["url"].toText();
    rawPath = choice["rawPath"].toText();
    resultCode = int(choice["resultCode"].toInteger());
    title = choice["title"].toText();
    // Runs last, so the callback finds the fields already filled.
    if (s.onDone)
        s.onDone();
}

void VideoManaerAsist::forgetRun()
{
    // The extension is shared and may outlive this state, so its handler is detached before the
    // pointer is dropped; setUp can then start afresh.
    if (state().picker)
        state().picker->onStatus = nullptr;
    state() = Picker();
    id = 0;
    url.clear();
    rawPath.clear();
    resultCode = 0;
    title.clear();
}
