#pragma once

#include "appManager/displayContentElemets/LightImage.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/events/Callback.h"
#include "popForm/PopButtonData.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace contents {
class LinkData;
}

namespace popForm {

// The button of the dialogs (and of any page that wants one): a skin frame
// per look, its title and picture rendered only once it comes near the
// screen, a click sound, and an optional lift away from the soft keyboard.
class PopButton : public platform::display::Clip
{
    Q_OBJECT
public:
    // Titles and pictures render once the button's stage y is above this.
    static constexpr double renderBelowStageY = 1800;
    // The space bar acts as the back key for the back titles.
    static inline bool debugSpaceIsBack = true;

    // Made by the layout, which then calls setUp.
    Q_INVOKABLE PopButton();
    PopButton(const QString& str, const QVariant& buttonID = 0, unsigned type = 1,
              std::shared_ptr<PopButtonData> completeButtonObject = nullptr);
    ~PopButton() override;

    // Data given overrides the title, id and frame; an image address, even
    // "", makes the first picture element inside show it.
    PopButton& setUp(const QString& str, const QVariant& buttonID = 0, unsigned type = 1,
                     std::shared_ptr<PopButtonData> completeButtonObject = nullptr,
                     const std::optional<QString>& buttonImage = std::nullopt);
    // A tap, as the user's: the tap handlers run even when it takes no taps.
    virtual void select();
    PopButton& onClick(const platform::events::Callback& func);
    PopButton& onClickOpenLink(const contents::LinkData& link);
    PopButton& setUpByLink(const contents::LinkData& linkData);
    // Lifts the button's parts above the soft keyboard while it is open; 0: no greatest lift.
    virtual void moveUpByKeyboard(double MaxMove = 0);

    static void addBackTitleTrigger(const QString& backTitle);

    QVariant ID = 0;
    QString title = QString("");
    QVariant buttonData;
    QString myTitle;
    std::optional<QString> buttonImageURL;

    platform::display::TextField* textField() const { return txt; }
    appManager::displayContentElemets::LightImage* image() const { return imageElement; }
    // Whether a title or a picture is still waiting to come near the screen.
    bool renderPending() const { return renderDue; }

protected:
    virtual void unLoad(platform::events::Event* event);
    // The on-screen test of a pending render, at once and at frame ticks.
    virtual void controllPosition(platform::events::Event* event);
    // The keyboard lift, at frame ticks.
    virtual void controllPosition2(platform::events::Event* event);
    virtual void playAsound(platform::events::Event* event);

private:
    void build();
    void showLook();
    bool nearScreen() const;
    void waitForScreen();
    void stopWaiting();
    static void keepWaiting(const std::function<bool(PopButton&, std::size_t)>& stillWaits);
    static void testWaitingButtons();
    static const platform::events::Callback& sweep();
    void onStage(platform::events::Event* event);
    void keyDown(platform::events::Event* event);
    void watchKeys();
    void unwatchKeys();
    static void keyDownOfAll(platform::events::Event* event);
    static const platform::events::Callback& keysOfAll();
    bool shownWithAncestors() const;
    void render();
    void liftChildren(double lift);
    void restChildren();

    QPointer<platform::display::Clip> sound;
    QPointer<platform::display::Clip> back;
    QPointer<platform::display::TextField> txt;
    QPointer<appManager::displayContentElemets::LightImage> imageElement;
    bool renderDue = false;
    bool watchingStage = false;
    // Its place among the buttons that hear the back key, 0 while off the stage.
    quint64 keySlot = 0;
    // On the list of buttons tested at every frame tick.
    bool isWaiting = false;
    std::size_t waitIndex = 0;
    static inline bool sweeping = false;

    // The keyboard lift.
    double extraKeyboardHeight = 100;
    double keyboardHeight = 0;
    double maxMove = 0;
    bool keyboardWasOpen = false;
    QHash<const platform::display::DisplayObject*, double> restingY;
};

} // namespace popForm
