/*
 * Drives whole dialogs through time: opening and closing by frames, timers, the back key, the
 * cancel button, the panel size and the blurred-in backdrop. Two dialogs take part, the general
 * one behind PopMenu1 and the second one behind PopMenu2, while back and cancel names are static
 * and shared by both. popUp2() replaces content and callbacks of one dialog; a press, a timer or
 * close() ends it, and the frames then run back before it is hidden. Tests therefore step frames
 * or advance the clock before they look at the result.
 */
#include "DialogEngineFixture.h"

#include "Obj.h"
#include "platform/events/MouseEvent.h"
#include "popForm/PopButton.h"
#include "stageManager/StageManager.h"

#include <QImage>

namespace {

using popForm::PopButtonEntry;
using popForm::PopMenu;
using popForm::PopMenuEvent;

class PopMenuEngineTest : public DialogEngineTest
{
protected:
    // Sends the click straight to the button, so neither its place on the stage nor hit testing
    // matters.
    static void clickCancel(PopMenu& dialog)
    {
        platform::events::MouseEvent click(platform::events::MouseEvent::CLICK, {}, {}, false);
        dialog.cancelButton()->dispatchEvent(click);
    }
};

TEST_F(PopMenuEngineTest, TheBackKeyPressesThePlainButtonNamedBackWithItsTitleAsId)
{
    PopMenu::backEnable(QStringLiteral("back"));
    // The arguments are title, kind, content, time in milliseconds with 0 for no timer, then the
    // callbacks for an answer, for the timer and for a close.
    general->popUp2("", std::nullopt, content("text", {"ok", "back"}), 0, recordAnswers());
    open();
    // True means the dialog has taken the key, so it does not go on to the pages.
    EXPECT_TRUE(backKey());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].buttonID, QVariant(QStringLiteral("back"))) << "its title, not its index 1";
    EXPECT_EQ(answers[0].buttonTitle, "back");
    EXPECT_TRUE(answers[0].field.isEmpty());
    EXPECT_FALSE(answers[0].buttonData.isValid());
    EXPECT_FALSE(general->show);
    EXPECT_TRUE(logged("Back ground clicked"));
    EXPECT_TRUE(logged("back button selected"));
}

// Title and id are both compared with the names as text, so the name "7" finds the number 7. Among
// several matches the order of the buttons decides, not that of the names: with names x, y and
// buttons y, x the answer is y.
TEST_F(PopMenuEngineTest, TheBackRuleMatchesTitlesAndIdsOfEveryButtonHiddenOrNot)
{
    struct Case {
        const char* what;
        PopMenu::Names names;
        std::vector<PopButtonEntry> buttons;
        QVariant answered;
    };
    const std::vector<Case> cases{
        {"an id answers as through a tap", {QString("back")}, {data("ok", 3), data("back", 7)}, 7},
        {"a back name equal to the id's text", {QString("7")}, {data("ok"), data("seven", 7)}, 7},
        {"a hidden button", {QString("back")}, {"ok", data("back", 9, 0)}, 9},
        {"the first match", {QString("x"), QString("y")}, {"y", "x"}, QString("y")},
    };
    for (const Case& c : cases) {
        answers.clear();
        PopMenu::backEnable(c.names);
        general->popUp2("", std::nullopt, content("text", c.buttons), 0, recordAnswers());
        open();
        EXPECT_TRUE(backKey()) << c.what;
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_EQ(answers[0].buttonID, c.answered) << c.what;
        // Closing from frame 8 takes three ticks, so four leave the dialog hidden before the next
        // case.
        stepFrames(4);
    }
}

TEST_F(PopMenuEngineTest, WithoutAMatchTheDialogStaysAndStillKeepsTheKey)
{
    general->popUp2("", std::nullopt, content("text", {"ok"}), 0, recordAnswers());
    open();
    EXPECT_TRUE(backKey()) << "no back names";
    EXPECT_TRUE(logged("back button dose not work"));
    // The empty entry in the names matches no button, and the rule goes on past it.
    PopMenu::backEnable(PopMenu::Names{QString("back"), std::nullopt});
    EXPECT_TRUE(backKey());
    EXPECT_TRUE(logged("no back button avaliable"));
    EXPECT_TRUE(general->show);
    EXPECT_TRUE(answers.empty());

    // The key is released after the closing has run out.
    general->close();
    stepFrames(4);
    EXPECT_FALSE(backKey()) << "no dialog shown: the key goes on to the pages";
    EXPECT_TRUE(logged("Pop menu is lock"));
}

TEST_F(PopMenuEngineTest, TheBackKeyGoesToAMapThatAsksForItBeforeTheDialog)
{
    PopMenu::backEnable(QStringLiteral("back"));
    general->popUp2("", std::nullopt, content("text", {"back"}), 0, recordAnswers());
    bool mapHadIt = false;
    runtime.application().addEventListener(
        platform::events::KeyboardEvent::KEY_DOWN,
        [&](platform::events::KeyboardEvent* key) {
            mapHadIt = true;
            key->stopImmediatePropagation();
        },
        false, 100000);
    // The listener above has a very high priority and stops the event at once, so the dialog's own
    // key handling does not run and no answer arrives.
    backKey();
    EXPECT_TRUE(mapHadIt);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopMenuEngineTest, AnswersOnceAndACallbackMayOpenTheNextDialogAtOnce)
{
    std::vector<QString> order;
    int secondCalls = 0;
    // The callback runs before the dispatcher's listeners. By the time they hear of "go", the
    // second dialog is already open, and the event they get still belongs to the first.
    general->popUp2("", std::nullopt, content("first", {"go"}), 0, [&](PopMenuEvent* answer) {
        order.push_back("callback " + answer->buttonTitle);
        general->popUp2("", std::nullopt, content("second", {"ok"}), 0, [&] { ++secondCalls; });
    });
    general->popDispatcher.addEventListener(PopMenuEvent::POP_BUTTON_SELECTED, [&](PopMenuEvent* answer) {
        order.push_back("dispatcher " + answer->buttonTitle + (general->show ? " after the next opened" : ""));
    });
    open();
    general->myContent->buttonSlots()[0]->select();
    EXPECT_EQ(order, (std::vector<QString>{"callback go", "dispatcher go after the next opened"}));
    EXPECT_EQ(secondCalls, 0) << "the old press never calls the new callback";
    EXPECT_EQ(general->shownContent()->mainTXT, "second");
    // Ten frames would be enough for a closing to end, so a missing POP_CLOSED shows that opening
    // again cancelled it.
    stepFrames(10);
    EXPECT_FALSE(notices.seen.contains(PopMenuEvent::POP_CLOSED)) << "replaced without closing";
    EXPECT_EQ(general->currentFrame(), general->totalFrames());

    // A second tap on a button still on screen while closing: no second callback.
    general->myContent->buttonSlots()[0]->select();
    general->myContent->buttonSlots()[0]->select();
    EXPECT_EQ(secondCalls, 1);
    // One press on the first dialog and two on the second: the dispatcher tells each press,
    // although the callback ran once.
    EXPECT_EQ(notices.seen.count(PopMenuEvent::POP_BUTTON_SELECTED), 3);
}

// The dialog has 8 frames. Opening moves one frame a tick and tells POP_SHOWS on the seventh tick;
// closing goes from 8 to 5 to 2, and the third tick reaches frame 1 and hides it.
TEST_F(PopMenuEngineTest, OpensFrameByFrameAndClosesThreeFramesATick)
{
    general->popUp2("", std::nullopt, content("text", {"ok"}));
    EXPECT_TRUE(general->visible());
    stepFrames(6);
    EXPECT_EQ(general->currentFrame(), 7);
    EXPECT_TRUE(notices.seen.isEmpty());
    stepFrames(1);
    EXPECT_EQ(notices.seen, QStringList{PopMenuEvent::POP_SHOWS}) << "on leaving the last but one";
    stepFrames(5);
    EXPECT_EQ(notices.seen.count(PopMenuEvent::POP_SHOWS), 1);
    EXPECT_EQ(general->currentFrame(), 8);

    general->close();
    stepFrames(1);
    EXPECT_EQ(general->currentFrame(), 5);
    stepFrames(1);
    EXPECT_EQ(general->currentFrame(), 2);
    EXPECT_TRUE(general->visible());
    stepFrames(1);
    EXPECT_FALSE(general->visible());
    EXPECT_EQ(general->currentFrame(), 1);
    EXPECT_EQ(notices.seen.count(PopMenuEvent::POP_CLOSED), 1);
    EXPECT_TRUE(general->myContent->buttonSlots().empty()) << "the body is cleared";

    // Each close() is answered by one POP_CLOSED on the next tick, even when the dialog is already
    // hidden; without a new close() nothing more is told.
    general->close();
    stepFrames(1);
    EXPECT_EQ(notices.seen.count(PopMenuEvent::POP_CLOSED), 2) << "a closed dialog tells once more";
    stepFrames(3);
    EXPECT_EQ(notices.seen.count(PopMenuEvent::POP_CLOSED), 2);
}

TEST_F(PopMenuEngineTest, TheCloseCallbackRunsAtEveryCloseUntilTheNextDialog)
{
    int closes = 0;
    general->popUp2("", std::nullopt, content("text"), 0, {}, {}, [&] { ++closes; });
    // The callback runs inside close(), before a frame has passed, and is not used up by the first
    // call. The next popUp2() replaces it, here with none.
    general->close();
    general->close();
    EXPECT_EQ(closes, 2);
    general->popUp2("", std::nullopt, content("text"));
    general->close();
    EXPECT_EQ(closes, 2);
}

TEST_F(PopMenuEngineTest, TheTimerClosesTheDialogAndCallsItsCallbackWithNothing)
{
    int plain = 0;
    general->popUp2("", std::nullopt, content("text"), 3000, {}, [&] { ++plain; });
    // One millisecond before the end the dialog is still shown, which pins the limit at exactly
    // 3000.
    advance(2999);
    EXPECT_TRUE(general->show);
    advance(1);
    EXPECT_FALSE(general->show);
    EXPECT_EQ(plain, 1);

    bool called = false;
    // A pointer that is not null, so that the check below proves the callback was really handed
    // null.
    PopMenuEvent* given = reinterpret_cast<PopMenuEvent*>(1);
    general->popUp2("", std::nullopt, content("text"), 3000, {}, [&](PopMenuEvent* e) {
        called = true;
        given = e;
    });
    advance(3000);
    EXPECT_TRUE(called);
    EXPECT_EQ(given, nullptr) << "a callback that takes one gets none";
}

TEST_F(PopMenuEngineTest, APressOrACloseStopsTheTimerOfItsOwnInstanceOnly)
{
    int timed = 0;
    general->popUp2("", std::nullopt, content("text", {"ok"}), 3000, {}, [&] { ++timed; });
    open();
    general->myContent->buttonSlots()[0]->select();
    EXPECT_FALSE(general->timerRunning());
    // Runs well past the 3000 of the stopped timer.
    advance(5000);
    EXPECT_EQ(timed, 0) << "the press ended the dialog: the timer does not close it again";

    // A timed please-wait on the application's dialog outlives a general dialog.
    PopMenu2::popUp("", std::nullopt, content("wait"), 40000);
    PopMenu1::popUp("", std::nullopt, content("message", {"ok"}));
    general->close();
    // Closes both dialogs, whichever of them has a timer.
    PopMenu::closeAll();
    EXPECT_FALSE(second->show) << "closeAll closes it";
    PopMenu2::popUp("", std::nullopt, content("wait"), 40000);
    PopMenu1::popUp("", std::nullopt, content("message", {"ok"}), 1000);
    // Ends the general dialog and its timer of 1000, and leaves the other timer of 40000 running.
    PopMenu1::closeInstance();
    EXPECT_TRUE(second->timerRunning());
    advance(40000);
    EXPECT_FALSE(second->show) << "it still closes at its time";

    PopMenu2::popUp("", std::nullopt, content("wait"), 40000);
    PopMenu1::popUp("", std::nullopt, content("message"), 1000);
    // The static call stops the timers of both dialogs without closing them.
    PopMenu::stopTimer();
    EXPECT_FALSE(second->timerRunning());
    EXPECT_FALSE(general->timerRunning());
}

TEST_F(PopMenuEngineTest, TheCancelButtonAnswersItsOwnDialogsLastEntryAmongTheCancelNames)
{
    // Set before the dialogs open, because the cancel answer is chosen when a content is shown.
    // The empty entry in the names matches nothing, not even the spacer.
    PopMenu::staticCanselEnabled({QString("back"), QString("cancel"), std::nullopt});
    // Both "back" and "cancel" are among the names; the later one wins, unlike the back rule,
    // which takes the first. The values after the title in data() are id, frame and the button's
    // data.
    general->popUp2("", std::nullopt, content("general", {"back", "", data("cancel", 5, 2, "kept")}), 0,
                    recordAnswers());
    second->popUp2("", std::nullopt, content("second", {"ok", "back"}), 0, recordAnswers());
    EXPECT_TRUE(general->cancelButton()->visible());
    ASSERT_TRUE(general->cancelAnswer().has_value());
    EXPECT_TRUE(logged("cancelButton is defined"));

    open();
    clickCancel(*general);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].buttonID, 5);
    EXPECT_EQ(answers[0].buttonTitle, "cancel");
    EXPECT_EQ(answers[0].buttonData, QVariant("kept"));
    EXPECT_TRUE(answers[0].field.isEmpty());

    // Each dialog keeps its own cancel answer, so the second is not affected by the one the
    // general dialog has just given.
    clickCancel(*second);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].buttonID, QVariant("back")) << "a plain entry answers with its title";

    second->popUp2("", std::nullopt, content("none", {"ok"}), 0, recordAnswers());
    // With no entry among the names there is nothing to answer, and the button is hidden.
    EXPECT_FALSE(second->cancelButton()->visible());
    EXPECT_FALSE(second->cancelAnswer().has_value());
}

TEST_F(PopMenuEngineTest, ThePanelFollowsTheBodyBetweenItsLeastHeightAndSixHundred)
{
    general->popUp2("", std::nullopt, content("text", {"ok"}));
    // The limit of 600 is applied first and the least height last, so a panel with a greater least
    // height would exceed 600.
    const double expected =
        std::max(std::min(general->myContent->height() + PopMenu::panelMargin, 600.0), general->panelLeastHeight());
    EXPECT_DOUBLE_EQ(general->panel()->height(), expected);

    std::vector<PopButtonEntry> many(40, PopButtonEntry("item"));
    general->popUp2("", std::nullopt, content("text", many));
    EXPECT_DOUBLE_EQ(general->panel()->height(), 600);

    // Stretched by hand to 900 to show that the next popUp2() brings the title field back within
    // the limit.
    general->titleField()->setHeight(900);
    general->popUp2("a title", std::nullopt, content("text"));
    EXPECT_LE(general->titleField()->height(), 600);
    EXPECT_EQ(general->icon()->currentFrame(), 1);
    general->popUp2("", popForm::PopMenuTypes::CAUTION(), content("text"));
    EXPECT_EQ(general->icon()->currentFrame(), 2);
}

TEST_F(PopMenuEngineTest, TallContentGrowsUpwardWithinTheVisibleBand)
{
    // The band is centred on the design height of 1024: (2024 - 1024) / 2 = 500 is added above and
    // below, which gives T = -500 and B = 1024 + 500.
    const double H = 2024; // T = -500, B = 1524
    PopMenu1::makeHeightDynamic(H, 1024);
    const double titleY = general->titleWrapper()->y();
    const double bodyY = general->myContent->y();
    EXPECT_DOUBLE_EQ(PopMenu1::titley0, titleY);
    EXPECT_DOUBLE_EQ(PopMenu1::contenty0, bodyY);

    // Buttons enough to be 300 taller than the body's design height, give or take a button.
    std::vector<PopButtonEntry> some(4, PopButtonEntry("item"));
    PopMenu1::popUp("", std::nullopt, content("text", some));
    // The height is known only after a layout, so the dialog is opened again for each button
    // added.
    while (general->myContent->height() < PopMenu1::contenth0 + 300) {
        some.emplace_back("item");
        PopMenu1::popUp("", std::nullopt, content("text", some));
    }
    const double d = general->myContent->height() - PopMenu1::contenth0;
    EXPECT_NEAR(general->titleWrapper()->y(), titleY - d, 0.001) << "the title moves up by as much";
    const double titleBottom = general->titleWrapper()->localToGlobal(QPointF(0, general->titleWrapper()->height())).y();
    // The body moves up by d as well, but its window does not start above the lower edge of the
    // title.
    EXPECT_NEAR(general->myContent->scroller()->maskRect().top(), std::max(bodyY - d, titleBottom), 0.001);

    // Far more than the band can hold, so title and window stop at its ends and the rest has to
    // scroll.
    std::vector<PopButtonEntry> cities(300, PopButtonEntry("city"));
    PopMenu1::popUp("", std::nullopt, content("text", cities));
    EXPECT_NEAR(general->titleWrapper()->localToGlobal(QPointF()).y(), -500, 0.001) << "the title stops at the top T";
    // The body's area marker is 5 shorter after a layout than when its design height was taken.
    EXPECT_NEAR(general->myContent->scroller()->maskRect().bottom(), 1524 - 5, 0.001) << "the window reaches B";

    // Places are worked out from the design values each time, so the growth of one dialog does not
    // add to the next.
    PopMenu1::popUp("", std::nullopt, content("short", {"ok"}));
    EXPECT_DOUBLE_EQ(general->titleWrapper()->y(), titleY) << "the next short dialog stands at the design places";
    EXPECT_DOUBLE_EQ(general->myContent->scroller()->maskRect().top(), bodyY);
    EXPECT_DOUBLE_EQ(general->myContent->scroller()->maskRect().height(), general->myContent->contentHeight() + 5)
        << "the design window again";

    // A height of 0 switches the growth off, and even the tall list leaves the title at its design
    // place.
    PopMenu1::makeHeightDynamic(0, 1024);
    PopMenu1::popUp("", std::nullopt, content("text", cities));
    EXPECT_DOUBLE_EQ(general->titleWrapper()->y(), titleY) << "the rule is off";
}

TEST_F(PopMenuEngineTest, TheBackdropIsRefreshedEveryFifthVisibleTickAndWhenTheAreaMoves)
{
    ASSERT_NE(general->backdrop(), nullptr);
    // A QImage gets a new cache key when it is replaced or drawn into, so equal keys mean that
    // there was no redraw.
    const auto key = [&] { return general->backdrop()->image().cacheKey(); };
    stepFrames(3);
    const qint64 hidden = key();
    general->popUp2("", std::nullopt, content("text"));
    stepFrames(1);
    const qint64 first = key();
    EXPECT_NE(first, hidden) << "the first visible tick draws";
    // Ticks two to five after the first drawing keep the picture; the sixth draws again.
    stepFrames(4);
    EXPECT_EQ(key(), first);
    stepFrames(1);
    EXPECT_NE(key(), first) << "every fifth tick";
    const qint64 fifth = key();

    // Moving the parent shifts the dialog against the visible area and forces a redraw on the next
    // tick, without waiting for the fifth.
    general->parent()->setX(30);
    stepFrames(1);
    EXPECT_NE(key(), fifth) << "the dialog moved against the visible area";

    // A tenth of 768 by 1024 is 76.8 by 102.4, and both are rounded up to whole pixels.
    EXPECT_EQ(general->backdrop()->image().width(), 77) << "a tenth of the stage the manager has not measured";
    EXPECT_EQ(general->backdrop()->image().height(), 103);
    const double sx = Obj::getScale(general->backdrop()->parent(), true);
    const double sy = Obj::getScale(general->backdrop()->parent(), false);
    // The scale undoes both the parent's scale and the reduction to a tenth: with sx = 1 it is
    // 10.1 across, one percent wider than needed, and with sy = 1 it is 10 down.
    EXPECT_DOUBLE_EQ(general->backdrop()->scaleX(), 1.01 / sx / 0.1);
    EXPECT_DOUBLE_EQ(general->backdrop()->scaleY(), 1 / sy / 0.1);
    EXPECT_TRUE(general->visible()) << "hidden only while the stage is drawn";
    // Index 0 puts the backdrop behind everything else in its parent.
    EXPECT_EQ(general->backdrop()->parent()->getChildIndex(general->backdrop()), 0);
}

TEST_F(PopMenuEngineTest, TheStaticFrontReachesTheGeneralDialogBuiltLast)
{
    // The static PopMenu calls go to whichever general dialog was built last, so the order of
    // building in the fixture matters here.
    EXPECT_EQ(PopMenu::lastBuilt(), general);
    EXPECT_EQ(PopMenu::frontDispatcher(), &general->popDispatcher);
    PopMenu::popUp("front", std::nullopt, content("text"));
    EXPECT_TRUE(general->show);
    EXPECT_TRUE(logged("POP MENU OPENED "));
    PopMenu1::popUp("", std::nullopt, content("text"));
    EXPECT_TRUE(logged("POP 2 MENU OPENED "));
    EXPECT_DOUBLE_EQ(PopMenu1::width(), general->getContentWidth());
    EXPECT_TRUE(PopMenu1::isExists());
}

TEST_F(PopMenuEngineTest, TheLanguagesBackTextBecomesTheDefaultNamesOnTheNextTurn)
{
    // The names are read on the turn after a dialog is built; advancing by 0 runs that turn
    // without moving the clock.
    advance(0);
    EXPECT_FALSE(PopMenu::backNames().has_value()) << "the language has no back text";
    contents::Contents::lang().t().saveValue(QStringLiteral("back"), QStringLiteral("return"));
    // Building another dialog after the text is saved starts a new reading, which fills the back
    // names and the cancel names alike.
    placed<PopMenu2>(QStringLiteral("PopMenu2"));
    advance(0);
    ASSERT_TRUE(PopMenu::backNames().has_value());
    EXPECT_EQ(*PopMenu::backNames(), PopMenu::Names{QString("return")});
    EXPECT_EQ(PopMenu::cancelNames(), PopMenu::Names{QString("return")});
}

TEST_F(PopMenuEngineTest, ATapOnTheBackgroundRunsTheBackRule)
{
    PopMenu::backEnable(QStringLiteral("back"));
    general->popUp2("", std::nullopt, content("text", {"back"}), 0, recordAnswers());
    open();
    // The point lies low on the stage, clear of the panel, so the background gets the tap and not
    // the button.
    tap({384, 990});
    EXPECT_EQ(answers.size(), 1u);
}

} // namespace
