/*
 * Fits a design of fixed size to the real screen, moves named parts by the space left over, and
 * colours the strips or status bar at the screen's edges to match the picture. setUp() must come
 * first: it records the design size, measures once and starts a frame pulse that repeats the size
 * and colour checks. A changed size flows from measure() through computeProperties() to
 * placeItems() and then to listeners. Parts are found by name, either when an option is added or
 * when a clip joins the stage. All of this works on one static State, which forgetRun() resets.
 */
#include "stageManager/StageManager.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "nativeClasses/appDeviceBridge/AppDeviceBridge.h"
#include "platform/display/Clip.h"
#include "platform/graphics/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Timer.h"
#include "stageManager/StageItem.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace stageManager {

using nativeClasses::appDeviceBridge::AppDeviceBridge;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::Ref;
using platform::display::Shape;
using platform::display::Stage;
using platform::events::Callback;
using platform::events::Event;
using platform::runtime::getTimer;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr qint64 colourInterval = 5000;
constexpr qint64 settlingTime = 5000;
// What a tall screen's layout area loses before rounding, and its top margin.
constexpr double tallTopMargin = StageManager::tallTopArea - StageManager::tallBottomArea;

struct State {
    // The stage size at set-up; scale, extra sizes and ratios are worked out against it.
    QSizeF design;
    QSizeF debug{0, 0};
    bool rotation = false;
    double scale = 1;
    double virtualWidth = 0;
    double virtualHeight = 0;
    double extraWidth = 0;
    double extraHeight = 0;
    QSizeF ratios;
    // NaN until computeProperties() first runs, and so is the y of the rectangles built from it.
    double topMargin = notANumber;
    QSizeF lastFullScreen;
    // A default QSizeF is -1 by -1 and counts as empty, so measure() gives up while nothing has
    // been measured.
    QSizeF lastMeasured;
    QString lastSizeText = QString("");
    // Set once a forced measurement differs from the full screen size; from then on unforced
    // checks may measure on a full-screen device too.
    bool recheck = false;
    bool positionControl = true;
    bool locked = false;
    QList<StageOption> options;
    std::vector<std::unique_ptr<StageItem>> items;
    // Parts that already have items. The pointers serve as keys for lookup and are not followed.
    QSet<const DisplayObject*> registered;
    Ref<Shape> topStrip;
    Ref<Shape> bottomStrip;
    double topStripHeight = 0;
    qint64 stageInterval = 0;
    // Far enough back that the first pulse runs both checks: even at time 0 the gap is 10000 ms,
    // above the longest interval of 5000.
    qint64 lastSizeCheck = -10000;
    qint64 lastColourCheck = -10000;
    // -1 means that no colour has been eased yet; easeColor() then starts from white.
    int currentColour = -1;
    int targetColour = 0;
    int lastTopColour = 0;
    int lastBottomColour = 0;
    int lastAppliedColour = 0;
    // -1 means that no colour is fixed and the top is sampled from the stage.
    int fixedTopColour = -1;
    Callback pulse;
    Callback added;
};

State& state()
{
    static State s;
    return s;
}

double roundHalfUp(double v)
{
    return std::floor(v + 0.5);
}

void paintStrip(Shape& strip, double x, double y, double width, double height, int colour)
{
    strip.graphics().clear();
    strip.graphics().beginFill(static_cast<unsigned>(colour) & 0xFFFFFF, 1);
    strip.graphics().drawRect(x, y, width, height);
    strip.graphics().endFill();
}

// The parent holds its own reference to the strip, so resetting ours alone would leave the strip
// on display.
void dropStrip(Ref<Shape>& strip)
{
    if (strip && strip->parent() != nullptr)
        strip->parent()->removeChild(strip.get());
    strip.reset();
}

int channel(int colour, int shift)
{
    return (colour >> shift) & 0xFF;
}

bool onDeviceBridge()
{
    return DevicePrefrence::isAndroid() && AppDeviceBridge::isSupported();
}

} // namespace

StageEventDispatcher& StageManager::eventDispatcher()
{
    // Lives as long as the application: listeners may still be taken off at exit.
    static auto* dispatcher = new StageEventDispatcher;
    return *dispatcher;
}

void StageManager::setUp(Stage* stage, double debugWidth, double debugHeight, bool listenToStageRotation,
                         bool activateResolutionControll, DisplayObject* root)
{
    // Thrown before forgetRun(), so a refused call leaves the running set-up as it was.
    if (activateResolutionControll)
        throw QString("activateResolutionControll is not working yet.");
    forgetRun();
    State& s = state();
    s.stageInterval = DevicePrefrence::isItPC() ? 30 : 4000;
    myStage = stage;
    myRoot = root;
    s.debug = QSizeF(debugWidth, debugHeight);
    s.rotation = listenToStageRotation;
    // Has to be read before measure(), which divides by the design size.
    s.design = stage->stageSize();

    measure(true);

    s.added = Callback([](Event* event) { onAdded(event); });
    stage->addEventListener(Event::ADDED, s.added, false, 1);
    s.pulse = Callback([] { framePulse(); });
    platform::runtime::callNextTurn(Callback([pulse = s.pulse] {
        // A forgetRun() or another setUp() may come before this turn. The stored pulse is then a
        // different one, and this callback must not start a second frame listener.
        if (!state().pulse.sameAs(pulse))
            return;
        framePulse();
        eventDispatcher().addEventListener(Event::ENTER_FRAME, pulse);
    }));
}

void StageManager::forgetRun()
{
    State& s = state();
    // The listeners are taken off while State still holds their callbacks; after the reset below
    // there would be nothing left to remove them by.
    if (myStage && s.added)
        myStage->removeEventListener(Event::ADDED, s.added);
    if (s.pulse)
        eventDispatcher().removeEventListener(Event::ENTER_FRAME, s.pulse);
    dropStrip(s.topStrip);
    dropStrip(s.bottomStrip);
    s = State{};
    myStage = nullptr;
    myRoot = nullptr;
}

bool StageManager::isSatUp()
{
    return !myStage.isNull();
}

QRectF StageManager::stageRect()
{
    const State& s = state();
    return {0, s.topMargin, s.virtualWidth, s.virtualHeight};
}

QRectF StageManager::stageVisibleArea()
{
    // The design sits centred in the visible area, so the left and top edges lie half the extra
    // size outside it. With an extra height of 341 and no margin, y is -170.5.
    const State& s = state();
    return {-s.extraWidth / 2, -s.extraHeight / 2 + s.topMargin, s.virtualWidth, s.virtualHeight};
}

QRectF StageManager::stageOldRect()
{
    return {QPointF(0, 0), state().design};
}

QRectF StageManager::stageDelta()
{
    const State& s = state();
    return {0, s.topMargin / 2, s.extraWidth, s.extraHeight};
}

double StageManager::stageScaleFactor()
{
    return state().scale;
}

double StageManager::iPhoneXExtra()
{
    if (showJingleBarOnApp)
        return 0;
    return _isIphoneX ? tallTopArea : 0;
}

void StageManager::add(const QString& itemName, int xPosition, int yPosition, bool resizeByX, bool resizeByY)
{
    // The option is kept even while locked, and unLock() then applies the whole batch in one walk
    // instead of one walk for each add.
    state().options.append(StageOption(itemName, xPosition, yPosition, resizeByX, resizeByY));
    if (!state().locked)
        walk();
}

void StageManager::lock()
{
    state().locked = true;
}

void StageManager::unLock()
{
    state().locked = false;
    walk();
}

void StageManager::controllStageSizes(Event*, bool testTheStageSizeTo)
{
    measure(testTheStageSizeTo);
}

void StageManager::StopControllStageSize(bool status)
{
    TamriskLogger::log("Stop controlling stage size");
    // Stopping ends only the forced measurements of the pulse; it goes on calling measure(false),
    // which acts when the full screen size changes.
    state().positionControl = !status;
}

void StageManager::setStaticTopColor(int color)
{
    state().fixedTopColour = color;
}

Shape* StageManager::topStrip()
{
    return state().topStrip.get();
}

Shape* StageManager::bottomStrip()
{
    return state().bottomStrip.get();
}

int StageManager::currentColor()
{
    return state().currentColour;
}

// Without permission to measure, the last measured size is used again. Forcing skips the
// full-screen comparison but not the settling condition: on a device with a non-zero extra size,
// new measurements end after the first 5 seconds.
void StageManager::measure(bool forced)
{
    State& s = state();
    if (!myStage || !DevicePrefrence::isApplicationActive())
        return;
    Stage& stage = *myStage;
    const QSizeF fullScreen = stage.screen().fullScreen;
    if (fullScreen == s.lastFullScreen && !forced)
        return;
    const bool settling = (s.extraWidth == 0 && s.extraHeight == 0) || getTimer() < settlingTime ||
                          DevicePrefrence::isItPC();
    // A desktop window can be resized at any time, full screen or not.
    const bool resizable = DevicePrefrence::isItPC() || !DevicePrefrence::isFullScreen();
    const bool allowed = settling && (resizable || forced || s.recheck);
    QSizeF measured = s.lastMeasured;
    if (allowed) {
        // Sent before anything changes, so listeners still see the old extra sizes. The new width
        // and height are not known yet and go out as NaN.
        eventDispatcher().dispatchEvent(StageManagerEvent(
            StageManagerEvent::STAGE_RESIZING,
            QRectF(-s.extraWidth / 2, -s.extraHeight / 2, notANumber, notANumber)));
        s.lastFullScreen = fullScreen;
        // The stage reports the real window size only while it is not scaled, so the mode is
        // switched just for this reading and put back before any return.
        stage.setScaleMode(platform::display::ScaleMode::NoScale);
        measured = stage.stageSize();
        stage.setScaleMode(platform::display::ScaleMode::Fit);
        if (measured.width() == 0 || measured.height() == 0)
            return;
        if (forced && measured != fullScreen)
            s.recheck = true;
    }
    if (measured.isEmpty())
        return;
    s.lastMeasured = measured;
    const bool debugSize = s.debug.width() != 0 && s.debug.height() != 0;
    // A debug size replaces the measured one for the layout, but the change test and the
    // STAGE_RESIZED event below still use the measured size.
    const QSizeF from = debugSize ? s.debug : measured;
    computeProperties(from.width(), from.height());
    const QString sizeText = QString::number(measured.width()) + QLatin1Char(',') + QString::number(measured.height());
    // The properties above are refreshed each time, but parts move and listeners hear of it only
    // when the measured size differs from the last one.
    if (sizeText == s.lastSizeText)
        return;
    s.lastSizeText = sizeText;
    placeItems();
    eventDispatcher().dispatchEvent(StageManagerEvent(
        StageManagerEvent::STAGE_RESIZED,
        QRectF(-s.extraWidth / 2, -s.extraHeight / 2, measured.width(), measured.height())));
}

void StageManager::computeProperties(double w, double h, bool firstPass, double topMargin)
{
    State& s = state();
    s.topMargin = topMargin;
    // The smaller ratio wins, so the whole design stays visible and the spare space falls on the
    // other axis. A 768 by 1024 design on 1080 by 1920 gives min(1.40625, 1.875) = 1.40625, a
    // virtual size of 768 by 1365, and extra sizes of 0 and 341.
    s.scale = std::min(w / s.design.width(), h / s.design.height());
    s.virtualWidth = roundHalfUp(w / s.scale);
    s.virtualHeight = roundHalfUp(h / s.scale);
    s.extraWidth = s.virtualWidth - s.design.width();
    s.extraHeight = s.virtualHeight - s.design.height();
    s.ratios = QSizeF(s.virtualWidth / s.design.width(), s.virtualHeight / s.design.height());
    // applyIOSRules() calls back into this method with firstPass false, which ends the recursion
    // after one more pass.
    if (firstPass && (DevicePrefrence::isIOS() || DebugIPhoneX))
        applyIOSRules();
}

// Tall iOS screens keep a top and a bottom area under cover strips; other iOS
// screens keep the status bar's height at the top.
void StageManager::applyIOSRules()
{
    State& s = state();
    // Taken from the first pass. The second pass overwrites the extra and virtual heights, so the
    // strips must be positioned before it runs.
    const double visibleTop = -s.extraHeight / 2;
    // A landscape screen longer than 2 to 1 only sets the flag; it gets no strips and no margin.
    if (s.virtualWidth / s.virtualHeight > 2) {
        _isIphoneX = true;
    } else if (s.virtualHeight / s.virtualWidth > 2) {
        _isIphoneX = true;
        if (showJingleBarOnApp)
            return;
        if (!s.topStrip)
            s.topStrip = platform::display::make<Shape>();
        if (!s.bottomStrip)
            s.bottomStrip = platform::display::make<Shape>();
        s.topStripHeight = tallTopArea + stripMargin + 2;
        s.topStrip->setY(visibleTop);
        s.bottomStrip->setY(visibleTop + s.virtualHeight - tallBottomArea);
        putStripsOnTop();
        // The margin is tallTopArea - tallBottomArea, so the height passed on is the virtual
        // height less one top and one bottom area.
        computeProperties(s.virtualWidth, s.virtualHeight - 2 * tallTopArea + tallTopMargin, false, tallTopMargin);
    } else if (DebugIPhoneX || (s.extraHeight > statusBarArea && !DevicePrefrence::isFullScreen())) {
        if (showJingleBarOnApp)
            return;
        // A new top strip joins the stage at the next "added" notice.
        if (!s.topStrip)
            s.topStrip = platform::display::make<Shape>();
        s.topStripHeight = statusBarArea + stripMargin + 2;
        s.topStrip->setY(visibleTop);
        computeProperties(s.virtualWidth, s.virtualHeight - statusBarArea, false, statusBarArea);
    } else {
        dropStrip(s.topStrip);
        dropStrip(s.bottomStrip);
    }
}

void StageManager::walk()
{
    if (!myStage)
        return;
    search(myStage.data());
    placeItems();
}

void StageManager::search(Container* top)
{
    // Depth first through every container under the top one.
    std::vector<Container*> pending{top};
    // Children are pushed in reverse so that the first one is popped first: with children A and B,
    // A and everything under it are tested before B. Only containers are pushed, so a named part
    // of another kind is not matched.
    while (!pending.empty()) {
        Container* container = pending.back();
        pending.pop_back();
        if (container != myStage.data())
            test(container);
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto* inner = qobject_cast<Container*>(it->get()))
                pending.push_back(inner);
    }
}

void StageManager::test(DisplayObject* part)
{
    State& s = state();
    // A registered part is skipped whole, so an option added later under the same name does not
    // reach it until it has left the stage and is found again.
    const QString& name = part->name();
    // Unnamed instances carry the platform's names, "instance" and a number.
    if (name.isEmpty() || name.startsWith(QLatin1String("insta")) || s.registered.contains(part))
        return;
    // The loop goes on after a match: two options with one name give the part two items, placed in
    // the order of the options.
    for (const StageOption& option : s.options) {
        if (option.name != name)
            continue;
        auto item = std::make_unique<StageItem>(part, option);
        StageItem* raw = item.get();
        raw->addEventListener(Event::REMOVED_FROM_STAGE, Callback([raw, part] {
            State& st = state();
            // Frees the part to be registered anew if it comes back. With several items each sends
            // its own notice, and removing an absent key does nothing.
            st.registered.remove(part);
            // Dropped on the next turn: the item is still sending its notice.
            const auto found = std::find_if(st.items.begin(), st.items.end(),
                                            [raw](const auto& i) { return i.get() == raw; });
            if (found == st.items.end())
                return;
            StageItem* leaving = found->release();
            st.items.erase(found);
            platform::runtime::callNextTurn(Callback([leaving] { delete leaving; }));
        }));
        s.items.push_back(std::move(item));
        s.registered.insert(part);
    }
}

void StageManager::placeItems()
{
    State& s = state();
    const QSizeF extra(s.extraWidth, s.extraHeight);
    // Items skip an unchanged extra size, so after a search only the newly found ones move.
    for (const auto& item : s.items)
        item->place(extra, s.ratios, s.topMargin);
}

void StageManager::onAdded(Event* event)
{
    // A clip joins with the parts it was built with, and the entry class with
    // every anchored part: they were made, and named to the stage manager,
    // before the stage could reach them.
    auto* added = qobject_cast<platform::display::Clip*>(event->target());
    if (added != nullptr) {
        search(added);
        placeItems();
    }
    putStripsOnTop();
}

void StageManager::putStripsOnTop()
{
    State& s = state();
    if (!myStage)
        return;
    for (const Ref<Shape>& strip : {s.topStrip, s.bottomStrip})
        if (strip && myStage->getChildIndex(strip.get()) != myStage->numChildren() - 1)
            myStage->addChild(strip);
}

unsigned StageManager::getColorOfPartOfStage(double x, double y, double w, double h)
{
    if (!myStage)
        return 0;
    const Stage& stage = *myStage;
    platform::graphics::Bitmap pixel(1, 1, false, 0xFF000000 | stage.color());
    // Maps the sampled area onto the single pixel. With x = -100 and w = 400, stage x -100 lands
    // on 0 and stage x 300 on 1.
    const QTransform toPixel(1 / w, 0, 0, 1 / h, -x / w, -y / h);
    const bool drawn = pixel.draw([&stage](QPainter& painter) {
        platform::render::Renderer::renderStage(painter, stage);
    }, toPixel, {}, true);
    if (!drawn) {
        TamriskLogger::log("The stage could not be rendered for its colour");
        return 0;
    }
    unsigned colour = pixel.pixel(0, 0) & 0xFFFFFF;
    // Near-black is lifted: 0x101010 becomes 0x323232. Each channel is below 0x33, so the sum
    // stays under 0x55 and cannot carry into the next one. A successful sample is therefore never
    // 0, the value returned when there is no stage or drawing fails.
    if (channel(int(colour), 16) < 0x33 && channel(int(colour), 8) < 0x33 && channel(int(colour), 0) < 0x33)
        colour += 0x222222;
    return colour;
}

void StageManager::framePulse()
{
    State& s = state();
    if (!myStage)
        return;
    const qint64 now = getTimer();
    const qint64 sinceSize = now - s.lastSizeCheck;
    // A negative gap means the clock has gone back; checking at once avoids waiting for it to
    // catch up.
    if (sinceSize > s.stageInterval || sinceSize < 0) {
        platform::runtime::callNextTurn(Callback([] {
            if (!DevicePrefrence::isApplicationActive())
                return;
            if (state().rotation)
                measure(false);
            measure(state().positionControl);
        }));
        s.lastSizeCheck = now;
    }
    const qint64 sinceColour = now - s.lastColourCheck;
    if (sinceColour > colourInterval || sinceColour < 0) {
        platform::runtime::callNextTurn(Callback([] { updateColors(); }));
        s.lastColourCheck = now;
    }
    if (s.currentColour != s.targetColour && (s.topStrip || onDeviceBridge()))
        easeColor();
}

void StageManager::updateColors()
{
    State& s = state();
    if (!myStage)
        return;
    const double stripHeight = s.topStrip ? s.topStrip->height() : 0;
    const int top = s.fixedTopColour != -1
        ? s.fixedTopColour
        : int(getColorOfPartOfStage(-s.extraWidth / 2, -(s.extraHeight / 2 - defaultTopColorArea) - stripHeight,
                                    s.virtualWidth, defaultTopColorArea));
    // Only a changed sample sets a new target; framePulse() then eases towards it frame by frame.
    // The bottom strip below is repainted at once, without easing.
    if (top != s.lastTopColour) {
        s.targetColour = top;
        s.lastTopColour = top;
    }
    if (!s.bottomStrip)
        return;
    const int bottom = int(getColorOfPartOfStage(-s.extraWidth / 2,
                                                 s.design.height() + s.extraHeight / 2 - 2 * tallBottomArea,
                                                 s.virtualWidth, tallBottomArea));
    if (bottom != s.lastBottomColour)
        paintStrip(*s.bottomStrip, -stripMargin, -2, s.virtualWidth + 2 * stripMargin, tallBottomArea + stripMargin,
                   bottom);
    s.lastBottomColour = bottom;
}

// Each channel moves a tenth of the way, the fraction cut off.
void StageManager::easeColor()
{
    State& s = state();
    const int current = s.currentColour == -1 ? 0xFFFFFF : s.currentColour;
    int eased = 0;
    for (int shift : {16, 8, 0}) {
        const int from = channel(current, shift);
        const int to = channel(s.targetColour, shift);
        // From 255 to 55 the first step gives 235. Because the fraction is cut, a falling channel
        // loses at least 1 each time, while one rising by less than 10 stays put: 100 towards 105
        // gives 100.5, cut to 100.
        const int step = from == to ? from : int(from + (to - from) / 10.0);
        eased |= step << shift;
    }
    s.currentColour = eased;
    // An unchanged result is not applied again, which spares the strip and the device bridge a
    // call on each frame.
    if (eased != s.lastAppliedColour)
        applyColor(eased);
}

void StageManager::applyColor(int color)
{
    State& s = state();
    s.lastAppliedColour = color;
    // The strip is drawn from stripMargin above its own origin, so its height of area +
    // stripMargin + 2 reaches 2 units past the reserved area and leaves no gap to the content.
    if (s.topStrip)
        paintStrip(*s.topStrip, -stripMargin, -stripMargin, s.virtualWidth + 2 * stripMargin, s.topStripHeight, color);
    if (onDeviceBridge())
        AppDeviceBridge::setStatusBarColor(static_cast<unsigned>(color));
}

} // namespace stageManager
