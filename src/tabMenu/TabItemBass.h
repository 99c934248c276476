#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Event.h"
#include "platform/runtime/Clock.h"

#include <QPointer>
#include <QString>

namespace appManager::displayContentElemets {
class TitleText;
}

namespace tabMenu {

class TabMenuEvent;

// The base of every tab button, drawn in the editor and configured by its
// instance name, "name_flag": the name is the tab's frame label, the key of
// its title and what its selection carries; the flag "true" marks the
// group's default tab. Its "bg" child shows the selected state: frame 1
// unselected, frame 2 selected.
//
// The instance name is given after construction, so the tab sets itself up
// when it is first added to a parent.
class TabItemBass : public platform::display::Clip
{
    Q_OBJECT
public:
    // The delay of the selection a tab makes when it is built.
    static constexpr qint64 loadSelectionDelayMs = 5;
    static constexpr int unselectedFrame = 1;
    static constexpr int selectedFrame = 2;

    Q_INVOKABLE explicit TabItemBass(const QString& GroupName_p = QString(), bool ActiveCurrentTab_p = false,
                         bool SendOnLoadEvent_p = true, bool SelectTableInActive_p = false);
    ~TabItemBass() override;

    // Selects this tab from code: sends its selection on the hub.
    virtual void setup();

    const QString& group() const { return _group; }
    const QString& tabName() const { return _name; }
    bool isSelected() const { return _selected; }

protected:
    virtual void setTitle();
    virtual void unload();
    virtual void onSelected(TabMenuEvent* event);
    virtual void click_fun();
    virtual void sendEvent();

    QString _group;
    QString _name;
    QString _defaultTabe;
    QPointer<platform::display::Clip> _bg;
    QPointer<appManager::displayContentElemets::TitleText> _title;
    bool _selected = false;
    bool _activeCurrentTab = false;
    bool _sendOnLoadEvent = true;
    bool _selectTableInActive = false;

private:
    void onAdded(platform::events::Event* event);
    void build();
    void findPicture();
    void chooseLoadSelection();
    void loadSelection();
    void cancelLoadSelection();

    bool built_ = false;
    platform::runtime::Clock::TimerId loadTimer_ = 0;
};

} // namespace tabMenu
