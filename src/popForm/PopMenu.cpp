/*
 * Runs modal dialogs: it shows a title and content, plays the clip's frames forwards to open and
 * backwards to close, and passes on the answer. The static calls reach the dialogs through a list
 * of living instances, and popUp uses the one built last. The flag show is the wanted state; close
 * only clears it, and the frame listener then does the visible closing and sends POP_CLOSED.
 * Buttons, the cancel button, the back key and a tap on the area behind end in press, which closes
 * first and reports afterwards. The lists of back and cancel names are shared by all dialogs.
 */
#include "popForm/PopMenu.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "TextPutter.h"
#include "contents/Contents.h"
#include "platform/events/Keyboard.h"
#include "platform/graphics/Filters.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/render/Snapshot.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/screens/Parts.h"
#include "platform/system/Random.h"
#include "popForm/PopMenuContenDisplay.h"
#include "sliderMenu/SliderManager.h"
#include "stageManager/StageManager.h"
#include "stageManager/StageManagerEvent.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace popForm {

PLATFORM_REGISTER_CLASS(popForm::PopMenu)

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::TextField;
using platform::events::Callback;
using platform::events::Event;
using platform::events::KeyboardEvent;
using platform::runtime::Runtime;

namespace {

// Every instance built and still alive, in the order built.
std::vector<QPointer<PopMenu>>& instances()
{
    static std::vector<QPointer<PopMenu>> built;
    return built;
}

void forgetDeadInstances()
{
    // The list holds guarded pointers, which turn null when their dialog is deleted; the erase
    // keeps the others in the order built.
    auto& built = instances();
    built.erase(std::remove_if(built.begin(), built.end(), [](const QPointer<PopMenu>& p) { return p.isNull(); }),
                built.end());
}

// No value means that back is switched off or not yet set, which differs from an empty list of
// names.
std::optional<PopMenu::Names>& backNamesStore()
{
    static std::optional<PopMenu::Names> names;
    return names;
}

PopMenu::Names& cancelNamesStore()
{
    static PopMenu::Names names;
    return names;
}

bool holds(const PopMenu::Names& names, const QString& text)
{
    // An unset name matches nothing, not even an empty text.
    return std::any_of(names.begin(), names.end(), [&](const std::optional<QString>& n) { return n && *n == text; });
}

// Both the part and its children are switched off, since a child could otherwise still take the
// tap.
void tapsOff(DisplayObject& part)
{
    if (auto* interactive = qobject_cast<platform::display::InteractiveObject*>(&part))
        interactive->setTouchEnabled(false);
    if (auto* container = qobject_cast<Container*>(&part))
        container->setTouchChildren(false);
}

QString randomNumber()
{
    return QString::number(platform::system::Random::unit());
}

} // namespace

PopMenu::PopMenu()
{
    forgetDeadInstances();
    // From here on this dialog is the last built, the one that popUp and frontDispatcher use.
    instances().push_back(this);

    findCancelButton();
    addEventListener(Event::ENTER_FRAME, [this] { animate(); });
    // Frame 1 is the closed state. animate and stepClosing count on it, and close treats it as a
    // case of its own.
    gotoAndStop(1);
    setVisible(false);
    findTitle();
    findContent();
    findBackdrop();
    findTapArea();
    Runtime::current()->application().addEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &PopMenu::keyDown),
                                                       false, backKeyPriority);
    // The height as drawn in the layout is kept as the least height for fitPanel. It has to be
    // read after findBackdrop and before a content resizes the panel.
    if (panel_)
        panelLeast_ = panel_->height();
    if (icon_)
        icon_->stop();
    // Waiting a turn lets the program set its own names first, and these then win over the
    // defaults. The guard covers a dialog deleted before that turn comes.
    platform::runtime::callNextTurn([guard = QPointer<PopMenu>(this)] {
        if (guard)
            guard->defaultNames();
    });
}

PopMenu::~PopMenu()
{
    // The timer's lambda holds a bare this, so it must not outlive the dialog.
    stopOwnTimer();
    // At shutdown the runtime may be gone before the dialog is.
    if (Runtime* runtime = Runtime::current())
        runtime->application().removeEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &PopMenu::keyDown));
    auto& built = instances();
    built.erase(std::remove(built.begin(), built.end(), this), built.end());
}

void PopMenu::findCancelButton()
{
    cancel_ = Obj::getAllChilds(cancelButtonName, this, true).front();
    if (cancel_) {
        Obj::setButton(cancel_, [this] { pressCancel(); });
        TamriskLogger::log("cancelButton is defined");
    } else {
        TamriskLogger::log("No global cancel button here");
    }
}

void PopMenu::findTitle()
{
    auto& holder = platform::screens::part<Clip>(*this, QStringLiteral("title_container"));
    tapsOff(holder);
    tapsOff(platform::screens::part<DisplayObject>(*this, QStringLiteral("title_cont")));
    titleField_ = &platform::screens::part<TextField>(holder, QStringLiteral("title_txt"));
    // The field in a wrapper at its place, so that the tall-content rule
    // moves the title without touching the editor's part.
    Container* fieldParent = titleField_->parent();
    // The index is read before the move, so that the wrapper takes the field's place in the
    // drawing order.
    const int index = fieldParent->getChildIndex(titleField_);
    const auto wrapper = platform::display::make<Clip>();
    wrapper->setName(QStringLiteral("titleWrapper"));
    wrapper->setX(titleField_->x());
    wrapper->setY(titleField_->y());
    tapsOff(*wrapper);
    fieldParent->addChildAt(wrapper, index);
    // The wrapper now carries the position, so the field goes to 0, 0 and stays where it was on
    // screen.
    titleField_->setX(0);
    titleField_->setY(0);
    wrapper->addChild(titleField_->ref());
    titleContainerMC = wrapper.get();
    icon_ = Obj::get<Clip>(QStringLiteral("icon_mc"), this);
}

void PopMenu::findContent()
{
    myContent = Obj::findThisClass<PopMenuContenDisplay>(this, true);
    // The rest of the class uses myContent without a test, so a layout without one is refused
    // here.
    if (!myContent)
        throw QString("The dialog \"%1\" has no content display").arg(symbolName());
    // An answer button inside the content reports here and takes the same way out as cancel and
    // back.
    myContent->addEventListener(PopMenuEvent::POP_BUTTON_SELECTED,
                                [this](PopMenuEvent* answer) { press(*answer); });
}

void PopMenu::findBackdrop()
{
    backdropHolder_ = Obj::get<Container>(QStringLiteral("backGround_mc"), this);
    if (!backdropHolder_)
        return;
    // Without the blur no bitmap is made, and updateBackdrop then returns at once.
    if (activateBlurForBackground) {
        backdrop_ = platform::display::make<platform::display::Bitmap>();
        backdrop_->setName(QStringLiteral("blurredStage"));
        // Index 0 puts the picture behind whatever else the holder contains.
        backdropHolder_->addChildAt(backdrop_, 0);
    }
    addEventListener(Event::ENTER_FRAME, [this] { updateBackdrop(); }, false, backdropPriority);
    stageManager::StageManager::eventDispatcher().addEventListener(
        stageManager::StageManagerEvent::STAGE_RESIZED, Callback::bind(this, &PopMenu::updateBackdrop));
    updateBackdrop();
    // The panel bears the same name as its holder, so it is looked up inside the holder.
    panel_ = Obj::get(QStringLiteral("backGround_mc"), backdropHolder_);
}

void PopMenu::findTapArea()
{
    DisplayObject* tapArea = Obj::getAllChilds(QStringLiteral("main_back_mc"), this, true).front();
    if (tapArea)
        Obj::setButton(tapArea, [this] { backClicked(); });
    else
        TamriskLogger::log("main_back_mc is not definds");
}

void PopMenu::defaultNames()
{
    const std::optional<QString> back = contents::Contents::lang().t().value(QStringLiteral("back"));
    // The defaults apply only while neither list was set and the language has a text for back.
    // Once one dialog has set them, those built later leave them alone.
    if (backNamesStore() || !cancelNamesStore().empty() || !back)
        return;
    backEnable(*back);
    staticCanselEnabled({back});
}

// The static front.

void PopMenu::backEnable(const QString& backString)
{
    // The new name replaces the whole list; it is not added to it.
    backNamesStore() = Names{backString};
}

void PopMenu::backEnable(const Names& backStrings)
{
    backNamesStore() = backStrings;
}

void PopMenu::backDisable()
{
    backNamesStore().reset();
}

void PopMenu::staticCanselEnabled(const Names& CancelNames)
{
    cancelNamesStore() = CancelNames;
}

const std::optional<PopMenu::Names>& PopMenu::backNames()
{
    return backNamesStore();
}

const PopMenu::Names& PopMenu::cancelNames()
{
    return cancelNamesStore();
}

void PopMenu::popUp(const QString& title, std::optional<PopMenuTypes> type, std::shared_ptr<PopMenuContent> content,
                    int closeOnTime)
{
    TamriskLogger::log("POP MENU OPENED " + randomNumber());
    // With no living dialog the call ends here without effect, and the content is dropped.
    if (PopMenu* front = lastBuilt())
        front->popUp2(title, type, std::move(content), closeOnTime);
}

// Stops the timers of all living dialogs. The dialogs stay open and then wait for an answer.
void PopMenu::stopTimer()
{
    forgetDeadInstances();
    for (const QPointer<PopMenu>& dialog : instances())
        if (dialog)
            dialog->stopOwnTimer();
}

PopMenuDispatcher* PopMenu::frontDispatcher()
{
    PopMenu* front = lastBuilt();
    return front != nullptr ? &front->popDispatcher : nullptr;
}

bool PopMenu::isAvailable()
{
    forgetDeadInstances();
    return !instances().empty();
}

bool PopMenu::isOpen()
{
    const auto& built = instances();
    // Each pointer is tested here, as the list is not cleared of dead entries first.
    return std::any_of(built.begin(), built.end(), [](const QPointer<PopMenu>& p) { return p && p->show; });
}

void PopMenu::closeAll()
{
    forgetDeadInstances();
    // A copy: a close may build or drop dialogs.
    const std::vector<QPointer<PopMenu>> built = instances();
    // The copied pointers are guarded too: a dialog deleted by an earlier close turns null and is
    // skipped.
    for (const QPointer<PopMenu>& dialog : built)
        if (dialog && dialog->show)
            dialog->close();
}

PopMenu* PopMenu::lastBuilt()
{
    forgetDeadInstances();
    return instances().empty() ? nullptr : instances().back().data();
}

// Showing and closing.

double PopMenu::getContentWidth() const
{
    return myContent->contentWidth();
}

double PopMenu::getContentHeight() const
{
    return myContent->contentHeight();
}

// Shows a content in this dialog, also while another is still shown or closing. In that case the
// frames run forwards again from where they stand, and the earlier content gets no close call.
void PopMenu::popUp2(const QString& title, std::optional<PopMenuTypes> type, std::shared_ptr<PopMenuContent> content,
                     int closeOnTime, const Callback& onButtonSelects, const Callback& onClosedByTimer,
                     const Callback& onClose)
{
    if (!content)
        throw QString("A dialog is shown with a content");
    sliderMenu::SliderManager::hide();
    // The callbacks of a dialog this one replaces are dropped uncalled.
    content_ = content;
    onButton_ = onButtonSelects;
    onTimer_ = onClosedByTimer;
    onClose_ = onClose;
    // The timer of the dialog before must go first, or it would close the new one early.
    stopOwnTimer();
    // Zero or less means that the dialog stays until it is answered or closed by a call.
    if (closeOnTime > 0)
        startTimer(closeOnTime);
    const PopMenuTypes kind = type.value_or(PopMenuTypes::DEFAULT());
    show = true;
    setVisible(true);
    showTitle(title);
    if (icon_)
        icon_->gotoAndStop(int(kind.frame));
    myContent->setUp(content, false);
    // The panel is fitted after the content is set up, because it takes its height from the
    // finished layout.
    fitPanel();
    findCancelAnswer();
}

void PopMenu::showTitle(const QString& title)
{
    TextPutter::OnButton(*titleField_, title, true, true, false, false);
    if (titleField_->height() > panelMaxHeight)
        titleField_->setHeight(panelMaxHeight);
}

void PopMenu::fitPanel()
{
    // The upper limit is applied first and the least height last, so the least wins if they
    // conflict. Say the limits are 300 and 900: a sum of 1000 gives 900, one of 100 gives 300.
    if (panel_)
        panel_->setHeight(std::max(std::min(myContent->laidOutHeight() + panelMargin, panelMaxHeight), panelLeast_));
}

// Prepares the separate cancel button for this content. It shows only if a button's title is among
// the cancel names, and it then gives that button's id and data as the answer. Of several matches
// the last one counts.
void PopMenu::findCancelAnswer()
{
    if (!cancel_)
        return;
    cancel_->setVisible(false);
    // An answer left from the content before must not be given for this one.
    cancelAnswer_.reset();
    for (const PopButtonEntry& entry : content_->buttonList) {
        const QString name = entry.title();
        if (!holds(cancelNamesStore(), name))
            continue;
        cancel_->setVisible(true);
        const QVariant data = entry.data() != nullptr ? entry.data()->dynamicData : QVariant();
        cancelAnswer_.emplace(PopMenuEvent::POP_BUTTON_SELECTED, entry.nameId(), std::nullopt, name, false, data);
    }
}

void PopMenu::close()
{
    // From now on isOpen says no, though the picture still runs back over the next ticks.
    show = false;
    stopOwnTimer();
    // Still closed: the next tick hides it and tells so all the same.
    if (currentFrame() == 1)
        gotoAndStop(2);
    // The callback is copied because it may call popUp2, which overwrites the member while the
    // call is still running.
    if (onClose_) {
        const Callback onClose = onClose_;
        onClose();
    }
}

void PopMenu::animate()
{
    if (!show) {
        // While the dialog is closed this runs on each tick; once it is hidden on frame 1 there is
        // nothing left to do.
        stepClosing();
        return;
    }
    // The event goes out one frame before the end. Of 10 frames it is sent on frame 9, and the
    // step to 10 below keeps it from being sent again.
    if (currentFrame() == totalFrames() - 1)
        popDispatcher.dispatchEvent(PopMenuEvent(PopMenuEvent::POP_SHOWS));
    // A new popUp2 from a POP_SHOWS listener leaves the dialog where it is.
    if (show && currentFrame() < totalFrames())
        gotoAndStop(currentFrame() + 1);
}

void PopMenu::stepClosing()
{
    // A closed dialog never stands in the way, whatever its layout made it.
    if (currentFrame() == 1 && visible()) {
        // Only hidden, with no POP_CLOSED: that event belongs to the passage through frame 2.
        setVisible(false);
        return;
    }
    // Closing takes up to closingSteps frames in a tick, so it can run faster than opening. The
    // loop ends early if a listener shows a dialog again.
    for (int step = 0; step < closingSteps && !show; ++step) {
        // Frame 2 is the one place where the end of a closing is told. The step to frame 1 below
        // makes it happen once.
        if (currentFrame() == 2) {
            setVisible(false);
            popDispatcher.dispatchEvent(PopMenuEvent(PopMenuEvent::POP_CLOSED));
            if (show)
                return; // a listener opened the next dialog
            // The content is emptied only after the listeners ran, and only if none of them has
            // filled the dialog anew.
            myContent->setUp(nullptr);
        }
        if (currentFrame() > 1)
            gotoAndStop(currentFrame() - 1);
    }
}

// Answers.

void PopMenu::press(const PopMenuEvent& answer)
{
    // The answer may be the cancel answer, which a callback's popUp2 replaces.
    const PopMenuEvent copy = answer.copy();
    // The order is fixed: the dialog closes and calls its close callback, then comes the button
    // callback, then the dispatcher's listeners.
    close();
    if (onButton_) {
        // The callback is moved out and the member cleared before the call. It can thus run only
        // once, and a popUp2 inside it can set a new one that stays.
        const Callback onButton = std::move(onButton_);
        onButton_ = {};
        PopMenuEvent forCallback = copy.copy();
        onButton(&forCallback);
    }
    // The dispatcher gets its own copy, apart from the event that the callback was handed.
    PopMenuEvent forDispatcher = copy.copy();
    popDispatcher.dispatchEvent(forDispatcher);
}

void PopMenu::pressCancel()
{
    // There is an answer only if findCancelAnswer found a matching button; otherwise the press
    // does nothing.
    if (cancelAnswer_)
        press(*cancelAnswer_);
}

// Looks for a button that stands for back and presses the first match. The result tells whether
// one was found; with none, the dialog stays open.
bool PopMenu::backClicked(Event*)
{
    if (!show) {
        TamriskLogger::log("Pop menu is lock");
        return false;
    }
    TamriskLogger::log("Back ground clicked");
    const std::optional<Names>& names = backNamesStore();
    if (!names)
        TamriskLogger::log("back button dose not work");
    if (names && content_) {
        for (const PopButtonEntry& entry : content_->buttonList) {
            const QString name = entry.title();
            const QVariant id = entry.nameId();
            // The id is matched by its text as well as the title, so a button can count as back
            // under another caption. A null id is left out, as its empty text could match an empty
            // name.
            const bool byId = id.isValid() && !id.isNull() && holds(*names, id.toString());
            if (!holds(*names, name) && !byId)
                continue;
            TamriskLogger::log("back button selected");
            press(PopMenuEvent(PopMenuEvent::POP_BUTTON_SELECTED, id, std::nullopt, name));
            return true;
        }
    }
    TamriskLogger::log("no back button avaliable");
    return false;
}

void PopMenu::keyDown(KeyboardEvent* event)
{
    namespace Keyboard = platform::events::Keyboard;
    // Page Up is treated just like the back key; other keys pass untouched.
    if (event->keyCode() != Keyboard::BACK && event->keyCode() != Keyboard::PAGE_UP)
        return;
    // While shown, the dialog has the key, also when no button answers it.
    if (show) {
        event->preventDefault();
        event->stopImmediatePropagation();
    }
    // On a closed dialog this only logs and returns false, and the key goes on to the other
    // listeners.
    backClicked(event);
}

// The close timer.

void PopMenu::startTimer(int ms)
{
    closeTimer_ = platform::runtime::setTimeout([this] { timerCompleted(); }, ms);
}

void PopMenu::stopOwnTimer()
{
    // Zero stands for no timer running, so repeated calls do no harm.
    if (closeTimer_ == 0)
        return;
    platform::runtime::clearTimeout(closeTimer_);
    closeTimer_ = 0;
}

void PopMenu::timerCompleted()
{
    // The timer has fired, so its id is cleared before close() would try to cancel it.
    closeTimer_ = 0;
    close();
    if (onTimer_) {
        // The close callback has already run inside close(). This one is copied for the same
        // reason as there: it may open the next dialog and replace the member.
        const Callback onTimer = onTimer_;
        onTimer();
    }
}

// The backdrop: the page under the dialog, shrunk, blurred and stretched back.

void PopMenu::updateBackdrop()
{
    // Runs on each frame and on a resize, but does nothing while the dialog is hidden.
    if (!visible() || !backdrop_ || !backdropHolder_)
        return;
    QRectF area = stageManager::StageManager::stageVisibleArea();
    QRectF delta = stageManager::StageManager::stageDelta();
    // Before the stage manager has measured the screen, the stage is what shows.
    if (!stageManager::StageManager::isSatUp() && stage() != nullptr) {
        area = QRectF(0, 0, stage()->stageWidth(), stage()->stageHeight());
        delta = QRectF();
    }
    // The corner of the visible area is turned into the holder's own coordinates, so the picture
    // stays fixed to the screen while the dialog moves.
    const QPointF corner = backdropHolder_->globalToLocal(area.topLeft());
    // Drawing the stage is costly, so the picture is renewed only every backdropRefreshTicks ticks
    // or when the corner has moved. Its place and scale are set on each call.
    if (backdropTicks_ % backdropRefreshTicks == 0 || corner != lastCorner_)
        drawBackdrop(area, delta);
    lastCorner_ = corner;
    ++backdropTicks_;
    backdrop_->setX(corner.x());
    backdrop_->setY(corner.y());
    // This undoes both the holder's scale and the shrinking. With a holder scale of 2 and a
    // backdropScale of 0.25, 1 / 2 / 0.25 = 2, times the holder's 2 gives the 4 that restores full
    // size. The width gets one percent more.
    backdrop_->setScaleX(1.01 / Obj::getScale(backdropHolder_, true) / backdropScale);
    backdrop_->setScaleY(1 / Obj::getScale(backdropHolder_, false) / backdropScale);
}

void PopMenu::drawBackdrop(const QRectF& area, const QRectF& delta)
{
    platform::display::Stage* stage = this->stage();
    if (stage == nullptr)
        return;
    // Rounded up, so that the stretched picture reaches the area's edges.
    const int w = std::max(1, int(std::ceil(area.width() * backdropScale)));
    // At least one pixel is kept, so that an area not yet measured still gives a valid bitmap.
    const int h = std::max(1, int(std::ceil(area.height() * backdropScale)));
    // The ground is the stage's own colour, made opaque, which also fills the places where nothing
    // is drawn.
    platform::graphics::Bitmap pixels(w, h, false, 0xFF000000u | stage->color());
    // Straight at the small scale: drawing full size and shrinking would
    // cost a whole frame.
    const QTransform matrix(backdropScale, 0, 0, backdropScale, delta.width() / 2 * backdropScale,
                            delta.height() / 2 * backdropScale);
    // The dialog is hidden while the stage is drawn, or it would appear in its own backdrop.
    // Setting it visible afterwards is right because updateBackdrop comes here only for a visible
    // dialog.
    setVisible(false);
    platform::render::drawStage(pixels, *stage, matrix, true); // a failure keeps the blank picture
    setVisible(true);
    // The blur works on the small picture, where it costs less, and the stretching widens it.
    pixels.applyFilter(platform::graphics::BlurFilter{5, 5, 2});
    pixels.draw([&](QPainter& painter) {
        // A black layer darkens the page; backdropShade is its opacity from 0 to 1, so 0.5 gives
        // an alpha of 127.
        painter.fillRect(QRectF(0, 0, w, h), QColor(0, 0, 0, int(backdropShade * 255)));
    });
    backdrop_->setImage(pixels.image());
}

} // namespace popForm
