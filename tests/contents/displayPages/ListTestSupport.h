#pragma once

#include "LogCapture.h"
#include "ScrollVQ.h"
#include "appManager/displayContentElemets/Image.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "contents/displayPages/LinkItem.h"
#include "contents/displayPages/LinkItemChangeableSize.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <QStringList>

#include <vector>

namespace listtest {

// A row that counts its lives and records what it was set up with.
class RecordingRow : public contents::displayPages::LinkItem
{
    Q_OBJECT
public:
    Q_INVOKABLE RecordingRow();
    ~RecordingRow() override;
    void setUp(const contents::LinkData& linkData) override;
    // A link's h, when it has one, adds to the row's drawn height.
    double height() const override;
    appManager::displayContentElemets::Image* picture() const { return myImage; }
    appManager::displayContentElemets::TitleText* title() const { return myTitle; }
    appManager::displayContentElemets::TextParag* paragraph() const { return myParag; }

    static inline int alive = 0;
    static inline int made = 0;
    // "index:id" per setUp, in order.
    static inline QStringList setUps;
};

// A row that opens by 120 over its closed 170, as the saved-orders row does.
class ChangeRow : public contents::displayPages::LinkItemChangeableSize
{
    Q_OBJECT
public:
    Q_INVOKABLE ChangeRow() = default;
    void setUp(const contents::LinkData& linkData) override;
    void toggle(double closed = 170, double open = 120) { changeSize(closed, open); }
    void setStep(double step) { sinSpeed = step; }
    bool nextOpens() const { return openStarus; }
    void changeing(int SizePrecent_p) override { hooks.push_back(SizePrecent_p); }

    std::vector<int> hooks;
};

// The list with its state in reach, counting its re-flows and rebuilds.
class TestList : public contents::displayPages::DynamicLinks
{
    Q_OBJECT
public:
    Q_INVOKABLE TestList();

    void updateLinksPosition(Event* e = nullptr) override;
    bool showThempRemovedLink(int index) override;

    int rows() const { return static_cast<int>(linksInterfaceStorage.size()); }
    contents::displayPages::LinkItem* cell(int index) const { return linksInterfaceStorage.at(index).cell.get(); }
    int shownCells() const;
    double yOf(int index) const { return rowY(index); }
    double xOf(int index) const { return rowX(index); }
    DisplayObject* sensor() const { return linksSensor.get(); }
    platform::display::Container* content() const { return linksContainer.get(); }
    ScrollVQ* scroller() const { return linkScroller; }
    DisplayObject* noRows() const { return noLinksMC.get(); }
    DisplayObject* busy() const { return preloaderMC.get(); }
    QRectF area() const { return areaRect; }
    bool ended() const { return addingLinksOver; }
    DisplayObject* endIndicator() const { return requestPreLoader.get(); }
    platform::display::Container* buttonsLayer() const { return buttonsContainer.get(); }
    double buttonsWidth() const { return linkItemButtonsWidth; }
    double reloadFrame() const { return reloaderMCFrame; }
    bool upward() const { return revertedY; }
    bool leftward() const { return revertedX; }
    // Puts the content's top (its origin) at y in the list, as a scroll would.
    void scrollTo(double y);

    int reflows = 0;
    int rebuilds = 0;
    // Calls of the end-of-list callback.
    int ends = 0;
};

// Lists on the manual clock with layouts of the tests' own, gaps of 0 as
// the application sets them, and no opening nudge.
class ListTest : public ManualRuntimeTest
{
protected:
    ListTest();
    ~ListTest() override;

    // The symbol's list on the stage.
    TestList& list(const QString& symbol);
    // A page whose n links have the ids "page0"… and the names "row 0"….
    static contents::PageData pageOf(int n, const QString& prefix = QStringLiteral("page"));
    void frames(int count = 1) { clock().runFrames(count); }
    // Runs what waits for the next turn (released rows).
    void nextTurn() { advance(0); }
    // Work queued one per frame (picture loads, later paragraphs) by an
    // earlier test would take this test's ticks.
    void drainFrameQueue();
    bool logged(const QString& part) const { return !log.captured().filter(part).isEmpty(); }

    platform::screens::Library library;
    LogCapture log;
    std::vector<platform::display::Ref<TestList>> lists;

private:
    platform::screens::Library* previous_ = nullptr;
    double savedDeltaY_ = contents::displayPages::DynamicLinks::deltaY;
    bool savedEffect_;
};

} // namespace listtest
