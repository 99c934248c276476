/*
 * Runs a video capture as a sequence driven by notices from the camera extension. A request first
 * settles the authorisation, then launches the camera, and a completion or cancel notice ends it
 * through one of the callbacks. One static state holds the classes found, their constants and two
 * flags telling which notice is awaited; notices that do not fit the flags are ignored. Launching
 * and comparing statuses rely on findClasses having succeeded.
 */
#include "nativeClasses/cameraUI/NativeCameraUI.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "nativeClasses/ExtensionCalls.h"

#include <QHash>

#include <memory>
#include <optional>
#include <utility>

namespace nativeClasses::cameraUI {

using platform::data::Value;
using platform::system::NativeExtension;
using platform::system::NativeExtensions;

namespace {

struct Camera {
    std::shared_ptr<NativeExtension> camera;
    std::shared_ptr<NativeExtension> options;
    // Constants by name: the statuses, the video media type, the low quality
    // and the codes of the notices.
    QHash<QString, QString> constants;
    std::function<void()> onDone;
    std::function<void()> onFailed;
    bool waitsForAuthorisation = false;
    bool capturing = false;
};

Camera& state()
{
    static Camera s;
    return s;
}

Value ask(const QString& function, const Value::Array& arguments = {})
{
    return state().camera ? callSafely(*state().camera, function, arguments) : Value();
}

QString constant(const char* name)
{
    return state().constants.value(QString::fromLatin1(name));
}

// The request is over without a video: the caller hears it once.
void fail()
{
    Camera& s = state();
    s.waitsForAuthorisation = false;
    s.capturing = false;
    s.onDone = nullptr;
    // The callback is moved out before it runs, so it may itself start a new capture without that
    // one's callbacks being cleared afterwards.
    if (auto failed = std::exchange(s.onFailed, nullptr))
        failed();
}

void startCapture()
{
    Camera& s = state();
    s.waitsForAuthorisation = false;
    // Both flags are set before the launch, so a notice arriving during that call already finds
    // the right stage.
    s.capturing = true;
    const Value options = callSafely(*s.options, QStringLiteral("build"),
                                     {Value::Object{{"cameraRollCopyQuality", DevicePrefrence::isAndroid() ? 0 : 1},
                                                    {"videoQuality", constant("LOW")},
                                                    {"videoMaximumDuration", qint64(NativeCameraUI::VideoMaxiDuration)}}});
    ask(QStringLiteral("launch"), {Value(constant("VIDEO")), options});
}

void authorisationChanged(const QString& status)
{
    if (!state().waitsForAuthorisation)
        return;
    // Any status other than AUTHORISED ends the request. Both outcomes clear the wait, so a
    // repeated notice cannot launch the camera twice.
    if (status == constant("AUTHORISED")) {
        startCapture();
        return;
    }
    TamriskLogger::log("The camera was not authorised :", status);
    fail();
}

void completed(const QString& path)
{
    Camera& s = state();
    if (!s.capturing)
        return;
    // Cleared first, so a repeated completion of the same capture is ignored.
    s.capturing = false;
    const FileManager::Bytes bytes = FileManager::loadFile(FileManager::File(path));
    if (!bytes) {
        NativeCameraUI::fileByte = nullptr;
        fail();
        return;
    }
    // Taking the callback out of the shared state keeps this result intact if a new request is
    // made while the permission is pending. Until the permission callback runs, fileByte keeps its
    // earlier value.
    auto done = std::exchange(s.onDone, nullptr);
    s.onFailed = nullptr;
    // The read comes first: callbacks waiting for the permission run in order.
    FileManager::controlFilePermission([bytes, done] {
        NativeCameraUI::fileByte = bytes;
        TamriskLogger::log("The captured video has bytes :", bytes->size());
        if (done)
            done();
    });
}

void cancelled()
{
    if (!state().capturing)
        return;
    TamriskLogger::log("user cancel");
    fail();
}

// Every class with the constants the capture needs of it: all or nothing.
bool findClasses()
{
    Camera& s = state();
    // The stored camera doubles as the mark of a finished lookup. It is assigned only once all
    // classes and constants are there, so a failed attempt leaves the state unchanged and the next
    // call searches again.
    if (s.camera)
        return true;
    const auto camera = NativeExtensions::find(NativeCameraUI::cameraClass);
    const auto options = NativeExtensions::find(NativeCameraUI::optionsClass);
    if (!camera || !options)
        return false;
    const std::pair<QString, QStringList> constantClasses[] = {
        {NativeCameraUI::statusClass,
         {"SHOULD_EXPLAIN", "NOT_DETERMINED", "DENIED", "UNKNOWN", "RESTRICTED", "AUTHORISED"}},
        {NativeCameraUI::mediaTypeClass, {"VIDEO"}},
        {NativeCameraUI::qualityClass, {"LOW"}},
        {NativeCameraUI::authorisationEventClass, {"CHANGED"}},
        {NativeCameraUI::captureEventClass, {"COMPLETE", "CANCEL"}},
    };
    QHash<QString, QString> constants;
    for (const auto& [name, wanted] : constantClasses) {
        const auto extensionClass = NativeExtensions::find(name);
        const auto found = extensionClass ? constantsOf(*extensionClass, wanted) : std::nullopt;
        if (!found)
            return false;
        // All constants share one table, so a name used by two classes would keep only the later
        // value.
        constants.insert(*found);
    }
    s.camera = camera;
    s.options = options;
    s.constants = std::move(constants);
    s.camera->onStatus = [](const QString& code, const QString& level) {
        if (code == constant("CHANGED"))
            authorisationChanged(level);
        else if (code == constant("COMPLETE"))
            completed(level);
        else if (code == constant("CANCEL"))
            cancelled();
    };
    return true;
}

} // namespace

void NativeCameraUI::setUp()
{
    TamriskLogger::log("The native camera capture is available :", isSupport());
}

bool NativeCameraUI::isSupport()
{
    return findClasses() && ask(QStringLiteral("isSupported")).toBoolean();
}

void NativeCameraUI::captureVideo(std::function<void()> OnDone, std::function<void()> OnFailed)
{
    Camera& s = state();
    // The callbacks of an unfinished request are dropped here without being called.
    s.onDone = std::move(OnDone);
    s.onFailed = std::move(OnFailed);
    s.capturing = false;
    s.waitsForAuthorisation = false;
    // In this case OnFailed runs before captureVideo returns.
    if (!findClasses()) {
        TamriskLogger::log("The native camera capture is not part of this application");
        fail();
        return;
    }
    if (ask(QStringLiteral("hasAuthorisation")).toBoolean()) {
        startCapture();
        return;
    }
    // Set before the request, since a change of authorisation is accepted only while this flag is
    // on.
    s.waitsForAuthorisation = true;
    const QString status = ask(QStringLiteral("authorisationStatus")).toText();
    if (status == constant("SHOULD_EXPLAIN") || status == constant("NOT_DETERMINED")) {
        ask(QStringLiteral("requestAuthorisation"));
        return;
    }
    TamriskLogger::log("The camera's authorisation is :", status);
    if (status == constant("DENIED") || status == constant("UNKNOWN") || status == constant("RESTRICTED")) {
        fail();
        return;
    }
    // A status that is neither undecided nor a listed refusal also leads to a request, and the
    // CHANGED notice then decides.
    ask(QStringLiteral("requestAuthorisation"));
}

void NativeCameraUI::forgetRun()
{
    Camera& s = state();
    // The extension is held by a shared pointer and may outlive this state, so its handler is
    // taken off before the pointer is dropped.
    if (s.camera)
        s.camera->onStatus = nullptr;
    s = Camera{};
    fileByte = nullptr;
    VideoMaxiDuration = 60;
}

} // namespace nativeClasses::cameraUI
