#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/events/Callback.h"
#include "platform/runtime/Clock.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuDispatcher.h"
#include "popForm/PopMenuEvent.h"
#include "popForm/PopMenuTypes.h"

#include <QPointer>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::events {
class KeyboardEvent;
}

namespace popForm {

class PopMenuContenDisplay;

// The modal dialog: a clip drawn in the editor (title, kind icon, panel,
// blurred backdrop, optional background tap area and cancel button, one
// content display) that shows one PopMenuContent at a time, opens and closes
// on its own timeline (frame 1 closed, the last frame open) and answers the
// pressed button exactly once through a one-shot callback, then through its
// dispatcher.
//
// Each instance keeps its own close timer and its own cancel answer: a timer
// shared between the two dialogs of the layout would let one dialog leave a
// buttonless please-wait of the other on screen for good, and a shared cancel
// answer would make one dialog's cancel button answer with the other's entry.
// Only the back and cancel names are shared.
class PopMenu : public platform::display::Clip
{
    Q_OBJECT
public:
    // A name list entry without a value matches nothing.
    using Names = std::vector<std::optional<QString>>;

    // Read when an instance is built: false builds no backdrop picture.
    static inline bool activateBlurForBackground = true;
    static inline const QString cancelButtonName = QStringLiteral("cancel_mc");
    // The panel's greatest height.
    static constexpr double panelMaxHeight = 600;
    // The panel reaches this far below the content.
    static constexpr double panelMargin = 50;
    // Between the shell's back key (default) and the map widget's (100000):
    // a map that asks for the key gets it first, then a shown dialog.
    static constexpr int backKeyPriority = 1000;
    // The backdrop is drawn after ordinary frame handlers have moved things.
    static constexpr int backdropPriority = -190;
    // The backdrop is drawn this small, refreshed every so many visible ticks.
    static constexpr double backdropScale = 0.1;
    static constexpr unsigned backdropRefreshTicks = 5;
    // How dark the blurred page stands behind the dialog: shaded in the small
    // picture, since a veil over the whole screen costs more than the dialog.
    static constexpr double backdropShade = 0.35;
    // The closing animation's steps per tick.
    static constexpr int closingSteps = 3;

    Q_INVOKABLE PopMenu();
    ~PopMenu() override;

    // True from popUp2 to close.
    bool show = false;
    QPointer<PopMenuContenDisplay> myContent;
    PopMenuDispatcher popDispatcher;

    virtual double getContentWidth() const;
    virtual double getContentHeight() const;
    // Starts closing; the close callback runs (it stays for later closes).
    virtual void close();
    // Shows the content (required), replacing what the instance shows.
    // closeOnTime: milliseconds until the dialog closes by itself, 0 never.
    virtual void popUp2(const QString& title = QString(""), std::optional<PopMenuTypes> type = std::nullopt,
                        std::shared_ptr<PopMenuContent> content = nullptr, int closeOnTime = 0,
                        const platform::events::Callback& onButtonSelects = {},
                        const platform::events::Callback& onClosedByTimer = {},
                        const platform::events::Callback& onClose = {});

    // The static front.
    static void backEnable(const QString& backString);
    static void backEnable(const Names& backStrings);
    // No back names: the back key answers nothing.
    static void backDisable();
    static void staticCanselEnabled(const Names& CancelNames);
    static const std::optional<Names>& backNames();
    static const Names& cancelNames();
    // On the last built instance, without callbacks.
    static void popUp(const QString& title = QString(""), std::optional<PopMenuTypes> type = std::nullopt,
                      std::shared_ptr<PopMenuContent> content = nullptr, int closeOnTime = 0);
    // Stops the close timers of every instance.
    static void stopTimer();
    // The dispatcher of the last built instance; none before one is built.
    static PopMenuDispatcher* frontDispatcher();

    // True once any instance has been built.
    static bool isAvailable();
    // True while any instance shows a dialog: asking only the last built
    // instance would let a menu open over a dialog shown on the other one.
    static bool isOpen();
    // Closes every shown instance, each as its own close() does; nothing
    // before any instance is built. (The static front's close(), which C++
    // cannot name like the instance's.)
    static void closeAll();
    // The target of the static front: the instance built last, or none.
    static PopMenu* lastBuilt();

    // What the tests and the tall-content rule look at.
    const std::shared_ptr<PopMenuContent>& shownContent() const { return content_; }
    bool timerRunning() const { return closeTimer_ != 0; }
    const std::optional<PopMenuEvent>& cancelAnswer() const { return cancelAnswer_; }
    platform::display::DisplayObject* cancelButton() const { return cancel_; }
    platform::display::DisplayObject* panel() const { return panel_; }
    double panelLeastHeight() const { return panelLeast_; }
    platform::display::Bitmap* backdrop() const { return backdrop_.get(); }
    platform::display::TextField* titleField() const { return titleField_; }
    platform::display::Clip* icon() const { return icon_; }
    platform::display::Clip* titleWrapper() const { return titleContainerMC; }

protected:
    // The back rule; true when a button was pressed.
    virtual bool backClicked(platform::events::Event* event = nullptr);

    QPointer<platform::display::Clip> titleContainerMC;

private:
    void findCancelButton();
    void findTitle();
    void findContent();
    void findBackdrop();
    void findTapArea();
    void defaultNames();
    void animate();
    void stepClosing();
    void press(const PopMenuEvent& answer);
    void pressCancel();
    void keyDown(platform::events::KeyboardEvent* event);
    void startTimer(int ms);
    void stopOwnTimer();
    void timerCompleted();
    void showTitle(const QString& title);
    void fitPanel();
    void findCancelAnswer();
    void updateBackdrop();
    void drawBackdrop(const QRectF& area, const QRectF& delta);

    std::shared_ptr<PopMenuContent> content_;
    platform::events::Callback onButton_;
    platform::events::Callback onTimer_;
    platform::events::Callback onClose_;
    platform::runtime::Clock::TimerId closeTimer_ = 0;
    std::optional<PopMenuEvent> cancelAnswer_;

    QPointer<platform::display::DisplayObject> cancel_;
    QPointer<platform::display::TextField> titleField_;
    QPointer<platform::display::Clip> icon_;
    QPointer<platform::display::Container> backdropHolder_;
    QPointer<platform::display::DisplayObject> panel_;
    double panelLeast_ = 0;
    platform::display::Ref<platform::display::Bitmap> backdrop_;
    unsigned backdropTicks_ = 0;
    std::optional<QPointF> lastCorner_;
};

} // namespace popForm
