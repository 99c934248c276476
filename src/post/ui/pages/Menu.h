#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

#include <QPointer>

namespace post::ui::pages {

// The header's drop-down: home, profile and sign-out. Its frame shows whether
// it is open; a press anywhere else on the stage closes it.
class Menu : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE Menu();
    ~Menu() override;

    bool isOpen() const { return open; }

private:
    void toggle();
    void setOpen(bool open_);
    void goTo(const QString& pageId);
    void askToSignOut();
    void pressed(platform::events::Event* event);
    void onStage();
    void offStage();

    QPointer<platform::display::Clip> btn_mc;
    QPointer<platform::display::Clip> home_mc;
    QPointer<platform::display::Clip> userprofileUi_mc;
    QPointer<platform::display::Clip> exit_mc;
    QPointer<platform::display::Stage> listenedStage;
    bool open = false;
};

} // namespace post::ui::pages
