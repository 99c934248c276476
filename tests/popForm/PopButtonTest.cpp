/*
 * Checks a dialog button by itself and in a long list: when its title is rendered, how its data
 * sets its look, and how taps, the back key and the soft keyboard act on it. A button far below
 * the screen waits with an empty title and is looked at again as frames pass or when it returns to
 * the stage, so tests move its holder and step the clock. Rendering is seen from outside as a
 * snapshot that takes the place of the text field.
 */
#include "DialogFixture.h"

#include "TextPutter.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "stageManager/StageManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace popForm {

using platform::display::Clip;
using platform::display::Container;
using platform::display::Ref;

class PopButtonTest : public DialogTest
{
protected:
    // A button of the test look inside a holder at a stage height.
    PopButton& buttonAt(double stageY)
    {
        // Each call replaces the holder member. An earlier button lives on through the stage, or
        // through a reference the test has kept, so the returned reference is valid no longer than
        // that.
        holder = platform::display::make<Container>();
        holder->setX(384);
        holder->setY(stageY);
        stage().addChild(holder);
        auto made = std::static_pointer_cast<PopButton>(library.create("TestButton"));
        holder->addChild(made);
        return *made;
    }
    // A button low on the stage whose parts lift above the keyboard; its backing.
    platform::display::DisplayObject& liftedBacking(double maxMove)
    {
        PopButton& button = buttonAt(liftedAt);
        button.setUp("send");
        // The greatest move is handed over as given; 0 sets no limit.
        button.moveUpByKeyboard(maxMove);
        return *button.getChildByName("back_mc");
    }
    static constexpr double liftedAt = 900;
    // Covers the stage from y 600 to 1024 across its full width of 768, so a button at y 900 lies
    // behind it.
    const QRectF keyboardRect{0, 600, 768, 424};

    static bool showsSnapshot(const PopButton& button)
    {
        // The snapshot is added beside the text field under a fixed name, so it is looked up in
        // the field's parent.
        return button.textField()->parent()->getChildByName(TextPutter::snapshotName) != nullptr;
    }
    Ref<Container> holder;
};

TEST_F(PopButtonTest, TheTitleRendersOnlyOnceTheButtonIsAboveStageY1800)
{
    PopButton& far = buttonAt(2000);
    EXPECT_TRUE(logged("It should be the default values for the button"));
    far.setUp("far away");
    EXPECT_TRUE(far.renderPending());
    EXPECT_EQ(far.textField()->text(), "") << "emptied until it renders";
    stepFrames(3);
    EXPECT_TRUE(far.renderPending());

    // One unit inside the limit of 1800. The next frame is enough to end the wait.
    holder->setY(1799);
    stepFrames(1);
    EXPECT_FALSE(far.renderPending());
    EXPECT_TRUE(showsSnapshot(far)) << "titles are shown as snapshots";
    EXPECT_FALSE(far.textField()->visible());

    PopButton& near = buttonAt(500);
    near.setUp("near");
    EXPECT_FALSE(near.renderPending()) << "on the screen it renders at once";
}

TEST_F(PopButtonTest, AButtonTakenOffTheStageStopsWaitingAndRendersWhenItComesBackNear)
{
    PopButton& far = buttonAt(2500);
    far.setUp("far away");
    // Keeps the first button alive: buttonAt below replaces the holder member, and the stage is
    // about to let go of it.
    const Ref<Container> first = holder;
    stage().removeChild(first.get());
    // Near enough to render, so the frames that follow show that being off the stage is what holds
    // it back.
    first->setY(400);
    stepFrames(2);
    EXPECT_TRUE(far.renderPending()) << "off the stage nothing renders";
    {
        PopButton& gone = buttonAt(2600);
        gone.setUp("dropped while waiting");
        stage().removeChild(holder.get());
        // Drops the test's last reference while the button is still waiting. The next frame must
        // cope with an entry that has gone.
        holder.reset();
    }
    stepFrames(1);
    // No frame is stepped after this, so coming back to the stage renders the title by itself.
    stage().addChild(first);
    EXPECT_FALSE(far.renderPending());
    EXPECT_TRUE(showsSnapshot(far));
}

// Most of a waiting list leaves, one by one and out of order; those that stay
// still render when they come near, and those that left never do.
TEST_F(PopButtonTest, ButtonsThatStayWaitingRenderAfterMostOthersHaveLeft)
{
    std::vector<PopButton*> far;
    std::vector<Ref<Container>> holders;
    for (int i = 0; i < 10; ++i) {
        far.push_back(&buttonAt(2500 + i));
        far.back()->setUp(QStringLiteral("far %1").arg(i));
        // The references keep removed buttons alive, so they can still be asked at the end.
        holders.push_back(holder);
    }
    // Leaving from the end, the start and the middle in turn changes the waiting list in ways that
    // could make it skip or lose a neighbour.
    for (int i : {8, 1, 3, 0, 5, 9, 6})
        stage().removeChild(holders[std::size_t(i)].get());
    for (int i : {2, 4, 7})
        holders[std::size_t(i)]->setY(400);
    stepFrames(1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(far[std::size_t(i)]->renderPending(), i != 2 && i != 4 && i != 7) << i;
}

TEST_F(PopButtonTest, ALongListRendersTheButtonsThatScrollNearTheScreen)
{
    std::vector<PopButtonEntry> many(40, PopButtonEntry("city"));
    show("", many);
    PopButton& last = *button(39);
    // The rest proves nothing unless the last button starts beyond the limit, so the test stops
    // here if it does not.
    ASSERT_GT(last.localToGlobal(QPointF()).y(), PopButton::renderBelowStageY);
    EXPECT_TRUE(last.renderPending());
    EXPECT_FALSE(button(0)->renderPending());

    // Scrolls the list up by 1200 and leaves the horizontal position alone.
    dialog().scroller()->setPose(ScrollVQ::keep, -1200);
    stepFrames(1);
    EXPECT_FALSE(last.renderPending());
}

TEST_F(PopButtonTest, TheDataGivesTheLookAndFrameZeroHidesTheButton)
{
    PopButton& button = buttonAt(300);
    button.setUp("plain", 5, 2);
    EXPECT_EQ(button.currentFrame(), 2);
    EXPECT_EQ(qobject_cast<Clip*>(button.getChildByName("back_mc"))->currentFrame(), 2) << "the backing follows";
    EXPECT_EQ(button.ID, QVariant(5));

    auto data = std::make_shared<PopButtonData>("data", 0, "id", false, false, true, "", "payload");
    // With data given, the title, ID and frame passed beside it are ignored. Frame 0 shows no look
    // at all, so the button is hidden.
    button.setUp("ignored", 1, 1, data);
    EXPECT_FALSE(button.visible());
    EXPECT_EQ(button.title, "data");
    EXPECT_EQ(button.ID, QVariant("id"));
    EXPECT_EQ(button.buttonData, QVariant("payload"));
    EXPECT_FALSE(button.touchEnabled());
}

TEST_F(PopButtonTest, ATapPlaysTheSoundBeforeItsHandlerAndSelectRunsIt)
{
    PopButton& button = buttonAt(300);
    button.setUp("ok");
    const auto* sound = qobject_cast<Clip*>(button.getChildByName("sound_mc"));
    bool soundFirst = false;
    int taps = 0;
    button.onClick([&] {
        // Read inside the handler, since after the tap it would no longer show which came first.
        soundFirst = sound->isPlaying();
        ++taps;
    });
    tap(button.localToGlobal(QPointF()));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(soundFirst);

    button.setTouchEnabled(false);
    tap(button.localToGlobal(QPointF()));
    EXPECT_EQ(taps, 1);
    button.select();
    EXPECT_EQ(taps, 2) << "select runs the handlers of a button that takes no taps";
}

TEST_F(PopButtonTest, ABackTitlePressesItsButtonOnTheBackKeyWhileShown)
{
    // The triggers are added through a static call, so a title used nowhere else keeps this one
    // from catching other buttons.
    const QString title = QStringLiteral("back-trigger-test");
    PopButton::addBackTitleTrigger(title);
    PopButton& button = buttonAt(300);
    button.setUp(title);
    int taps = 0;
    button.onClick([&] { ++taps; });
    // keyDown gives false when a listener has prevented the default, and true when the key goes on
    // to its usual effect.
    EXPECT_FALSE(runtime.application().keyDown(platform::events::Keyboard::BACK)) << "the key's default is prevented";
    EXPECT_EQ(taps, 1);
    holder->setVisible(false);
    EXPECT_TRUE(runtime.application().keyDown(platform::events::Keyboard::BACK));
    EXPECT_EQ(taps, 1) << "a hidden ancestor keeps it idle";
}

TEST_F(PopButtonTest, TheLiftMovesThePartsAboveTheKeyboardAFifthAtATimeAndBackAtOnce)
{
    auto* back = &liftedBacking(0);
    const auto& button = *back->parent();
    const double rest = back->y();
    stepFrames(1);
    EXPECT_DOUBLE_EQ(back->y(), rest) << "no keyboard, no lift";

    stage().setSoftKeyboardRect(keyboardRect);
    // The expected keyboard height comes from the screen's width, not from the rectangle set
    // above. With the screen as wide as the stage it is 768 / 1.4142 + 100, about 643.
    const double keyboard = 768 / std::sqrt(2.0) / (stage().fullScreenWidth() / stage().stageWidth()) + 100;
    const double bottom = liftedAt + button.y() + button.height() / 2;
    const double distance = stageManager::StageManager::stageVisibleArea().height() -
                            (bottom + stageManager::StageManager::stageDelta().height() / 2);
    // With a 50-high button its bottom is at 900 + 25 = 925. In a visible height of 1024 without a
    // stage delta, 99 units remain below it, so the lift is about 643 - 99 = 544.
    const double lift = std::max(0.0, keyboard - distance);
    ASSERT_GT(lift, 0);
    stepFrames(1);
    // The first frame covers a fifth of the way, about 109 of 544.
    EXPECT_NEAR(back->y(), rest - lift / 5, 1e-6);
    stepFrames(60);
    // Each frame leaves four fifths of the remaining way. After 61 frames less than 0.001 of 544
    // is left, well inside the tolerance.
    EXPECT_NEAR(back->y(), rest - lift, 0.01);

    stage().setSoftKeyboardRect(QRectF());
    stepFrames(1);
    // The way back is not eased: a single frame restores the resting place.
    EXPECT_DOUBLE_EQ(back->y(), rest);
}

TEST_F(PopButtonTest, TheLiftStopsAtItsGreatestMove)
{
    auto* back = &liftedBacking(40);
    const double rest = back->y();
    stage().setSoftKeyboardRect(keyboardRect);
    stepFrames(80);
    // The full lift at this height would be far more than 40, so the limit decides where the
    // backing stops.
    EXPECT_NEAR(back->y(), rest - 40, 0.01);
    stage().removeChildren();
    stage().setSoftKeyboardRect(QRectF());
}

} // namespace popForm
