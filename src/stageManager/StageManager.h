#pragma once

#include "stageManager/StageManagerEvent.h"
#include "stageManager/StageOption.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <QPointer>
#include <QRectF>
#include <QString>

namespace stageManager {

// The screens are drawn for one design size and shown on screens of any
// shape: the stage is scaled uniformly to fit and centred, which leaves extra
// room on two sides. The stage manager measures the screen, tells how much
// larger than the design the visible stage is (in design units), moves named
// parts toward the screen's edges, reserves the top and bottom areas of iOS
// screens under cover strips, and lets the status bar follow the colour at the
// top of the screen.
class StageManager {
public:
    StageManager() = delete;

    static inline QPointer<platform::display::Stage> myStage;
    static inline QPointer<platform::display::DisplayObject> myRoot;
    static StageEventDispatcher& eventDispatcher();

    // Treat the screen as an iOS one, also on other systems.
    static inline bool DebugIPhoneX = false;
    // The system bars are drawn inside the application: nothing is reserved.
    static inline bool showJingleBarOnApp = false;
    static inline bool _isIphoneX = false;
    // Height of the strip whose colour the top of the screen takes.
    static inline double defaultTopColorArea = 15;

    static constexpr double tallTopArea = 65;
    static constexpr double tallBottomArea = 65.0 * 2 / 3;
    static constexpr double statusBarArea = 40;
    static constexpr double stripMargin = 10;

    // Measures at once; from then on the frame pulse runs. A debug size of
    // two non-zero values lays the stage out for that screen.
    static void setUp(platform::display::Stage* stage, double debugWidth = 0, double debugHeight = 0,
                      bool listenToStageRotation = false, bool activateResolutionControll = false,
                      platform::display::DisplayObject* root = nullptr);
    static bool isSatUp();
    // Lets go of the stage and every measure, as a new run would.
    static void forgetRun();

    static QRectF stageRect();
    static QRectF stageVisibleArea();
    static QRectF stageOldRect();
    // (0, half the top margin, extra width, extra height): what pages add to
    // their lists and areas.
    static QRectF stageDelta();
    static double stageScaleFactor();
    static bool isIphoneX() { return _isIphoneX; }
    static double iPhoneXExtra();

    // Anchors every part of that instance name; unless locked, the display
    // is searched for them at once. A clip that joins the stage later is
    // searched with all it holds.
    static void add(const QString& itemName, int xPosition = 0, int yPosition = 0, bool resizeByX = false,
                    bool resizeByY = false);
    static void lock();
    static void unLock();

    static void controllStageSizes(platform::events::Event* event = nullptr, bool testTheStageSizeTo = false);
    static void StopControllStageSize(bool status = true);
    static void setStaticTopColor(int color = -1);
    // The colour of a rectangle of the stage; 0 when it cannot be rendered.
    static unsigned getColorOfPartOfStage(double x, double y, double w, double h);

    // The cover strips of iOS screens, none when there is no reason for them.
    static platform::display::Shape* topStrip();
    static platform::display::Shape* bottomStrip();
    static int currentColor();

private:
    static void measure(bool forced);
    static void computeProperties(double w, double h, bool firstPass = true, double topMargin = 0);
    static void applyIOSRules();
    static void walk();
    static void search(platform::display::Container* top);
    static void test(platform::display::DisplayObject* part);
    static void placeItems();
    static void onAdded(platform::events::Event* event);
    static void putStripsOnTop();
    static void framePulse();
    static void updateColors();
    static void easeColor();
    static void applyColor(int color);
};

} // namespace stageManager
