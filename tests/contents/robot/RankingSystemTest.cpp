/*
 * Checks how foreground time adds up to the rating question, what is saved of it and how answers
 * change the count. Time moves on the manual clock, while going to the background, restarting and
 * answering are triggered by hand. RankingSystem keeps its run in static state, so forgetRun()
 * comes before each simulated new run, and only what was saved carries over. The last test swaps
 * in language files that lack some of the needed texts.
 */
#include "contents/robot/RankingSystem.h"

#include "contents/Contents.h"
#include "dataManager/FreshStores.h"
#include "platform/files/Folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using contents::Contents;
using contents::robot::RankingSystem;

namespace {

// In milliseconds, the unit that advance() and the watched duration share.
constexpr qint64 minute = 60 * 1000;

class RankingSystemTest : public FreshStoresTest
{
protected:
    RankingSystemTest()
    {
        RankingSystem::forgetRun();
        Contents::setUp({}, true, false, false);
    }
    ~RankingSystemTest() override
    {
        RankingSystem::forgetRun();
        // langFile is static and useTexts() changes it, so it is put back for the tests that
        // follow.
        Contents::langFile = QStringLiteral("Data/language.xml");
    }
    // A new run: what was counted since the last save is lost.
    void newRun()
    {
        // The order matters: the counted time is dropped first, then the application restarts, and
        // start() has only the saved value to go on.
        RankingSystem::forgetRun();
        restart();
        RankingSystem::start();
    }
    void toBackground() { runtime.application().deactivate(); }
    void toForeground() { runtime.application().activate(); }
    // A language file of the test's own, relative to the application folder.
    void useTexts(const QByteArray& texts)
    {
        QFile file(files.filePath("language.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<lang><currentlang>fa</currentlang><language_info><fa rtl=\"1\" arabic=\"1\"/></language_info>"
                   "<texts>" + texts + "</texts></lang>");
        file.close();
        // The path is stored relative to the application folder, which is why the temporary folder
        // is made inside it.
        Contents::langFile = QDir(platform::files::Folders::application()).relativeFilePath(file.fileName());
        Contents::setUp({}, true, false, false);
    }

    QTemporaryDir files{platform::files::Folders::application() + "/rank-test-XXXXXX"};
};

} // namespace

TEST_F(RankingSystemTest, OnlyForegroundTimeCountsAndItSurvivesARestart)
{
    RankingSystem::start();
    EXPECT_TRUE(RankingSystem::isCounting());
    advance(39 * minute);
    toBackground();
    EXPECT_FALSE(RankingSystem::isCounting());
    advance(30 * minute);
    // The 30 minutes in the background add nothing to the 39 counted before.
    EXPECT_EQ(RankingSystem::watchedDuration(), 39 * minute);

    newRun();
    EXPECT_EQ(RankingSystem::watchedDuration(), 39 * minute);
    // 39 minutes and 59 seconds: one second short, so it still counts. The next second makes 40
    // minutes, which stops the count and saves the total.
    advance(minute - 1000);
    EXPECT_TRUE(RankingSystem::isCounting());
    advance(1000);
    EXPECT_EQ(RankingSystem::watchedDuration(), RankingSystem::requiredDurationTime);
    EXPECT_FALSE(RankingSystem::isCounting());
    EXPECT_EQ(GlobalStorage::load(RankingSystem::durationKey).toInt(), RankingSystem::requiredDurationTime);
}

TEST_F(RankingSystemTest, TimeSinceTheLastSaveIsLostWhenTheProcessIsKilled)
{
    RankingSystem::start();
    advance(10 * minute);
    // Going to the background saves the 10 minutes. The 5 after the return are never saved, so the
    // new run starts from 10 and not 15.
    toBackground();
    toForeground();
    advance(5 * minute);
    newRun();
    EXPECT_EQ(RankingSystem::watchedDuration(), 10 * minute);
}

TEST_F(RankingSystemTest, LaterAsksAgainAfterAnotherFortyMinutes)
{
    RankingSystem::start();
    advance(RankingSystem::requiredDurationTime);
    ASSERT_FALSE(RankingSystem::isCounting());
    // An answer is given as the button's translated caption, not as its key.
    RankingSystem::answer(Contents::lang().t().text("later"));
    EXPECT_EQ(RankingSystem::watchedDuration(), 0);
    // The zero is saved too, so a restart would not bring the old 40 minutes back.
    EXPECT_EQ(GlobalStorage::load(RankingSystem::durationKey).toInt(), 0);
    advance(RankingSystem::requiredDurationTime - 1000);
    EXPECT_TRUE(RankingSystem::isCounting());
    advance(1000);
    EXPECT_FALSE(RankingSystem::isCounting());
}

TEST_F(RankingSystemTest, DontRemindMeAgainEndsThePromptForGood)
{
    RankingSystem::start();
    advance(RankingSystem::requiredDurationTime);
    RankingSystem::answer(Contents::lang().t().text("dont_remind_me_again"));
    EXPECT_TRUE(GlobalStorage::load(RankingSystem::dontOpenKey).toBool());
    EXPECT_FALSE(RankingSystem::isCounting());
    // Neither a return to the foreground nor a new run, which reads the saved refusal, may start
    // the count again.
    toBackground();
    toForeground();
    EXPECT_FALSE(RankingSystem::isCounting());
    newRun();
    EXPECT_FALSE(RankingSystem::isCounting());
}

TEST_F(RankingSystemTest, MissingTextsAreALayoutFaultAfterCountingStarted)
{
    // start() reports missing texts by throwing a QString; an empty result means that nothing was
    // thrown.
    const auto thrown = [] {
        try {
            RankingSystem::start();
        } catch (const QString& fault) {
            return fault;
        }
        return QString();
    };
    // Only later is present, so the first check fails and its message begins with the missing yes.
    // Counting is already on by then, hence the forgetRun() before the second case.
    useTexts("<later><fa>بعداً</fa></later>");
    EXPECT_TRUE(thrown().startsWith("Add the main languages tags to the language.xml\n<yes><fa>بله</fa></yes>"));
    EXPECT_TRUE(RankingSystem::isCounting());

    RankingSystem::forgetRun();
    // The three button texts are there now, so the first check passes and the fault comes from the
    // second, which misses the question itself.
    useTexts("<yes><fa>بله</fa></yes><later><fa>بعداً</fa></later><dont_remind_me_again><fa>یاداوری نکن</fa>"
             "</dont_remind_me_again>");
    const QString fault = thrown();
    EXPECT_TRUE(fault.startsWith("Add the RankinhSystem languages tags to the language.xml\n"));
    EXPECT_TRUE(fault.contains("<do_you_whant_to_rank><fa>برای کمک به بهبود، آیا به نرم افزار امتیاز می دهی؟</fa>"));
}
