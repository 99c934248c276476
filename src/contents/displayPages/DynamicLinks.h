#pragma once

#include "appManager/DisplayPageInterface.h"
#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <limits>
#include <optional>
#include <vector>

class ScrollVQ;

namespace platform::display {
class Stage;
}
namespace platform::events {
class Event;
class MouseEvent;
}

namespace contents::displayPages {

class LinkItem;
class LinkItemButtons;

// The list widget. Its layout, drawn in the editor, holds one sample row (a
// LinkItem), and may hold a clip to show when there are no rows ("no_link_mc"
// or a DynamicLinksNoList), a busy indicator (a TamriskPreLoader) and a
// sample of swipe buttons (a LinkItemButtons). setUp with a page's record
// shows its links1 as rows:
//
// - rows are built lazily, as new rows of the sample's class built from the
//   sample's symbol: a thin invisible strip, the sensor, follows the last
//   built row, and rows are built in the frame the sensor lies inside the
//   visible area, all that are needed then;
// - rows that leave a window of one area before and one after the visible
//   area are dropped and released, and a row that comes back is built anew
//   from its link: nothing held only in the dropped row survives;
// - the rows scroll in a kinetic scroller, unless the list has dynamic
//   height: then every row is built at once and an outer scroller moves it;
// - a row asks for a new layout with a bubbling UPDATE_LINKS_POSITION.
//
// Pages that fetch their rows in pages hand the list a callback and an
// indicator with canGetMore: once every link is built the indicator shows
// below the last row and the callback runs once, until addLink brings more
// (or noMoreLinks ends it). The scroll position of each page id is kept for
// the run and given back when the list shows that page id again. A list may
// take a pull-to-reload clip, and a layout holding sample swipe buttons lets
// a row be dragged aside to uncover them.
//
// An area lying mostly above (left of) the list's origin makes the list grow
// upward (leftward).
class DynamicLinks : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using DisplayObject = platform::display::DisplayObject;
    using Event = platform::events::Event;

    // The gaps between rows and between columns; copied into each new list.
    static inline double deltaY = 20;
    static inline double deltaX = 20;
    // How many gaps lie before the first row.
    static inline unsigned menuFirstPosition = 1;
    static inline const QString UPDATE_LINKS_POSITION = QStringLiteral("UPDATE_LINKS_POSITION");
    static inline const QString RELOAD_REQUIRED = QStringLiteral("RELOAD_REQUIRED");

    // Reads the layout; one without a sample row is a layout fault.
    Q_INVOKABLE DynamicLinks();
    ~DynamicLinks() override;

    // Columns running right instead of rows running down.
    bool horizontalMenu = false;
    // Rows side by side in one line (columns in one column of a horizontal list).
    unsigned iconsPerLine = 1;
    // The scroller settles on whole rows.
    bool showStepByStep = false;
    // The scroller's opening nudge is allowed; forced with forseScrollEffect.
    bool acceptAnimation = true;
    bool forseScrollEffect = false;
    double myDeltaY = 0;
    double myDeltaX = 0;
    double linkItemWidth = 0;
    double linkItemButtonsWidth = 0;

    // The record shown, none before the first set-up.
    virtual const contents::PageData* pageData() const;
    virtual void set_dynamicHeigh(bool status = true);
    virtual double linkItemWidths() const;
    virtual double linkItemHeight() const;
    virtual void activateAtoScroll(double scrollSpeed = 0);
    virtual void setFadeScroll(bool value) { fadeTheScroller = value; }
    // Reversal by code, from the next set-up on.
    virtual void setRevertList(bool value);
    virtual void setRevertListX(bool value);
    virtual void setRevertListY(bool value);
    virtual void chageHeight(double newValue);
    void setHeight(double value) override;
    // Hide the display object's getters: the list's size is its area's (or,
    // with dynamic height, its content's).
    virtual double width() const;
    void setWidth(double value) override;
    virtual double height() const;
    // Sets the gaps used for placing, for each argument that is a number.
    virtual void changeDeltaXY(double pageDeltaX = std::numeric_limits<double>::quiet_NaN(),
                               double pageDeltaY = std::numeric_limits<double>::quiet_NaN());
    // New links for the rows built: in place when the count is the same, else
    // a set-up from scratch.
    virtual void update(const contents::PageData& pageData);
    // Shown before the first row and after the last, from the next set-up on;
    // the last one stands in for the sensor.
    virtual void addFirstDisplayElemntForTheList(platform::display::Ref<DisplayObject> firstElement = nullptr);
    virtual void addLastDisplayElemntForTheList(platform::display::Ref<DisplayObject> lastElement = nullptr);
    virtual void setUpOrUpdate(const contents::PageData& pageData);
    void setUp(const contents::PageData& pageData) override;
    virtual void setUpFromScratch(const contents::PageData& pageData);
    virtual double myDeltaY0() const;
    virtual double myDeltaX0() const;
    // Scroller calls; they need the scroller, so they are for after the
    // first set-up of a list without dynamic height.
    virtual void setAbsolutePose(double X = std::numeric_limits<double>::quiet_NaN(),
                                 double Y = std::numeric_limits<double>::quiet_NaN());
    virtual QPointF getAbsolutePose() const;
    virtual QRectF getLinkItemsSize() const;
    virtual void freezeScroll(bool status = true);
    virtual void lockScroll(double X = 0, double Y = 0);
    virtual double getScrollPositionX() const;
    virtual double getScrollPositionY() const;
    virtual void scrollReset();
    virtual int length() const;
    // Builds the dropped row at that index anew; false when it is not dropped.
    virtual bool showThempRemovedLink(int index);
    // Lays every built row out again along the rows' axis.
    virtual void updateLinksPosition(Event* e = nullptr);

    // What the end of the list calls once, and the indicator it shows there;
    // without one, the layout's busy indicator while the list still holds it.
    virtual void canGetMore(platform::events::Callback youCanRequestForMore,
                            platform::display::Ref<DisplayObject> preLoaderObject = nullptr);
    // Appends links; the end is looked for again.
    virtual void addLink(const QList<contents::LinkData>& listOfLinks);
    // The end shows and calls nothing from now on.
    virtual void noMoreLinks();
    // Put links before the others; the rows built show them in place.
    virtual void addLinkToFirs(const contents::LinkData& link);
    virtual void addLinksToFirs(const QList<contents::LinkData>& links);
    // A clip above the first row that follows a pull past the start; a
    // release beyond its size sends RELOAD_REQUIRED. For after setUp: each
    // set-up takes it out of view again.
    virtual void addReloadFeature(platform::display::Ref<platform::display::Clip> reloadMC);
    // Stop or resume hearing the presses that slide rows aside.
    virtual void lockSlideButton();
    virtual void unlockSlideButton();

    // Page id -> where its content stood (y, or x across), for the whole run.
    static inline QHash<QString, double> scrollPosesObject;

protected:
    // One row: its cell while it is built and shown; while it is dropped (or
    // was made hidden) only its link and its last place and size.
    struct Row {
        platform::display::Ref<LinkItem> cell;
        contents::LinkData link;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    virtual double MenuDirectionX() const { return revertedX ? -1 : 1; }
    virtual double MenuDirectionY() const { return revertedY ? -1 : 1; }
    virtual double MenuDirection() const { return revertedX || revertedY ? -1 : 1; }
    virtual unsigned howManyLinksGenerates() const { return iconsPerLine; }
    // Places one new cell of the row at linkIndex and moves the sensor on
    // when that row is complete.
    virtual void createLinkOn(LinkItem& newLink, DisplayObject& currentLinksSensor, unsigned linkIndex,
                              unsigned linkPerLine);
    // The invisible background that gives the content its estimated length.
    virtual void updateDynamicLinsBackGround();
    // Press, move and release of a swipe.
    virtual void controllMouseSlide(platform::events::MouseEvent* e);
    virtual void controllsliding(platform::events::MouseEvent* e);
    virtual void canselSliding(platform::events::MouseEvent* e);
    // The release after a full pull.
    virtual void reloadRequired(Event* e = nullptr);

    // Where a row stands and how large it is, shown or dropped.
    double rowX(std::size_t index) const;
    double rowY(std::size_t index) const;
    double rowWidth(std::size_t index) const;
    double rowHeight(std::size_t index) const;
    void placeRowX(std::size_t index, double value);
    void placeRowY(std::size_t index, double value);

    std::optional<contents::PageData> myPageData;
    platform::display::Ref<LinkItem> sampleLink;
    const QMetaObject* linkClass = nullptr;
    QRectF areaRect;
    platform::display::Ref<platform::display::Container> linksContainer;
    platform::display::Ref<platform::display::Container> buttonsContainer;
    platform::display::Ref<DisplayObject> linksSensor;
    std::vector<Row> linksInterfaceStorage;
    unsigned lastGeneratedLinkIndes = 0;
    int firstItemIndex = -1;
    int lastItemIndex = 0;
    platform::display::Ref<DisplayObject> noLinksMC;
    platform::display::Ref<DisplayObject> firstItem;
    platform::display::Ref<DisplayObject> lastItem;
    bool revertedX = false;
    bool revertedY = false;
    bool revertedByMovieclipUI = false;
    bool dynamicHeight = false;
    bool loadAllLinksInstantly = false;
    bool addingLinksOver = false;
    QPointer<ScrollVQ> linkScroller;
    bool isFreezed = false;
    bool fadeTheScroller = false;
    double autoScrollSpeed = 0;
    // What the end of the list calls and shows; empty until a page gives its own.
    platform::events::Callback requestMore;
    platform::display::Ref<DisplayObject> requestPreLoader;
    // The busy indicator of the layout, while the list holds it.
    platform::display::Ref<DisplayObject> preloaderMC;
    // The swipe buttons of the layout: they turn swipe buttons on.
    bool activeSlideButtons = false;
    const QMetaObject* linkButtonClass = nullptr;
    platform::display::Ref<LinkItemButtons> sampleButtons;
    // Drag distance before a row starts to slide.
    double mouseDeltaToSlide = 50;
    // Where the press began (content's x) and the row it pressed.
    double mouseFirstPose = 0;
    QPointer<LinkItem> draggableLinkItem;
    platform::display::Ref<platform::display::Clip> reloaderMC;
    double reloaderMCFrame = 1;
    // The stage, once the list has been on it: the release that ends a pull
    // to reload is heard there.
    QPointer<platform::display::Stage> myStage;

private:
    void readLayout();
    void clearForSetUp();
    void createLinks();
    void placeContainerAtStart();
    void prepareSensor();
    void makeScroller();
    void startSensorPass();
    void stopSensorPass(Event* e = nullptr);
    void rememberStage(Event* e = nullptr);
    void onFrame(Event* e = nullptr);
    // The sensor pass, run again at once while it builds rows.
    void sensorPass();
    bool wantsMoreRows() const;
    void reachedTheEnd();
    // One build step: up to howManyLinksGenerates cells; the number made.
    unsigned creatOneLink();
    bool passesCreationTest(const LinkItem& cell) const;
    void windowWalk();
    // Applies the window's verdict to the row at that index; whether it is in.
    bool showOrHideLinkItem(int index);
    int sideOfWindow(std::size_t index) const;
    void dropRow(std::size_t index);
    platform::display::Ref<LinkItem> newCell() const;
    // Keeps what leaves the display alive until the next turn, so that the
    // call that dropped it may still be running in it.
    static void discard(std::vector<platform::display::Ref<DisplayObject>> leaving);
    double sampleHeight() const;
    double sampleWidth() const;
    double contentHeightWithoutSensor() const;
    // Scroll memory and the removal from the display.
    void saveScrollPosition();
    void restoreScrollPosition();
    void unlockOnPress(Event* e = nullptr);
    void leftTheDisplay(Event* e = nullptr);
    // One step of the pull-to-reload clip, in each sensor pass.
    void followThePull();
    double pullFraction() const;
    void listenForReloadRelease(bool listen);
    // The stage point in the content's coordinates.
    QPointF onContent(const platform::events::MouseEvent& e) const;
    void giveButtons(LinkItem& cell, std::size_t index);
    void listenToTheSwipe(bool listen);

};

} // namespace contents::displayPages
