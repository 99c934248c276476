/*
 * Drives a native PDF view through calls by name to an extension and keeps it laid over a box of
 * the display tree. setUp() checks the descriptor and looks up the two extension classes, which
 * live in one state shared by all boxes. openPDF() has a description built, makes a view from it
 * and starts track(), which runs on each frame, turns the box's bounds into screen pixels and
 * passes on what changed. dispose() ends that loop and gives the view back; openPDF() and the
 * destructor both go through it.
 */
#include "nativeClasses/pdfReader/NativePDFReader.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "nativeClasses/ExtensionCalls.h"
#include "nativeClasses/ScreenFit.h"
#include "permissionControlManifestDiscriptor/PermissionControl.h"
#include "platform/display/Stage.h"
#include "stageManager/StageManager.h"

#include <memory>

namespace nativeClasses::pdfReader {

using permissionControlManifestDiscriptor::PermissionControl;
using platform::data::Value;
using platform::events::Callback;
using platform::events::Event;
using platform::system::NativeExtension;
using platform::system::NativeExtensions;

namespace {

// Held once for all boxes, so forgetRun() also reaches a box that is still open: its later calls
// find no reader and do nothing.
struct Reader {
    bool setUpRan = false;
    std::shared_ptr<NativeExtension> reader;
    std::shared_ptr<NativeExtension> builder;
    // Stage coordinates to screen pixels, worked out once per run.
    std::optional<ScreenFit> fit;
};

Reader& state()
{
    static Reader s;
    return s;
}

// Without a reader the answer is an empty value, so callers need no null check of their own.
Value ask(const QString& function, const Value::Array& arguments)
{
    return state().reader ? callSafely(*state().reader, function, arguments) : Value();
}

// Indentation and line breaks may differ between the descriptor and the entries below, so both
// sides of the comparison pass through here.
QString withoutBlanks(QString text)
{
    text.remove(QChar(' '));
    text.remove(QChar('\t'));
    text.remove(QChar('\n'));
    text.remove(QChar('\r'));
    return text;
}

// The descriptor entries of the reader's Android and iOS builds.
QStringList manifestEntries()
{
    // The provider's authority contains the store id, so that entry is put together at run time
    // while the others are fixed text.
    const QString storeId = DevicePrefrence::androidStoreId();
    return {
        QStringLiteral(R"(<uses-permission android:name="android.permission.INTERNET"/>)"),
        QStringLiteral(R"(<activity android:name="com.velqorapp.pdfreader.PDFReaderActivity" )"
                       R"(android:theme="@android:style/Theme.Translucent.NoTitleBar"/>)"),
        QStringLiteral(R"(<provider android:name="androidx.core.content.FileProvider" android:authorities=")")
            + storeId
            + QStringLiteral(R"(.pdfreader.fileprovider" android:exported="false" android:grantUriPermissions="true">)"
                             R"(<meta-data android:name="android.support.FILE_PROVIDER_PATHS" )"
                             R"(android:resource="@xml/pdfreader_paths"/></provider>)"),
        QStringLiteral("<key>UIDeviceFamily</key><array><string>1</string><string>2</string></array>"),
    };
}

// The screen is the stage manager's stage on the screen once it has one,
// else the whole screen.
ScreenFit measuredFit(const platform::display::Stage& stage)
{
    const QRectF stageRect = stageManager::StageManager::stageRect();
    const QSizeF screen = stageRect.width() == 0
        ? QSizeF(stage.fullScreenWidth(), stage.fullScreenHeight())
        : stageRect.size() * stageManager::StageManager::stageScaleFactor();
    return ScreenFit::of(screen, stage.stageSize());
}

// A side that starts before the screen's edge loses what lies beyond it; a
// side wholly beyond it leaves nothing.
bool cutAtEdge(int& start, int& length)
{
    if (start >= 0)
        return true;
    // A start of -30 with a length of 100 ends as 0 and 70. A start of -100 with the same length
    // leaves nothing, and both values stay untouched.
    if (-start >= length)
        return false;
    length += start;
    start = 0;
    return true;
}

} // namespace

QStringList NativePDFReader::missingDescriptorEntries()
{
    const QString descriptor = withoutBlanks(DevicePrefrence::appDescriptorText());
    QStringList missing;
    for (const QString& id : requiredExtensions)
        if (const QString entry = PermissionControl::checkTheNativeLibrary(id); !entry.isEmpty())
            missing << entry;
    // Blanks aside, an entry has to occur in the descriptor word for word, with its attributes in
    // the same order, to count as present.
    for (const QString& entry : manifestEntries())
        if (!descriptor.contains(withoutBlanks(entry)))
            missing << entry;
    return missing;
}

void NativePDFReader::setUp()
{
    Reader& s = state();
    if (s.setUpRan)
        return;
    // Set before the checks, so that whatever they find, a second call neither cautions nor looks
    // up again until forgetRun().
    s.setUpRan = true;
    if (const QStringList missing = missingDescriptorEntries(); !missing.isEmpty())
        PermissionControl::Caution("The native PDF reader needs this in the application descriptor :\n"
                                   + missing.join('\n'));
    s.reader = NativeExtensions::find(readerClass);
    s.builder = NativeExtensions::find(builderClass);
    // The first two tests must come first, as the call dereferences the reader. The builder counts
    // as well, since openPDF() gets its description from it.
    isSupport = s.reader && s.builder && callSafely(*s.reader, QStringLiteral("isSupported")).toBoolean();
    if (!isSupport)
        TamriskLogger::log("The native PDF reader is not supported on this device");
}

void NativePDFReader::forgetRun()
{
    state() = Reader{};
    isSupport = false;
}

NativePDFReader::NativePDFReader(double W, double H)
{
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, W, H);
}

// A view left behind would stay over the application with nobody to take it away.
NativePDFReader::~NativePDFReader()
{
    dispose();
}

void NativePDFReader::openPDF(const QString& PDR_URL)
{
    // A box holds one view at a time, so an earlier one goes first. dispose() also hides the box,
    // which is why it is made visible after this call and not before.
    dispose();
    setVisible(true);
    const Value description = state().builder
        ? callSafely(*state().builder, QStringLiteral("build"),
                     {Value::Object{{"path", PDR_URL},
                                    {"showDoneButton", false},
                                    {"showTitle", false},
                                    {"fitMode", 1},
                                    {"scrollDirection", 1},
                                    {"showSearch", true},
                                    {"showExport", true}}})
        : Value();
    view_ = ask(QStringLiteral("makeView"), {description}).toInteger();
    // The new view has not been told any rectangle. Forgetting the last one makes track() send it
    // even when the box has not moved.
    lastViewport_.reset();
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &NativePDFReader::track));
    track();
}

void NativePDFReader::dispose()
{
    setVisible(false);
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &NativePDFReader::track));
    shown_ = false;
    // view_ is emptied right after, so a repeated call, such as the destructor's after the
    // owner's, sends nothing.
    if (view_)
        ask(QStringLiteral("dispose"), {Value(*view_)});
    view_.reset();
}

std::optional<QRect> NativePDFReader::screenRect() const
{
    const platform::display::Stage* onStage = stage();
    if (onStage == nullptr)
        return std::nullopt;
    // Measured at the first use on a stage and then shared by all boxes until forgetRun().
    if (!state().fit)
        state().fit = measuredFit(*onStage);
    const double extraTop = DevicePrefrence::isPortrait() ? stageManager::StageManager::iPhoneXExtra() : 0;
    const QRect rect = state().fit->toScreen(getBounds(onStage), extraTop);
    int x = rect.x();
    int y = rect.y();
    int width = rect.width();
    int height = rect.height();
    // Only the left and top are cut; a box reaching past the right or bottom edge keeps its full
    // size.
    if (!cutAtEdge(x, width) || !cutAtEdge(y, height))
        return std::nullopt;
    return QRect(x, y, width, height);
}

void NativePDFReader::track()
{
    if (!view_)
        return;
    // With no rectangle on the screen the view keeps its last one. The rectangle goes out before
    // show, so that a view appears in its place.
    if (const auto rect = screenRect(); rect && rect != lastViewport_) {
        ask(QStringLiteral("setViewport"),
            {Value(*view_), Value(rect->x()), Value(rect->y()), Value(rect->width()), Value(rect->height())});
        lastViewport_ = rect;
    }
    // Only a change is sent. shown_ starts as false for each view, so the first call can be show
    // but not hide.
    const bool reachable = Obj::isAccesibleByMouse(this);
    if (reachable != shown_) {
        ask(reachable ? QStringLiteral("show") : QStringLiteral("hide"), {Value(*view_)});
        shown_ = reachable;
    }
}

} // namespace nativeClasses::pdfReader
