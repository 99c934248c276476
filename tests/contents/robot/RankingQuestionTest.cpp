/*
 * Takes the rating question from counted time to a pressed button in the general dialog. Each test
 * starts the count, advances the clock by the full required time and opens the dialog, then reads
 * the outcome from RankingSystem and GlobalStorage. Both keep their state outside the fixture, so
 * it is reset before and after each test.
 */
#include "contents/robot/RankingSystem.h"

#include "dataManager/GlobalStorage.h"
#include "platform/storage/NamedStore.h"
#include "platform/system/UrlOpener.h"
#include "popForm/DialogEngineFixture.h"
#include "popForm/PopButton.h"

#include <QTemporaryDir>

using contents::Contents;
using contents::robot::RankingSystem;

namespace {

// The question in the general dialog, with the shipped texts.
class RankingQuestionTest : public DialogEngineTest
{
protected:
    RankingQuestionTest()
    {
        // The temporary folder is set and the open store closed before the texts are set up, so an
        // answer saved by another test does not count here.
        platform::storage::NamedStore::setDefaultFolder(stores.path());
        GlobalStorage::close();
        Contents::setUp({}, true, false, false);
        // The caption comes from the language texts, so this has to follow Contents::setUp.
        popForm::PopMenu::backEnable(Contents::lang().t().text("back"));
        RankingSystem::forgetRun();
        platform::system::UrlOpener::setHandler([](const QUrl&) { return true; });
    }
    ~RankingQuestionTest() override
    {
        RankingSystem::forgetRun();
        platform::system::UrlOpener::setHandler({});
        GlobalStorage::close();
    }
    void press(const QString& key)
    {
        // Selecting rebuilds the slots: the button is held apart first.
        platform::display::Ref<popForm::PopButton> pressed;
        // Buttons are found by their translated caption. Several entries carry the caption of
        // "yes", so the search takes the first slot that is also visible.
        for (const auto& slot : general->myContent->buttonSlots())
            if (!pressed && slot && slot->visible() && slot->title == Contents::lang().t().text(key))
                pressed = slot;
        // A failed ASSERT leaves only this function, which must therefore return void; the calling
        // test runs on.
        ASSERT_TRUE(pressed) << "no shown button " << key.toStdString();
        pressed->select();
    }

    QTemporaryDir stores;
};

} // namespace

TEST_F(RankingQuestionTest, FortyMinutesAskWithThreeShownButtonsThatTheBackKeyDoesNotAnswer)
{
    RankingSystem::start();
    advance(RankingSystem::requiredDurationTime);
    open();
    ASSERT_TRUE(general->show);
    const auto& shown = general->shownContent();
    EXPECT_EQ(shown->mainTXT, Contents::lang().t().text("do_you_whant_to_rank"));
    std::vector<unsigned> frames;
    QStringList captions;
    for (const auto& entry : shown->buttonList) {
        frames.push_back(entry.data()->buttonFrame);
        captions << entry.title();
    }
    // Frame 1 stands at indexes 3, 4 and 8, which in the captions below are yes, later and the
    // refusal. The six entries with frame 0 repeat the caption of yes.
    EXPECT_EQ(frames, (std::vector<unsigned>{0, 0, 0, 1, 1, 0, 0, 0, 1}));
    const QString yes = Contents::lang().t().text("yes");
    EXPECT_EQ(captions, (QStringList{yes, yes, yes, yes, Contents::lang().t().text("later"), yes, yes, yes,
                                     Contents::lang().t().text("dont_remind_me_again")}));

    backKey();
    // The frames leave time for a closing dialog to go, so one still shown was not answered.
    stepFrames(8);
    EXPECT_TRUE(general->show);
    EXPECT_FALSE(RankingSystem::isCounting());
    EXPECT_EQ(RankingSystem::watchedDuration(), RankingSystem::requiredDurationTime);
}

TEST_F(RankingQuestionTest, YesOpensTheStoreAndEndsThePrompt)
{
    RankingSystem::start();
    advance(RankingSystem::requiredDurationTime);
    open();
    press("yes");
    // Yes is saved as well as ending the count, whereas later also sets the time to zero but goes
    // on counting.
    EXPECT_TRUE(GlobalStorage::load(RankingSystem::rankedKey).toBool());
    EXPECT_EQ(RankingSystem::watchedDuration(), 0);
    EXPECT_FALSE(RankingSystem::isCounting());
}

TEST_F(RankingQuestionTest, LaterCountsFortyMinutesAfresh)
{
    RankingSystem::start();
    advance(RankingSystem::requiredDurationTime);
    open();
    press("later");
    EXPECT_TRUE(RankingSystem::isCounting());
    EXPECT_EQ(RankingSystem::watchedDuration(), 0);
}
