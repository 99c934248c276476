#pragma once

#include "appManager/MainAnim.h"
#include "appManager/MenuManager.h"
#include "appManager/PageManager.h"
#include "appManager/animatedPages/Shiner.h"
#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

namespace contents {
class LinkData;
}
namespace platform::events {
class KeyboardEvent;
class UncaughtErrorEvent;
}
namespace platform::display {
class Stage;
}
namespace appManager {

class AppEvent;
class Intro;
class MenuEvent;
class TitleEvent;

// The root clip of the layout: it finds the intro, the main animation and
// the page and menu managers, starts the application when the intro ends,
// judges every page change that reaches it, and handles the back key.
class App : public platform::display::Clip
{
    Q_OBJECT
public:
    explicit App(bool autoPlayThePageMusics = false, bool skipAllAnimations = false, unsigned activateShineEffect = 0,
                 bool PlaySounOnBackGroundTo = false, bool activateVibrate = true);
    ~App() override;

    static inline QPointer<App> ME;
    static inline bool skipAnimations = false;
    static inline bool haveShiner = false;
    static inline QPointer<animatedPages::Shiner> shineAreaMC;
    static inline bool AutoPlayThePageMusics = false;
    static inline bool pageVibrate = true;
    static inline bool isArabic = true;
    static constexpr quint32 homePageReadyFuncId = 43248407;
    // The last accepted page change.
    static inline std::shared_ptr<AppEvent> currentAppEvent;

    bool playSounOnBackGroundTo = false;

    // Runs the function once the application is ready: at once when it is,
    // else on the turn after the main animation first reports ready.
    static void onReady(const platform::events::Callback& function);
    static void stopTheIntro();
    static void playTheIntro();
    static void showShineEffect(platform::display::DisplayObject* element);
    static bool isInHome() { return is_in_home; }
    static platform::display::DisplayObject* currentMenu() { return _currentMenu; }
    bool appIsReady() const { return _appIsReady; }

    // Page changes sent from the root.
    static void changePage(const QString& pageId, int level = -1, const QVariant& dunamicData = QVariant(),
                           bool forceToRefreshPage = false);
    static void changePageByLink(const contents::LinkData& pageLink);
    static void refresh();

    void stopIntro();
    void playIntro();
    void skipIntro();
    void resetIntro();

    // The stage the application runs on, also while the root is being built.
    static platform::display::Stage& theStage();

protected:
    virtual void removeCurrentMenu(MenuEvent* event);
    virtual void setTheCurrentMenu(MenuEvent* event);
    virtual void changeTheTitle(TitleEvent* event);
    virtual void controllBackButton(platform::events::KeyboardEvent* event);
    virtual void intoIsOver();
    virtual void appIsStarts();
    // The page-change rules; true when the change is accepted.
    virtual bool managePages(AppEvent* event);
    virtual void setPageId(const QString& pageId);
    virtual void hopePageOppened(bool isHome);
    // The main animation is ready: the managers get the current change.
    virtual void changePage(AppEvent* event = nullptr);
    virtual void backToHomePage();
    virtual void showExternalPages();

    QPointer<PageManager> pageManagerObject;
    QPointer<MenuManager> menuManagerObject;
    // Held, since the intro is taken off the display at start and may come back.
    std::shared_ptr<Intro> introMC;
    QPointer<MainAnim> mainAnim;

private:
    void pageChanges(AppEvent* event) { managePages(event); }
    void logUncaughtError(platform::events::UncaughtErrorEvent* event);
    void raiseShiner();
    void handToManagers();

    static inline bool is_in_home = true;
    static inline QPointer<platform::display::DisplayObject> _currentMenu;
    static inline bool _appIsReady = false;
    static inline bool _introIsStoppedByOuterRequest = false;
};

} // namespace appManager
