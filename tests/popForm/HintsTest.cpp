/*
 * Drives the stock messages, questions, text dialogs and pick lists of Hints and checks what they
 * show and whom they answer. A test calls Hints, reads the content now on the general dialog, then
 * ends it with a button, the back key, hide() or the manual clock, and looks at what the callbacks
 * recorded. The back key reaches the Back entries because the fixture registers that name. The
 * closing test needs no dialog: it loads a language file and checks the report about a text it
 * lacks.
 */
#include "DialogEngineFixture.h"

#include "contents/ContentsTestSupport.h"
#include "popForm/Hints.h"
#include "popForm/PopButton.h"
#include "popForm/PopMenuFields.h"

namespace {

using popForm::Hints;
using popForm::PopButtonEntry;
using popForm::PopMenu;
using popForm::PopMenuEvent;

class HintsTest : public DialogEngineTest
{
protected:
    // The base constructor has just cleared the back names, so they are registered after it; the
    // base destructor clears them again.
    HintsTest() { PopMenu::backEnable(PopMenu::Names{QString("Back"), QString("Cancel")}); }

    // Dereferences without a check, so a content must have been shown first.
    const popForm::PopMenuContent& shown() const { return *general->shownContent(); }
    // Presses the shown entry of that title, as a tap does.
    void pressTitled(const QString& title)
    {
        // The first match wins, so an item that shares its title with a fixed entry has to be
        // pressed by its slot. Empty slots are skipped.
        for (const auto& slot : general->myContent->buttonSlots())
            if (slot && slot->title == title) {
                slot->select();
                return;
            }
        ADD_FAILURE() << "no button " << title.toStdString();
    }
};

TEST_F(HintsTest, WithoutALanguageFileTheEnglishTextsStandIn)
{
    const std::vector<std::pair<QString, QString>> texts{
        {Hints::id_yes, "Yes"},   {Hints::id_no, "No"},         {Hints::id_submit, "Submit"},
        {Hints::id_back, "Back"}, {Hints::id_search, "Search"}, {Hints::id_please_wait, "Please wait"},
        {Hints::id_no_internet, "Connection Error"},
    };
    for (const auto& [key, text] : texts)
        EXPECT_EQ(Hints::text(key), text) << key.toStdString();
    // The key is absent from the store, so the pick list falls back to its English text. A stored
    // empty string would count as a text and replace that.
    EXPECT_FALSE(contents::Contents::lang().t().has(Hints::id_no_matches_found));
    EXPECT_NO_THROW(Hints::controlLanguages());
}

TEST_F(HintsTest, AMessageClosesAfterThreeSecondsOrNeverWithADelayOfNothing)
{
    Hints::show("saved");
    ASSERT_EQ(shown().buttonList.size(), 1u);
    EXPECT_EQ(shown().buttonList[0].title(), "Back");
    // The default delay is 3000 ms: the message is still open at 2999 and closes with the next
    // millisecond.
    advance(2999);
    EXPECT_TRUE(general->show);
    advance(1);
    EXPECT_FALSE(general->show);

    // With false there is no Back button and with 0 no timer, so hide() is what ends this message.
    Hints::show("kept", false, 0);
    EXPECT_TRUE(shown().buttonList.empty());
    advance(100000);
    EXPECT_TRUE(general->show);
    Hints::hide();
    EXPECT_FALSE(general->show);
}

TEST_F(HintsTest, AMessagesCloseCallbackRunsOnceByButtonOrByTimer)
{
    for (const bool byButton : {true, false}) {
        int closes = 0;
        // A delay of -1 still gives a timer that fires within the 5000 ms below. After a close by
        // button, the same wait runs past the timer's moment, so a second call would be counted.
        Hints::show("saved", true, -1, nullptr, "", [&] { ++closes; });
        open();
        if (byButton)
            backKey();
        advance(5000);
        stepFrames(5);
        EXPECT_EQ(closes, 1) << (byButton ? "by the button" : "by the timer");
    }
}

TEST_F(HintsTest, PleaseWaitClosesByItselfOnlyWithoutACallback)
{
    Hints::pleaseWait();
    EXPECT_EQ(shown().mainTXT, "Please wait");
    EXPECT_TRUE(shown().buttonList.empty());
    // The wait is 40000 ms: open at 39999, closed one millisecond later.
    advance(39999);
    EXPECT_TRUE(general->show);
    advance(1);
    EXPECT_FALSE(general->show);

    std::vector<QString> got;
    // With a callback the user gets a Back button in place of the timer. The callback allows for a
    // null answer, which would be recorded as "none".
    Hints::pleaseWait([&](PopMenuEvent* answer) { got.push_back(answer ? answer->buttonTitle : "none"); });
    ASSERT_EQ(shown().buttonList.size(), 1u);
    EXPECT_FALSE(general->timerRunning());
    open();
    EXPECT_TRUE(backKey());
    EXPECT_EQ(got, std::vector<QString>{"Back"});
}

TEST_F(HintsTest, ANoAnswerCallsTheRefusalWithNothingAndYesTheDoneWithTheAnswer)
{
    bool refusedWithNothing = false;
    // The final 2 is the number of lines of the description field, which takes its default label
    // here.
    Hints::ask("title", "sure?", [] {}, nullptr, [&](PopMenuEvent* e) { refusedWithNothing = e == nullptr; }, 1, 1, 2);
    ASSERT_NE(shown().fieldDatas, nullptr);
    EXPECT_EQ(shown().fieldDatas->tagNames, std::vector<QString>{QString::fromUtf8("توضیح:")});
    EXPECT_EQ(shown().fieldDatas->numLines[0], 2u);
    ASSERT_EQ(shown().buttonList.size(), 2u);
    EXPECT_TRUE(shown().buttonList[0].data()->singleLine);
    EXPECT_TRUE(shown().buttonList[1].data()->singleLine);
    open();
    // The question has just the two entries Yes and No, and neither is a registered back name. The
    // key is therefore swallowed and the question stays open.
    EXPECT_TRUE(backKey()) << "the question is kept";
    EXPECT_TRUE(general->show);
    pressTitled("No");
    EXPECT_TRUE(refusedWithNothing);

    QVariantMap description;
    // The answer's field map is keyed by the label, so the preset "why" comes back under the label
    // passed here.
    Hints::ask("title", "sure?", [&](PopMenuEvent* e) { description = e->field; }, nullptr, {}, 1, 1, 1,
               QString::fromUtf8("توضیح:"), "why");
    pressTitled("Yes");
    EXPECT_EQ(description.value(QString::fromUtf8("توضیح:")), QVariant("why"));
}

TEST_F(HintsTest, HideClosesAQuestionWithoutAnswering)
{
    int calls = 0;
    // Both callbacks raise the same counter, so zero proves that neither ran, even after the extra
    // frames.
    Hints::ask("title", "sure?", [&] { ++calls; }, nullptr, [&] { ++calls; });
    Hints::hide();
    stepFrames(10);
    EXPECT_FALSE(general->show);
    EXPECT_EQ(calls, 0);
}

TEST_F(HintsTest, TheTextDialogAnswersBackWithTheAnswer)
{
    // A starting value that no answer would give tells an empty answer from a callback that did
    // not run.
    QString typed = "untouched";
    QString back;
    Hints::getText("title", "name?", "name", [&](PopMenuEvent* e) { typed = e->field.value("name").toString(); },
                   [&](PopMenuEvent* e) { back = e->buttonTitle; }, "default", false, nullptr, 1, 1, "Ali");
    pressTitled("Submit");
    EXPECT_EQ(typed, "Ali");
    Hints::getText("title", "name?", "name", [] {}, [&](PopMenuEvent* e) { back = e->buttonTitle; });
    open();
    backKey();
    EXPECT_EQ(back, "Back");
}

TEST_F(HintsTest, APickListWithoutItemsSaysSoAboveItsText)
{
    Hints::selector("title", "pick", {}, [] {}, [](const QString&) {});
    EXPECT_EQ(shown().mainTXT, "No matches found\npick");
    contents::Contents::lang().t().saveValue(Hints::id_no_matches_found, QString(""));
    Hints::selector("title", "pick", {}, [] {});
    EXPECT_EQ(shown().mainTXT, "\npick") << "the shipped text is empty: an empty first line";
    EXPECT_TRUE(logged("namesArray : 2"));
}

TEST_F(HintsTest, APickListPutsSearchAndBackFirstAndItsItemsOnTheItemFrame)
{
    std::vector<PopButtonEntry> cities{"Tehran", "Tabriz", std::make_shared<popForm::PopButtonData>("Qom", 5, 3)};
    std::vector<QVariant> picked;
    Hints::selector("title", "pick", cities, [&](PopMenuEvent* e) { picked.push_back(e->buttonID); },
                    [](const QString&) {}, 1, 2);
    ASSERT_EQ(shown().buttonList.size(), 6u);
    EXPECT_EQ(shown().buttonList[0].title(), "Search");
    EXPECT_EQ(shown().buttonList[1].title(), "Back");
    EXPECT_TRUE(shown().buttonList[2].isSpacer());
    // One frame number per entry: Search and Back take the default 1, while the spacer and the
    // three items take the item frame 2. Qom's own frame 5 still wins when its button is drawn.
    EXPECT_EQ(shown().buttonsInterface, (std::vector<unsigned>{1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(general->myContent->buttonSlots()[5]->currentFrame(), 5) << "data keeps its own frame";
    pressTitled("Tabriz");
    pressTitled("Qom");
    // The index counts the fixed entries: Search 0, Back 1, spacer 2, Tehran 3, Tabriz 4. Qom is
    // pressed after the list has answered, so it adds nothing.
    EXPECT_EQ(picked, std::vector<QVariant>{4}) << "a plain item's index; the list answers once";
    Hints::selector("title", "pick", cities, [&](PopMenuEvent* e) { picked.push_back(e->buttonID); });
    pressTitled("Qom");
    // Qom brings its own ID 3, which is reported in place of its index.
    EXPECT_EQ(picked, (std::vector<QVariant>{4, 3}));

    // The last argument drops Search, Back and the spacer, but the first two positions keep the
    // default frame, so Tehran is drawn with frame 1 and Qom with 2.
    Hints::selector("title", "pick", {"Tehran", "Tabriz", "Qom"}, [] {}, {}, 1, 2, {}, 1, false);
    EXPECT_EQ(shown().buttonList.size(), 3u);
    EXPECT_EQ(general->myContent->buttonSlots()[2]->currentFrame(), 2);
    EXPECT_EQ(general->myContent->buttonSlots()[0]->currentFrame(), 1) << "without fixed entries the first two take the default";
}

TEST_F(HintsTest, SearchAndBackAnswerAsTheirEntriesAlsoForItemsOfTheirTitles)
{
    QStringList calls;
    const auto pick = [&] {
        Hints::selector(
            "title", "pick", {"Tehran", "Back"}, [&](PopMenuEvent* e) { calls << "item " + e->buttonTitle; },
            [&](const QString& text) { calls << "search " + text; }, 1, 2,
            [&](QObject* none) { calls << (none == nullptr ? "back with null" : "back"); }, 1, true, "Teh");
    };
    pick();
    pressTitled("Search");
    EXPECT_FALSE(general->show);
    pick();
    // Slots 0 to 3 hold Search, Back, the spacer and Tehran. Pressing by title would hit slot 1,
    // so the item is taken by position; its title still sends the answer to the back callback,
    // with null.
    general->myContent->buttonSlots()[4]->select(); // the item titled "Back"
    pick();
    open();
    backKey();
    pick();
    pressTitled("Tehran");
    EXPECT_EQ(calls, (QStringList{"search Teh", "back with null", "back with null", "item Tehran"}));
    EXPECT_TRUE(logged("let this menu close"));
}

TEST_F(HintsTest, NoInternetIsAClosingMessageWhoseFirstArgumentIsIgnored)
{
    int closes = 0;
    Hints::noInternet(QVariant(42), [&] { ++closes; });
    EXPECT_EQ(shown().mainTXT, "Connection Error");
    EXPECT_TRUE(Hints::isOpen());
    advance(3000);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Hints::isOpen());
}

class HintsLanguageTest : public contents::test::DataFilesTest
{
};

TEST_F(HintsLanguageTest, ALanguageFileWithoutTheSubmitTextIsReportedToTheDeveloper)
{
    contents::Contents::langFile = write("language.xml", R"(<lang><currentlang>fa</currentlang>
  <language_info><fa rtl="1" arabic="1"/></language_info>
  <texts><back><fa>بازگشت</fa></back></texts></lang>)");
    // The file has to be named before setUp reads it. It holds a text for back but none for
    // submit.
    contents::Contents::setUp({}, true, false, false);
    try {
        Hints::controlLanguages();
        ADD_FAILURE() << "no throw";
    } catch (const QString& text) {
        // The thrown value is a plain QString with the tag ready to paste, so it is caught by type
        // and compared whole.
        EXPECT_EQ(text, QString::fromUtf8("Add below tag to language.xml\n\n\t<id_submit>\n\t\t<fa>ثبت</fa>\n\t</id_submit>\n\n\n"));
    }
    // The contents are static, so the state without a language is put back for later tests.
    contents::Contents::setUp({}, false, false, false);
}

} // namespace
