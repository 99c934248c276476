#pragma once

#include "appManager/App.h"
#include "platform/events/Callback.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>

namespace platform::events {
class InvokeEvent;
}

namespace appManager {

class KeyboardLift;
class PageControllEvent;

// The root with content: device facts, the worker pool, the three data
// files, the version check and its outcome, the stage manager, the URI
// scheme, and the leave-permission that a page may hold over page changes.
class AppWithContent : public App
{
    Q_OBJECT
public:
    explicit AppWithContent(bool supportsMultiLanguage = false, bool autoLanguageConvertEnabled = true,
                            bool animagePageContents = false, bool autoChangeMusics = false,
                            bool skipAllAnimations = false, bool manageStageManager = false, bool loadConfig = false,
                            bool addVersionControll = true, bool addTheDeveloperPage = false,
                            unsigned activateShineEffect = 1, bool PlaySounOnBackGroundTo = false,
                            bool activateRankSystem = false, bool activateURLCaller = false,
                            bool activateWorkers = true, bool activateBackSwap = false, bool activateVibrate = true);
    ~AppWithContent() override;

    static inline QPointer<AppWithContent> ME;
    // The Android lift of the screen above the soft keyboard.
    static inline bool changeKeyboardYPostion = true;
    static inline double changeKeyboardYPostionHeight = 100;
    static constexpr qint64 storeLinkDelayMs = 3000;

    // Expired: the content rectangle is kept by the settings now.
    static QRectF contentRect();
    // True when a page holds the leave-permission and is on the display.
    static bool permitionRequiredToChangePage();
    static void activateStageManager(double debugWidth = 0, double debugHeight = 0,
                                     bool listenToStageRotation = true);

    QString URISchemId;
    unsigned mouseClickCounter = 0;
    bool activeVersionControll = true;

protected:
    virtual void URICalled(platform::events::InvokeEvent* event);
    virtual void letThePreventedAppEventRelease(PageControllEvent* event);
    virtual void preventPageChanging(PageControllEvent* event);
    virtual void startApp();
    // Shows the version service's message; true when the application must stop.
    virtual bool isExpired(const QString& message, const QString& storeLink);
    bool managePages(AppEvent* event) override;
    // The two outcomes of the version check.
    void currentVersionIsOk();
    void stopThisVersion(const QString& message, const QString& storeLink);

    platform::events::Callback preventorFunction;
    QPointer<platform::display::DisplayObject> preventorPage;
    std::shared_ptr<AppEvent> preventedEvent;
    bool prventedPageWasLastPage = false;

private:
    void countTouch() { ++mouseClickCounter; }
    // The side menu closes at once when the application goes to the background.
    void goesToBackground();
    // The dialogs' back and cancel names: the language's back text.
    static void backCaptionsFromLanguage();
    void sendVersionRequest();
    void openStore();
    void followStage();
    void registerURIScheme();

    static inline QRectF _contentRect;
    std::unique_ptr<KeyboardLift> keyboardLift_;
};

} // namespace appManager
