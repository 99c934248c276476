/*
 * Builds a tab button when it first joins a parent, then keeps its picture in step with the
 * selection of its group. Clicks and setup() go out through sendEvent() to the TabMenuManager hub,
 * and onSelected() turns what comes back into a frame of _bg, so the tabs of a group need no
 * pointers to each other. Until build() has run, the tab has no tab name, no picture and no place
 * on the hub.
 */
#include "tabMenu/TabItemBass.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

namespace tabMenu {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::runtime::Runtime;

PLATFORM_REGISTER_CLASS(tabMenu::TabItemBass)

TabItemBass::TabItemBass(const QString& GroupName_p, bool ActiveCurrentTab_p, bool SendOnLoadEvent_p,
                         bool SelectTableInActive_p)
    : _group(GroupName_p), _activeCurrentTab(ActiveCurrentTab_p), _sendOnLoadEvent(SendOnLoadEvent_p),
      _selectTableInActive(SelectTableInActive_p)
{
    addEventListener(Event::ADDED, Callback::bind(this, &TabItemBass::onAdded));
}

// Repeats the work of unload(), since a tab can be destroyed without having left a stage. After an
// unload() the timer id is already 0 and the callback is no longer listed.
TabItemBass::~TabItemBass()
{
    cancelLoadSelection();
    TabMenuManager::stopListening(Callback::bind(this, &TabItemBass::onSelected));
}

void TabItemBass::onAdded(Event* event)
{
    // The notice bubbles up from parts added inside the tab too.
    if (event->target() != this || built_)
        return;
    built_ = true;
    build();
}

void TabItemBass::build()
{
    // An instance named "news_true" gives the name "news" here and the flag "true" below. The name
    // must be cut out first, because findPicture() uses it as the frame label.
    _name = name().section(QLatin1Char('_'), 0, 0);
    findPicture();
    _defaultTabe = name().section(QLatin1Char('_'), 1, 1);
    TabMenuManager::listen(Callback::bind(this, &TabItemBass::onSelected));
    chooseLoadSelection();
    Obj::setButton(this, Callback::bind(this, &TabItemBass::click_fun));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &TabItemBass::unload));
}

void TabItemBass::findPicture()
{
    if (frameOfLabel(_name) == 0) {
        TamriskLogger::log("<<<Frame label " + _name + " not found in scene " + _name + ".>>>");
        return;
    }
    gotoAndStop(_name);
    _bg = Obj::get<Clip>(QStringLiteral("bg"), this);
    if (_bg != nullptr) {
        _bg->stop();
        _title = Obj::findThisClass<TitleText>(_bg);
    }
    setTitle();
}

void TabItemBass::chooseLoadSelection()
{
    // What the group remembers outranks the flag: once "news" is remembered, a tab flagged "true"
    // under another name no longer selects itself.
    const bool remembered = TabMenuManager::getAtiveGroup(_group);
    const bool mine = remembered ? TabMenuManager::getCurrentTabe(_group, _name)
                                 : _defaultTabe.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (mine) {
        // The short wait lets sibling tabs that are built in the meantime start listening before
        // the selection goes out.
        if (Runtime* runtime = Runtime::current())
            loadTimer_ = runtime->clock().schedule(loadSelectionDelayMs, 1, [this, guard = QPointer(this)] {
                if (guard)
                    loadSelection();
            });
    } else if (!_sendOnLoadEvent) {
        // In this mode the load selection stays off the hub, so the tab has to show its unselected
        // frame by itself.
        TabMenuEvent none(TabMenuEvent::SELECT, _group);
        onSelected(&none);
    }
}

void TabItemBass::loadSelection()
{
    loadTimer_ = 0;
    if (_sendOnLoadEvent) {
        sendEvent();
        return;
    }
    TabMenuEvent mine(TabMenuEvent::SELECT, _group, _name);
    onSelected(&mine);
}

void TabItemBass::cancelLoadSelection()
{
    if (loadTimer_ == 0)
        return;
    if (Runtime* runtime = Runtime::current())
        runtime->clock().cancel(loadTimer_);
    loadTimer_ = 0;
}

void TabItemBass::setup()
{
    sendEvent();
}

void TabItemBass::setTitle()
{
    if (_title != nullptr)
        _title->setUp(contents::Contents::lang().t().text(_name));
}

void TabItemBass::unload()
{
    cancelLoadSelection();
    TabMenuManager::stopListening(Callback::bind(this, &TabItemBass::onSelected));
}

void TabItemBass::onSelected(TabMenuEvent* event)
{
    if (event->group() != _group || _bg == nullptr)
        return;
    // Qt compares a null string equal to an empty one, so without the null test an event that
    // selects no tab would select a tab whose name is empty.
    _selected = !event->name().isNull() && event->name() == _name;
    _bg->gotoAndStop(_selected ? selectedFrame : unselectedFrame);
}

void TabItemBass::click_fun()
{
    if (_selected && !_selectTableInActive)
        return;
    sendEvent();
    if (_activeCurrentTab)
        TabMenuManager::setCurrentTabe(_group, _name, true);
}

void TabItemBass::sendEvent()
{
    TabMenuEvent selection(TabMenuEvent::SELECT, _group, _name);
    TabMenuManager::event().dispatchEvent(selection);
}

} // namespace tabMenu
