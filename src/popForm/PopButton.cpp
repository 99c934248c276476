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
#include <functional>
#include <map>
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

// The buttons whose title or picture waits to come near the screen. One
// frame listener tests them all: a pick list holds hundreds.
std::vector<QPointer<PopButton>>& waiting()
{
    static std::vector<QPointer<PopButton>> buttons;
    return buttons;
}

// The emptied places of the waiting list.
std::size_t& waitingHoles()
{
    static std::size_t holes = 0;
    return holes;
}

platform::events::EventDispatcher& positionWatch()
{
    static platform::events::EventDispatcher watch;
    return watch;
}

// The buttons on the stage, in the order they came, under one key listener
// of the application: with a listener each, every button of a long pick list
// that comes or goes would walk the listeners of all the others.
struct KeyWatch {
    std::map<quint64, QPointer<PopButton>> buttons;
    quint64 lastSlot = 0;
    // Where the listener is; the application of a later runtime gets it anew.
    QPointer<platform::runtime::Application> app;
};

KeyWatch& keyWatch()
{
    static KeyWatch watch;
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
    unwatchKeys();
}

void PopButton::build()
{
    stop();
    setHandCursor(true);
    setTouchChildren(false);
    back = Obj::get<Clip>(QStringLiteral("back_mc"), this);
    // The backing holds the looks on frames of its own and follows the button's.
    const Callback follow([this] { showLook(); });
    for (int frame = 1; frame <= totalFrames(); ++frame)
        setFrameScript(frame, follow);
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
    watchKeys();
    if (renderDue)
        controllPosition(nullptr);
}

void PopButton::unLoad(Event*)
{
    watchingStage = false;
    unwatchKeys();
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
    waitIndex = waiting().size();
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
    // Its place is left empty: a pick list that goes leaves one by one, and
    // closing the gap each time would move all the rest.
    auto& buttons = waiting();
    buttons[waitIndex] = nullptr;
    if (++waitingHoles() * 2 > buttons.size())
        keepWaiting([](PopButton&, std::size_t) { return true; });
}

// Keeps the waiting buttons that pass the test, in order, with no gaps.
void PopButton::keepWaiting(const std::function<bool(PopButton&, std::size_t)>& stillWaits)
{
    std::vector<QPointer<PopButton>> still;
    // By index over the list as it is: a test may make more buttons wait.
    for (std::size_t i = 0; i < waiting().size(); ++i) {
        const QPointer<PopButton> button = waiting()[i];
        if (button && button->isWaiting && stillWaits(*button, i))
            still.push_back(button);
    }
    for (std::size_t i = 0; i < still.size(); ++i)
        still[i]->waitIndex = i;
    waiting() = std::move(still);
    waitingHoles() = 0;
    if (waiting().empty())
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
    // Buttons that begin to wait during the pass stand after the first ones and wait on.
    const std::size_t before = waiting().size();
    keepWaiting([before](PopButton& button, std::size_t i) {
        if (i >= before)
            return true;
        if (button.renderDue && button.stage() != nullptr && !button.nearScreen())
            return true;
        button.isWaiting = false;
        button.controllPosition(nullptr);
        return false;
    });
    sweeping = false;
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

const Callback& PopButton::keysOfAll()
{
    static const Callback keys(&PopButton::keyDownOfAll);
    return keys;
}

void PopButton::watchKeys()
{
    KeyWatch& watch = keyWatch();
    auto* runtime = platform::runtime::Runtime::current();
    if (keySlot != 0 || runtime == nullptr)
        return;
    platform::runtime::Application* app = &runtime->application();
    if (watch.app != app) {
        if (watch.app)
            watch.app->removeEventListener(KeyboardEvent::KEY_DOWN, keysOfAll());
        app->addEventListener(KeyboardEvent::KEY_DOWN, keysOfAll());
        watch.app = app;
    }
    keySlot = ++watch.lastSlot;
    watch.buttons.emplace(keySlot, this);
}

void PopButton::unwatchKeys()
{
    if (keySlot == 0)
        return;
    KeyWatch& watch = keyWatch();
    watch.buttons.erase(keySlot);
    keySlot = 0;
    if (watch.buttons.empty() && watch.app) {
        watch.app->removeEventListener(KeyboardEvent::KEY_DOWN, keysOfAll());
        watch.app = nullptr;
    }
}

void PopButton::keyDownOfAll(Event* event)
{
    // A copy: a click may take buttons off the stage.
    std::vector<QPointer<PopButton>> buttons;
    buttons.reserve(keyWatch().buttons.size());
    for (const auto& [slot, button] : keyWatch().buttons)
        buttons.push_back(button);
    for (const QPointer<PopButton>& button : buttons)
        if (button && button->keySlot != 0)
            button->keyDown(event);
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
