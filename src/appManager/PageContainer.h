#pragma once

#include "ScrollVQ.h"
#include "appManager/ContentHolder.h"

#include <QPointer>

namespace appManager {

class AppEvent;
class MenuEvent;

// The page area's holder: it drops the old page, builds the class the page
// record names, wraps a scrollable page in a scroller over the page area,
// hands the page its record and tells it when its menu is ready.
class PageContainer : public ContentHolder
{
    Q_OBJECT
public:
    Q_INVOKABLE PageContainer();
    ~PageContainer() override;

    // Drops the current page; with a change, builds the page of its type.
    void setUp(const AppEvent* event = nullptr);
    platform::display::DisplayObject* currentPage() const { return content(); }
    // The current page's scroller while the page scrolls.
    ScrollVQ* scrollerMC() const { return scroller_; }
    // A quick swipe to the right ending inside the page area goes back, while
    // neither the side menu nor a dialog is open.
    void activateSwapBack();

private:
    void deleteCurrentPage();
    void wrapInScroller(const AppEvent& event);
    void callSetUp(const AppEvent& event);
    void sendMenuToPage();
    void forwardMenu(MenuEvent* event);
    void swipedBack();

    bool listensForMenu_ = false;
    QPointer<ScrollVQ> scroller_;
    unsigned swipeBackId_ = 0;
};

} // namespace appManager
