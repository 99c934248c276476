/*
 * Drives the message, wait, question and pick-list dialogs that Hints opens and checks their
 * buttons, timers and callbacks. The tests call Hints first, usually run open() next, and then
 * move the clock or act as the user through press(), backKey() and tap(). What is shown is read
 * from the fixture's `second` dialog, while `general` serves to show that the two do not disturb
 * each other. Captions come from the shared language table, which the constructor fills before
 * each test.
 */
#include "post/ui/pages/Hints.h"

#include "popForm/DialogEngineFixture.h"
#include "popForm/PopButton.h"
#include "popForm/PopFieldInterface.h"
#include "popForm/PopMenuFields.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using popForm::PopButtonData;
using popForm::PopButtonEntry;
using popForm::PopMenu;
using popForm::PopMenuEvent;

namespace {

// The stock dialogs on the layout's two dialogs, with the shipped captions.
class HintsTest : public DialogEngineTest
{
protected:
    HintsTest()
    {
        auto& lang = contents::Contents::lang();
        lang.t().saveValue("yes", "بله");
        lang.t().saveValue("no", "خیر");
        lang.t().saveValue("back", "بازگشت");
        lang.t().saveValue("search", "جستجو");
        lang.t().saveValue("please_wait", "لطفا منتظر بمانید");
        lang.t().saveValue("no_internet", "دسترسی به اینترنت امکان پذیر نمی باشد");
        lang.t().saveValue("no_matches_found", "");
        // These two calls get the caption as a literal, apart from the language table, so a test
        // that changes "back" in the table leaves them as they are.
        PopMenu::backEnable(QStringLiteral("بازگشت"));
        PopMenu::staticCanselEnabled({QStringLiteral("بازگشت")});
    }
    // Hints is reached through static calls, so an open dialog could outlast the test. This
    // destructor runs before the base one, while the dialog fixture still exists.
    ~HintsTest() override { Hints::hide(); }

    // Dereferences without a check, so it may be called only once a dialog has been given its
    // content.
    const popForm::PopMenuContent& shown() const { return *second->shownContent(); }
    std::vector<QString> buttonTitles() const
    {
        std::vector<QString> titles;
        // An entry is either shared button data with its own title or plain text; one list may mix
        // both, as the pick-list test does.
        for (const PopButtonEntry& entry : shown().buttonList)
            titles.push_back(entry.sharedData() ? entry.sharedData()->title : entry.text());
        return titles;
    }
    // Slots count from 0 over every button shown, the leading ones included, and the index is not
    // range-checked.
    void press(int slot) { second->myContent->buttonSlots()[std::size_t(slot)]->select(); }
};

TEST_F(HintsTest, AMessageClosesByItselfAfterItsDelayAndCallsOnlyOnItsButton)
{
    int canceled = 0;
    Hints::show("text", true, -1, [&] { ++canceled; });
    open();
    EXPECT_EQ(buttonTitles(), std::vector<QString>{"بازگشت"});
    // A delay of -1 stands for 3000 ms: still open at 2999, closed one millisecond later, and the
    // callback has not run.
    advance(2999);
    EXPECT_TRUE(Hints::isOpen());
    advance(1);
    EXPECT_FALSE(Hints::isOpen());
    EXPECT_EQ(canceled, 0);

    std::vector<QString> answers;
    Hints::show("text", true, -1, [&](PopMenuEvent* e) { answers.push_back(e->buttonTitle); });
    open();
    advance(1000);
    EXPECT_TRUE(backKey());
    // Together 6000 ms, well past the 3000 ms delay, so a timer that survived the back key would
    // have added a second answer.
    advance(5000);
    EXPECT_EQ(answers, std::vector<QString>{"بازگشت"});
}

TEST_F(HintsTest, AMessageWithoutATimerStaysAndOneWithoutAButtonHasNone)
{
    // A delay of 0 means no timer at all, not an immediate close.
    Hints::show("stays", true, 0);
    open();
    advance(1000 * 60 * 60);
    EXPECT_TRUE(Hints::isOpen());
    EXPECT_FALSE(second->timerRunning());

    Hints::show("no button", false, 0);
    open();
    EXPECT_TRUE(shown().buttonList.empty());
    EXPECT_TRUE(backKey()) << "the key is kept while a dialog shows";
    EXPECT_TRUE(Hints::isOpen());
    Hints::hide();
    EXPECT_FALSE(Hints::isOpen());

    // The longest delay the pages ask for, 60 hours, is kept whole.
    Hints::show("later", true, 1000LL * 60 * 60 * 60);
    open();
    // The delay is 216,000,000 ms; the dialog must still be open one millisecond before that.
    advance(1000LL * 60 * 60 * 60 - 1);
    EXPECT_TRUE(Hints::isOpen());
    advance(1);
    EXPECT_FALSE(Hints::isOpen());
}

TEST_F(HintsTest, ASecondTimedMessageClosesItsOwnDelayAfterItsCall)
{
    Hints::show("first");
    open();
    advance(2000);
    Hints::show("second");
    // A timer left over from the first message would fire 1000 ms into this step, at 3000. The
    // second message is due at 2000 + 3000 = 5000.
    advance(2999);
    EXPECT_TRUE(Hints::isOpen());
    EXPECT_EQ(shown().mainTXT, "second");
    advance(1);
    EXPECT_FALSE(Hints::isOpen());
}

TEST_F(HintsTest, PleaseWaitWithoutACallbackIgnoresTheBackKeyAndClosesAfterFortySeconds)
{
    Hints::pleaseWait();
    open();
    EXPECT_TRUE(shown().buttonList.empty());
    EXPECT_EQ(shown().mainTXT, "لطفا منتظر بمانید");
    EXPECT_TRUE(backKey());
    EXPECT_TRUE(Hints::isOpen());
    // A dialog of the general instance does not stop this one's timer.
    general->popUp2("", std::nullopt, content("other", {"ok"}), 0);
    open();
    general->close();
    stepFrames(10);
    // With the next step this puts the closing at exactly 40000 ms.
    advance(39999);
    EXPECT_TRUE(Hints::isOpen());
    advance(1);
    EXPECT_FALSE(Hints::isOpen());
}

TEST_F(HintsTest, PleaseWaitWithACallbackCallsItAsItIsDeclared)
{
    int plain = 0;
    // Passing a callback changes the dialog: it gains the back button and loses the timer. The
    // callback may take no argument or the event.
    Hints::pleaseWait([&] { ++plain; });
    open();
    EXPECT_EQ(buttonTitles(), std::vector<QString>{"بازگشت"});
    EXPECT_FALSE(second->timerRunning());
    EXPECT_TRUE(backKey());
    EXPECT_EQ(plain, 1);

    QString pressed;
    Hints::pleaseWait([&](PopMenuEvent* e) { pressed = e->buttonTitle; });
    open();
    press(0);
    EXPECT_EQ(pressed, "بازگشت");
}

TEST_F(HintsTest, AQuestionHasItsTwoButtonsOnOneLineAndNoBackWay)
{
    int done = 0;
    Hints::ask("title", "sure?", [&] { ++done; });
    open();
    ASSERT_EQ(buttonTitles(), (std::vector<QString>{"بله", "خیر"}));
    for (const PopButtonEntry& entry : shown().buttonList) {
        ASSERT_NE(entry.sharedData(), nullptr);
        EXPECT_EQ(entry.sharedData()->buttonFrame, 1u);
        EXPECT_TRUE(entry.sharedData()->selectable);
        EXPECT_TRUE(entry.sharedData()->singleLine);
    }
    EXPECT_FALSE(second->timerRunning());
    EXPECT_TRUE(backKey());
    // The same point cancels a pick list in a later test; here neither it nor the back key may
    // answer the question.
    tap({384, 990});
    EXPECT_TRUE(Hints::isOpen());
    press(1);
    EXPECT_EQ(done, 0) << "no without onCanceled calls nothing";
    EXPECT_FALSE(Hints::isOpen());

    int declined = 0;
    Hints::ask("title", "sure?", [&] { ++done; }, nullptr, [&] { ++declined; });
    open();
    press(1);
    Hints::ask("title", "sure?", [&] { ++done; }, nullptr, [&] { ++declined; });
    open();
    press(0);
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(HintsTest, AMessageOverAQuestionReplacesItAndNoQuestionCallbackRuns)
{
    int calls = 0;
    Hints::ask("title", "sure?", [&] { ++calls; }, nullptr, [&] { ++calls; });
    open();
    Hints::show("instead");
    open();
    EXPECT_EQ(shown().mainTXT, "instead");
    // Slot 0 was "yes" in the question and is now the message's own button, so a leftover question
    // callback would be counted here.
    press(0);
    advance(5000);
    EXPECT_EQ(calls, 0);
}

TEST_F(HintsTest, CaptionsAreReadAtEachCall)
{
    Hints::show("text");
    open();
    EXPECT_EQ(buttonTitles(), std::vector<QString>{"بازگشت"});
    contents::Contents::lang().t().saveValue("back", "برگشت");
    // Read without open(): the new caption is already in the content when show() returns.
    Hints::show("text");
    EXPECT_EQ(buttonTitles(), std::vector<QString>{"برگشت"});
}

TEST_F(HintsTest, APickListLeadsWithItsOwnButtonsAndCountsThemInTheItemIds)
{
    std::vector<PopMenuEvent> picked;
    // Keeps copies, not the pointers handed in, because the events are checked after later dialogs
    // have opened.
    auto record = [&](PopMenuEvent* e) { picked.push_back(e->copy()); };
    // This item brings its own id, 41; the plain text "Tehran" has none and is identified by its
    // slot.
    const auto city = std::make_shared<PopButtonData>("Tabriz", 5, QVariant(41), true, false, true, QString(""),
                                                      QVariant("data"));
    Hints::selector("cities", "pick", {QString("Tehran"), city}, record, [](const QString&) {}, 1, 2);
    open();
    EXPECT_EQ(buttonTitles(), (std::vector<QString>{"جستجو", "بازگشت", "", "Tehran", "Tabriz"}));
    EXPECT_EQ(shown().buttonsInterface, (std::vector<unsigned>{1, 1, 2, 2, 2})) << "the item frame repeats";
    EXPECT_EQ(shown().mainTXT, "pick");
    press(3);
    Hints::selector("cities", "pick", {QString("Tehran"), city}, record);
    open();
    EXPECT_EQ(buttonTitles(), (std::vector<QString>{"بازگشت", "", "Tehran", "Tabriz"}));
    press(2);
    Hints::selector("cities", "pick", {QString("Tehran"), city}, record);
    open();
    press(3);
    ASSERT_EQ(picked.size(), 3u);
    // With a search callback three buttons lead the list, so Tehran is 3; without it two lead, so
    // Tehran is 2. Tabriz keeps 41 in either layout.
    EXPECT_EQ(picked[0].buttonID, QVariant(3));
    EXPECT_EQ(picked[1].buttonID, QVariant(2));
    EXPECT_EQ(picked[2].buttonID, QVariant(41));
    EXPECT_EQ(picked[2].buttonTitle, "Tabriz");
    EXPECT_EQ(picked[2].buttonData, QVariant("data"));
}

TEST_F(HintsTest, AnEmptyPickListSaysSoAboveItsText)
{
    Hints::selector("t", "text", {}, [] {});
    EXPECT_EQ(shown().mainTXT, "\ntext");
    // A single item is enough to drop the notice and its line break.
    Hints::selector("t", "text", {QString("one")}, [] {});
    EXPECT_EQ(shown().mainTXT, "text");
}

TEST_F(HintsTest, APickListCancelledByTheBackKeyPassesNoSearchText)
{
    std::vector<QVariant> canceled;
    auto onCancel = [&](const QVariant& typed) { canceled.push_back(typed); };
    Hints::selector("t", "text", {QString("one")}, [] {}, [](const QString&) {}, 1, 2, onCancel);
    open();
    EXPECT_TRUE(backKey());
    // No search callback this time: cancelling hands over an invalid QVariant with or without the
    // search field.
    Hints::selector("t", "text", {QString("one")}, [] {}, {}, 1, 2, onCancel);
    open();
    tap({384, 990});
    ASSERT_EQ(canceled.size(), 2u);
    EXPECT_FALSE(canceled[0].isValid());
    EXPECT_FALSE(canceled[1].isValid());
}

TEST_F(HintsTest, TheSearchButtonGetsTheTypedTextAfterTheListHasClosed)
{
    // Both start values are the opposite of what is expected, so a callback that did not run fails
    // both checks.
    QString typed = "none";
    bool openAtCall = true;
    Hints::selector("t", "text", {QString("one")}, [] {}, [&](const QString& text) {
        typed = text;
        openAtCall = Hints::isOpen();
    });
    open();
    const auto fields = second->myContent->getFields();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->title(), "جستجو");
    fields[0]->update(QString("Qom"));
    press(0);
    EXPECT_EQ(typed, "Qom");
    EXPECT_FALSE(openAtCall);
}

} // namespace
} // namespace post::ui::pages
