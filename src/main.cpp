// The application executable: the desktop window showing the stage, or, with
// --headless, an offscreen run of a number of frames that writes a screenshot.

#include "Post.h"
#include "appManager/App.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "dataManager/SavedDatas2.h"
#include "platform/native/OverlayHost.h"
#include "platform/render/Renderer.h"
#include "platform/render/StageWindow.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/ContactSheet.h"
#include "platform/screens/Library.h"
#include "platform/web/WebEngine.h"
#include "post/webservice/type/UserRequestRespondResultModel.h"
#include "restPymService/RestPymService.h"

#include <QApplication>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Goes to stdout with exit code 0 for --help, and to stderr with exit code 2 after a bad command
// line. Nothing ties the text to parseOptions, so a new option has to be added in both.
const char* const usage =
    "Usage: post-app [options]\n"
    "\n"
    "Opens the application in a desktop window.\n"
    "\n"
    "Options:\n"
    "  --headless           run offscreen without a window, on a manual clock\n"
    "  --frames N           with --headless: the number of frames to run (default 1)\n"
    "  --screenshot FILE    with --headless: write the stage as a PNG file after the frames\n"
    "  --symbol NAME        show only the screen symbol NAME (from Data/screens) on the\n"
    "                       stage, stopped at --frame; implies --headless\n"
    "  --frame N            with --symbol: the frame to show, a number or a label (default 1)\n"
    "  --contact-sheet DIR  write a picture of every screen symbol at each of its labels\n"
    "                       into DIR, with sheet.png and index.html of them all;\n"
    "                       implies --headless (tools/screens runs it)\n"
    "  --open-page ID       developer switch: open the page ID once the home frame is\n"
    "                       ready, at history level -1, with the page record's data:\n"
    "  --content TEXT         its content\n"
    "  --image-target TEXT    its imageTarget\n"
    "  --order-id N           an order with that Id as its dynamicData\n"
    "  --debugger           debugger mode: errors the system would log are rethrown\n"
    "                       (also set by the environment variable POST_DEBUGGER=1)\n"
    "  --help               show this text\n"
    "\n"
    "Every other argument (such as --server URL from tools/run) is handed to the\n"
    "application as its invoke arguments.\n";

// The parsed command line, in which an empty screenshot, symbol, contactSheet or openPage stands
// for an option not given.
struct Options {
    bool headless = false;
    int frames = 1;
    QString screenshot;
    QString symbol;
    QString frame = QStringLiteral("1");
    QString contactSheet;
    bool debugger = false;
    QStringList arguments;
    // A page to open at start-up, for pages no screen opens yet.
    QString openPage;
    // Optional, because an empty text is a value of its own: --content "" blanks the page's
    // content, while leaving the option out keeps what the record has.
    std::optional<QString> content;
    std::optional<QString> imageTarget;
    std::optional<double> orderId;
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "post-app: %s\n\n%s", message.c_str(), usage);
    std::exit(2);
}

// Reads the arguments in one pass and checks the combinations afterwards, so options that need
// each other can come in any order: --screenshot a.png --headless is accepted too.
Options parseOptions(int argc, char** argv)
{
    Options options;
    // Needed because options.frame holds "1" from the start, which cannot tell --frame 1 from no
    // --frame at all.
    bool frameGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as it stands, even one that starts with dashes, and moves i past
        // it so that the loop does not read it as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            std::exit(0);
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const std::string v = value();
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            // Refuses text without digits ("abc"), text with something after them ("12x") and
            // numbers out of range. An overflow needs no test of its own: strtol then returns the
            // largest or smallest long, which the limits refuse. The upper limit also makes the
            // cast to int lossless.
            if (end == v.c_str() || *end != '\0' || n < 0 || n > 1000000)
                fail("--frames takes a number of frames, not \"" + v + "\"");
            options.frames = static_cast<int>(n);
        } else if (arg == "--screenshot") {
            options.screenshot = QString::fromStdString(value());
        } else if (arg == "--symbol") {
            options.symbol = QString::fromStdString(value());
            options.headless = true;
            // No frames run by default, so the symbol stays as showSymbol left it; a --frames
            // later on the command line sets the number again.
            options.frames = 0;
        } else if (arg == "--contact-sheet") {
            options.contactSheet = QString::fromStdString(value());
            options.headless = true;
            options.frames = 0;
        } else if (arg == "--frame") {
            options.frame = QString::fromStdString(value());
            frameGiven = true;
        } else if (arg == "--open-page") {
            options.openPage = QString::fromStdString(value());
        } else if (arg == "--content") {
            options.content = QString::fromStdString(value());
        } else if (arg == "--image-target") {
            options.imageTarget = QString::fromStdString(value());
        } else if (arg == "--order-id") {
            const std::string v = value();
            char* end = nullptr;
            const double n = std::strtod(v.c_str(), &end);
            // strtod leaves end at the first character it cannot use: "1e3" is taken whole as
            // 1000, while "7x" stops at the x and is refused.
            if (end == v.c_str() || *end != '\0')
                fail("--order-id takes an order's number, not \"" + v + "\"");
            options.orderId = n;
        } else if (arg == "--debugger") {
            options.debugger = true;
        } else {
            // Unknown options land here too, without an error and in their given order, so
            // --server and its URL stay neighbours, as startApplication expects.
            options.arguments << QString::fromLocal8Bit(argv[i]);
        }
    }
    if (!options.headless && !options.screenshot.isEmpty())
        fail("--screenshot needs --headless");
    if (frameGiven && options.symbol.isEmpty())
        fail("--frame needs --symbol");
    if (options.openPage.isEmpty() && (options.content || options.imageTarget || options.orderId))
        fail("--content, --image-target and --order-id need --open-page");
    return options;
}

// Puts one symbol alone on the stage at a frame, for checking a screen by eye.
bool showSymbol(platform::runtime::Runtime& runtime, const Options& options)
{
    try {
        const auto clip = platform::screens::Library::shared().create(options.symbol);
        bool isNumber = false;
        // The conversion decides between the two kinds: "12" goes to frame 12, "start" is looked
        // up as a label. A label of digits alone can thus not be reached from here.
        const int frame = options.frame.toInt(&isNumber);
        if (isNumber)
            clip->gotoAndStop(frame);
        else if (!clip->gotoAndStop(options.frame))
            throw QString("symbol \"%1\" has no frame label \"%2\"").arg(options.symbol, options.frame);
        // Joined only once it stands at its frame, so an unknown label leaves the stage without
        // the clip.
        runtime.stage().addChild(clip);
        return true;
    } catch (const QString& fault) {
        std::fprintf(stderr, "post-app: %s\n", fault.toLocal8Bit().constData());
        return false;
    }
}

// Points the servers at the one that --server names, then builds the entry
// class, which starts the application, onto the stage.
bool startApplication(platform::runtime::Runtime& runtime, const QStringList& arguments)
{
    // Only the first --server counts, and one with no value after it is ignored. The list is not
    // changed, so the application still gets both entries when it is invoked.
    const qsizetype server = arguments.indexOf(QStringLiteral("--server"));
    if (server >= 0 && server + 1 < arguments.size())
        contents::Config::addServerOverrides(arguments.at(server + 1));
    try {
        runtime.stage().addChild(platform::display::make<Post>());
        return true;
    } catch (const QString& fault) {
        std::fprintf(stderr, "post-app: %s\n", fault.toLocal8Bit().constData());
        return false;
    }
}

// Registers the page record with the data given and opens the page once the
// home frame is ready, as a page's opener would.
void openPageWhenReady(const Options& options)
{
    appManager::App::onReady(platform::events::Callback([options] {
        contents::PageData record = contents::Contents::getPage(options.openPage);
        if (options.content)
            record.content = *options.content;
        if (options.imageTarget)
            record.imageTarget = *options.imageTarget;
        if (options.orderId) {
            post::webservice::type::UserRequestRespondResultModel order;
            order.Id = *options.orderId;
            record.dynamicData = QVariant::fromValue(order);
        }
        // The edited record has to be registered before the page change, which passes on the ID
        // and not the record.
        contents::Contents::addSinglePageData(record);
        appManager::App::changePage(options.openPage, -1);
    }));
}

// Pictures of every screen symbol, on the palette's background; false when
// one could not be shown or written.
bool writeContactSheet(platform::runtime::Runtime& runtime, const QString& folder)
{
    using platform::screens::ContactSheet;
    const platform::screens::Library& library = platform::screens::Library::shared();
    const platform::screens::Palette::Entry* background = library.palette().find(QStringLiteral("background"));
    // A QColor built from a QRgb ignores the alpha bits, so a value such as 0x336699 gives an
    // opaque 51, 102, 153. Without a palette entry the pictures get a white background.
    const QColor colour = background != nullptr ? QColor(QRgb(background->value)) : QColor(Qt::white);
    const std::vector<ContactSheet::Shot> shots = ContactSheet::take(library, runtime.stage(), colour);
    // A failed shot does not stop the writing: the sheet is still written and its path printed,
    // and only the result turns false. With no shots at all this is true.
    const bool allShown = std::all_of(shots.begin(), shots.end(), [](const auto& s) { return s.fault.isEmpty(); });
    if (!ContactSheet::write(shots, folder, colour))
        return false;
    std::printf("%s/sheet.png\n", folder.toLocal8Bit().constData());
    return allShown;
}

// Returns the process's exit code, 1 when something asked for could not be shown or written. A
// contact sheet takes precedence and ends the run before a symbol is shown, frames are run or a
// screenshot is saved.
int runHeadless(platform::runtime::Runtime& runtime, const Options& options)
{
    // Pages shown alone may send their first request as they are built: it
    // goes to a closed loopback port, so a picture never reaches a server.
    if (!options.contactSheet.isEmpty() || !options.symbol.isEmpty())
        restPymService::RestPymService::setUp(QStringLiteral("http://127.0.0.1:9/"));
    if (!options.contactSheet.isEmpty())
        return writeContactSheet(runtime, options.contactSheet) ? 0 : 1;
    if (!options.symbol.isEmpty() && !showSymbol(runtime, options))
        return 1;
    runtime.clock().runFrames(options.frames);
    if (options.screenshot.isEmpty())
        return 0;
    QImage image = platform::render::Renderer::renderToImage(runtime.stage());
    {
        // Native views are no part of the tree: their pictures go on top.
        QPainter painter(&image);
        // The block around this ends the painter before the image is saved.
        platform::native::OverlayHost::paintAttached(painter);
    }
    // The format is named, so the file is a PNG whatever its extension.
    if (!image.save(options.screenshot, "PNG")) {
        std::fprintf(stderr, "post-app: cannot write %s\n", options.screenshot.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s\n", options.screenshot.toLocal8Bit().constData());
    return 0;
}

}  // namespace

// The order matters: the options come first, then what has to precede QApplication, then the
// runtime and the stage's content. The locals are destroyed in reverse, so the runtime goes before
// the QApplication.
int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    // QApplication chooses its platform plugin while it is built, so setting the variable later
    // would have no effect. A value from the user's environment is replaced.
    if (options.headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::web::prepareEngine(options.headless);
    QApplication qtApplication(argc, argv);

    using platform::runtime::ClockMode;
    // runHeadless advances the manual clock itself through runFrames; with a window,
    // runtime.start() below sets things going.
    platform::runtime::Runtime runtime(options.headless ? ClockMode::Manual : ClockMode::Real);
    if (options.debugger)
        runtime.application().setDebugging(true);
    // Before anything is built: the scrollers scale their motion by it once.
    runtime.stage().setFrameRate(60);

    // The application's entry class joins the stage here, before the first frame.
    if (options.symbol.isEmpty() && options.contactSheet.isEmpty() && !startApplication(runtime, options.arguments))
        return 1;
    if (!options.openPage.isEmpty())
        openPageWhenReady(options);

    // Queued rather than called on the spot, also when a symbol or contact sheet is shown and no
    // Post was built. The runtime can be captured by reference because it lives until main
    // returns.
    runtime.clock().callNextTurn(
        [&runtime, arguments = options.arguments] { runtime.application().invoke(arguments); });

    if (options.headless)
        return runHeadless(runtime, options);

    // The offline answers' encrypted file opens on a worker while the window
    // comes up, so that the first page's call does not wait for its key.
    SavedDatas2::setUp();
    // Declared after the runtime it is built on, so it is destroyed first.
    platform::render::StageWindow window(runtime);
    window.setWindowTitle(QStringLiteral("Post"));
    window.show();
    runtime.start();
    return qtApplication.exec();
}
