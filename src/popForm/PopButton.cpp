#include "popForm/PopButton.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "TextPutter.h"
#include "appManager/displayContentElemets/LightImage.h"
#include "contents/LinkData.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <vector>

namespace popForm {

using appManager::displayContentElemets::LightImage;
using platform::display::TextField;
using platform::events::Callback;
using platform::events::Event;
using platform::events::KeyboardEvent;
using platform::events::MouseEvent;

PLATFORM_REGISTER_CLASS(popForm::PopButton)

namespace {

QStringList& backTitles()
{
    static QStringList titles;
    return titles;
}

platform::events::EventDispatcher* application()
{
    auto* runtime = platform::runtime::Runtime::current();
    return runtime != nullptr ? &runtime->application() : nullptr;
}

// The buttons whose title or picture waits to come near the screen. One
// frame listener tests them all: a pick list holds hundreds.
std::vector<QPointer<PopButton>>& waiting()
{
    static std::vector<QPointer<PopButton>> buttons;
    return buttons;
}

platform::events::EventDispatcher& positionWatch()
{
    static platform::events::EventDispatcher watch;
    return watch;
}

} // namespace

PopButton::PopButton()
{
    build();
    TamriskLogger::log("It should be the default values for the button");
}

PopButton::PopButton(const QString& str, const QVariant& buttonID, unsigned type,
                     std::shared_ptr<PopButtonData> completeButtonObject)
{
    build();
    setUp(str, buttonID, type, std::move(completeButtonObject));
}

PopButton::~PopButton()
{
    stopWaiting();
    if (auto* app = application())
        app->removeEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &PopButton::keyDown));
}

void PopButton::build()
{
    stop();
    setHandCursor(true);
    setTouchChildren(false);
    back = Obj::get<Clip>(QStringLiteral("back_mc"), this);
    // The backing holds the looks on frames of its own and follows the button's.
    for (int frame = 1; frame <= totalFrames(); ++frame)
        setFrameScript(frame, [this] { showLook(); });
    sound = Obj::get<Clip>(QStringLiteral("sound_mc"), this);
    if (sound)
        sound->stop();
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &PopButton::onStage));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &PopButton::unLoad));
    if (stage() != nullptr)
        onStage(nullptr);
}

PopButton& PopButton::setUp(const QString& str, const QVariant& buttonID, unsigned type,
                            std::shared_ptr<PopButtonData> completeButtonObject,
                            const std::optional<QString>& buttonImage)
{
    QString newTitle = str;
    QVariant newID = buttonID;
    unsigned frame = type;
    if (completeButtonObject) {
        frame = completeButtonObject->buttonFrame;
        newID = completeButtonObject->id;
        newTitle = completeButtonObject->title;
        buttonData = completeButtonObject->dynamicData;
        setTouchEnabled(completeButtonObject->selectable);
    }
    buttonImageURL = buttonImage;
    setVisible(frame != 0);
    gotoAndStop(static_cast<int>(frame));

    renderDue = false;
    if (buttonImageURL) {
        TamriskLogger::log(QStringLiteral("♠ the button image is not null : ") + *buttonImageURL);
        imageElement = Obj::findThisClass<LightImage>(this, true);
        renderDue = true;
    }
    auto* textClip = Obj::get<Clip>(QStringLiteral("txt_txt"), this);
    txt = textClip != nullptr ? Obj::get<TextField>(QStringLiteral("txt_txt"), textClip) : nullptr;
    // Listeners that adapt newly added fields (the language's font) treat it again.
    if (txt)
        txt->dispatchEvent(Event(Event::ADDED, true));
    back = Obj::get<Clip>(QStringLiteral("back_mc"), this);
    showLook();
    ID = newID;
    title = newTitle.isNull() ? QString("") : newTitle;
    if (txt)
        txt->setText(QString(""));
    if (!title.isEmpty()) {
        myTitle = title;
        renderDue = true;
    }
    if (renderDue && stage() != nullptr)
        controllPosition(nullptr);
    if (sound)
        addEventListener(MouseEvent::CLICK, Callback::bind(this, &PopButton::playAsound));
    return *this;
}

void PopButton::showLook()
{
    if (back)
        back->gotoAndStop(currentFrame());
}

void PopButton::select()
{
    dispatchEvent(MouseEvent(MouseEvent::CLICK, localToGlobal(QPointF()), QPointF(), false));
}

PopButton& PopButton::onClick(const Callback& func)
{
    Obj::setButton(this, func);
    return *this;
}

PopButton& PopButton::onClickOpenLink(const contents::LinkData& link)
{
    Obj::setLinkButton(this, link);
    return *this;
}

PopButton& PopButton::setUpByLink(const contents::LinkData& linkData)
{
    setUp(linkData.name);
    return onClickOpenLink(linkData);
}

void PopButton::addBackTitleTrigger(const QString& backTitle)
{
    backTitles().append(backTitle);
}

void PopButton::onStage(Event*)
{
    if (watchingStage)
        return;
    watchingStage = true;
    if (auto* app = application())
        app->addEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &PopButton::keyDown));
    if (renderDue)
        controllPosition(nullptr);
}

void PopButton::unLoad(Event*)
{
    watchingStage = false;
    if (auto* app = application())
        app->removeEventListener(KeyboardEvent::KEY_DOWN, Callback::bind(this, &PopButton::keyDown));
    stopWaiting();
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &PopButton::controllPosition2));
}

void PopButton::controllPosition(Event*)
{
    if (!renderDue || stage() == nullptr) {
        stopWaiting();
        return;
    }
    if (!nearScreen()) {
        waitForScreen();
        return;
    }
    stopWaiting();
    renderDue = false;
    render();
}

bool PopButton::nearScreen() const
{
    return localToGlobal(QPointF()).y() < renderBelowStageY;
}

void PopButton::waitForScreen()
{
    if (isWaiting)
        return;
    isWaiting = true;
    if (waiting().empty())
        positionWatch().addEventListener(Event::ENTER_FRAME, sweep());
    waiting().push_back(this);
}

void PopButton::stopWaiting()
{
    if (!isWaiting)
        return;
    isWaiting = false;
    // A sweep under way drops the button itself.
    if (sweeping)
        return;
    auto& buttons = waiting();
    buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
    if (buttons.empty())
        positionWatch().removeEventListener(Event::ENTER_FRAME, sweep());
}

// One pass over the waiting buttons: those near the screen render and leave
// the list, in one rebuild of it rather than one removal each.
// One callback, so that taking it off finds what was put on.
const Callback& PopButton::sweep()
{
    static const Callback test(&PopButton::testWaitingButtons);
    return test;
}

void PopButton::testWaitingButtons()
{
    sweeping = true;
    const std::size_t before = waiting().size();
    std::vector<QPointer<PopButton>> still;
    for (std::size_t i = 0; i < before; ++i) {
        const QPointer<PopButton> button = waiting()[i];
        if (!button || !button->isWaiting)
            continue;
        if (button->renderDue && button->stage() != nullptr && !button->nearScreen()) {
            still.push_back(button);
            continue;
        }
        button->stopWaiting();
        button->controllPosition(nullptr);
    }
    // Buttons that began to wait during the pass stand after the first `before`.
    auto& list = waiting();
    for (std::size_t i = before; i < list.size(); ++i)
        if (list[i] && list[i]->isWaiting)
            still.push_back(list[i]);
    list = std::move(still);
    sweeping = false;
    if (list.empty())
        positionWatch().removeEventListener(Event::ENTER_FRAME, sweep());
}

void PopButton::render()
{
    if (imageElement && buttonImageURL)
        imageElement->setUp(*buttonImageURL, true);
    if (txt == nullptr || myTitle.isEmpty())
        return;
    // Shaped once and shown as a snapshot: a long list would fill the cache.
    if (txt->engine().multiline())
        TextPutter::onTextArea(*txt, myTitle, true, true, false);
    else
        TextPutter::OnButton(*txt, myTitle, true, true, false);
}

void PopButton::playAsound(Event*)
{
    if (sound)
        sound->gotoAndPlay(1);
}

void PopButton::keyDown(Event* event)
{
    auto* key = static_cast<KeyboardEvent*>(event);
    const bool backKey = key->keyCode() == platform::events::Keyboard::BACK ||
                         (debugSpaceIsBack && key->keyCode() == platform::events::Keyboard::SPACE);
    if (!backKey || !backTitles().contains(title) || !shownWithAncestors())
        return;
    const QPointF at = localToGlobal(QPointF());
    dispatchEvent(MouseEvent(MouseEvent::CLICK, at, QPointF(), false));
    dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, at, QPointF(), true));
    dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, at, QPointF(), false));
    key->preventDefault();
}

bool PopButton::shownWithAncestors() const
{
    for (const DisplayObject* node = this; node != nullptr; node = node->parent())
        if (!node->visible())
            return false;
    return true;
}

} // namespace popForm
