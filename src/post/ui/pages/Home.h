#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Event.h"

#include <QPointer>

class ScrollVQ;

namespace post::ui::pages {

class PreLoader;
class UserProfileUi;

// The home screen on the home frame of the main animation: the buttons to the
// services, the personal ones behind sign-in, and a background fetch of the
// profile so that the side menu and the order pages have it.
class Home : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE Home();
    ~Home() override;

    PreLoader* preLoader() const;
    // The unshown profile page of the fetch under way; none between fetches.
    UserProfileUi* profileFetch() const;

private:
    void submitOrder();
    void myList();
    void openPersonal(const QString& pageId);
    void changePage(const QString& pageId);
    void listen();
    void fetchProfile();
    void profileAnswered();
    void dropFetch();
    void wrapInScroller();
    void pageShown();

    QPointer<platform::display::Clip> submitOrder_mc;
    QPointer<platform::display::Clip> myList_mc;
    QPointer<platform::display::Clip> addressEdit_mc;
    QPointer<platform::display::Clip> asignTurn_mc;
    QPointer<PreLoader> preLoader_;
    platform::display::Ref<UserProfileUi> fetcher;
    // The hub and the session listened to.
    QPointer<platform::events::EventDispatcher> hub;
    QPointer<platform::events::EventDispatcher> session;
    QPointer<ScrollVQ> scroller;
    // Where the page changes are heard: the stage the home part stands on.
    QPointer<platform::display::DisplayObject> pages;
};

} // namespace post::ui::pages
