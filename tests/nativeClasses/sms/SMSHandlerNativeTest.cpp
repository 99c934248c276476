#include "nativeClasses/sms/SMSHandlerNative.h"

#include "LogCapture.h"
#include "contents/Contents.h"
#include "dataManager/FreshStores.h"
#include "nativeClasses/sms/FakeInbox.h"
#include "nativeClasses/sms/SMSEvents.h"

#include <gtest/gtest.h>

using nativeClasses::sms::SMSEvents;
using nativeClasses::sms::SMSHandlerNative;
using platform::system::BuildKind;

namespace {

class SMSHandlerNativeTest : public FreshStoresTest {
protected:
    std::shared_ptr<FakeInbox> inbox = FakeInbox::install();
    QList<quint32> announced;
    QStringList bodies;
    QStringList outcomes;

    SMSHandlerNativeTest()
    {
        SMSHandlerNative::forgetRun();
        DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 Android 12");
        SMSHandlerNative::dispatcher().addEventListener(SMSEvents::NEW_SMS, heard);
        SMSHandlerNative::dispatcher().addEventListener(SMSEvents::SMS_SENT, outcome);
        SMSHandlerNative::dispatcher().addEventListener(SMSEvents::SMS_NOT_SENT, outcome);
        advance(5000);
    }
    ~SMSHandlerNativeTest() override
    {
        SMSHandlerNative::dispatcher().removeEventListener(SMSEvents::NEW_SMS, heard);
        SMSHandlerNative::dispatcher().removeEventListener(SMSEvents::SMS_SENT, outcome);
        SMSHandlerNative::dispatcher().removeEventListener(SMSEvents::SMS_NOT_SENT, outcome);
        SMSHandlerNative::forgetRun();
        FakeInbox::uninstall();
        contents::Contents::config().smsTrustedSenders.clear();
    }

    // A run of the application up to the end of its catch-up over the inbox.
    void startCaughtUp()
    {
        SMSHandlerNative::setUp();
        inbox->deliverAll();
        ASSERT_TRUE(SMSHandlerNative::lastSMSLoaded());
    }
    // Ends this run as a closed process would, the stores written out when
    // the application went to the background.
    void restartApplication()
    {
        GlobalStorage::writeOut();
        SMSHandlerNative::forgetRun();
        restart();
        DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 Android 12");
    }

    platform::events::Callback heard = [this](SMSEvents* event) {
        announced.append(event->sms->id);
        bodies.append(event->sms->body);
    };
    platform::events::Callback outcome = [this](SMSEvents* event) {
        EXPECT_FALSE(event->sms.has_value());
        outcomes.append(event->type());
    };
};

TEST_F(SMSHandlerNativeTest, AFirstRunCatchesUpToTheNewestMessageAndAnnouncesNothing)
{
    inbox->arrive(7, "old");
    inbox->arrive(9, "older code: 1234:");
    LogCapture log;

    SMSHandlerNative::setUp();
    EXPECT_EQ(inbox->requests, QList<qint64>{0});
    inbox->deliverAll();

    EXPECT_EQ(inbox->requests, (QList<qint64>{0, 9}));
    EXPECT_TRUE(SMSHandlerNative::lastSMSLoaded());
    EXPECT_EQ(SMSHandlerNative::lastSMSId(), 9u);
    const QVariant stored = GlobalStorage::load(SMSHandlerNative::lastIdKey);
    EXPECT_EQ(stored.typeId(), QMetaType::Double);
    EXPECT_EQ(stored.toDouble(), 9.0);
    EXPECT_TRUE(log.contains("-No new SMS"));
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(SMSHandlerNativeTest, AMessageAfterTheCatchUpIsAnnouncedAtTheFirstPollNewestFirst)
{
    inbox->arrive(3, "before");
    startCaughtUp();
    inbox->arrive(4, "code: 1111:");
    inbox->arrive(5, "code: 2222:");

    SMSHandlerNative::listenToGetMessage();
    advance(999);
    EXPECT_EQ(inbox->requests.size(), 2);
    advance(1);
    EXPECT_EQ(inbox->requests.last(), 3);
    inbox->deliverAll();

    EXPECT_EQ(announced, (QList<quint32>{5, 4}));
    EXPECT_EQ(bodies, (QStringList{"code: 2222:", "code: 1111:"}));
    EXPECT_EQ(SMSHandlerNative::lastSMSId(), 5u);
    advance(1000);
    EXPECT_EQ(inbox->requests.last(), 5);
    inbox->deliverAll();
    EXPECT_EQ(announced.size(), 2);
}

TEST_F(SMSHandlerNativeTest, ListeningAskedDuringTheCatchUpStartsAtItsEndUnlessCancelled)
{
    for (const bool cancelled : {false, true}) {
        SMSHandlerNative::forgetRun();
        inbox->requests.clear();
        SMSHandlerNative::setUp();
        SMSHandlerNative::listenToGetMessage();
        if (cancelled)
            SMSHandlerNative::canselListenToGetMessage();
        advance(3000);
        EXPECT_EQ(inbox->requests.size(), 1) << cancelled;
        inbox->deliverAll();

        advance(1000);
        EXPECT_EQ(SMSHandlerNative::isListening(), !cancelled);
        EXPECT_EQ(inbox->requests.size(), cancelled ? 1 : 2) << cancelled;
        inbox->pending.clear();
    }
}

TEST_F(SMSHandlerNativeTest, AfterCancellingALateAnswerAnnouncesNothingAndPollingStops)
{
    startCaughtUp();
    SMSHandlerNative::listenToGetMessage();
    advance(1000);
    inbox->arrive(1, "code: 3333:");
    LogCapture log;

    SMSHandlerNative::canselListenToGetMessage();
    inbox->deliverAll();
    advance(5000);

    EXPECT_TRUE(log.contains("Cansel listening to sms"));
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_EQ(inbox->requests.size(), 2);
    // The message comes with the next listening.
    SMSHandlerNative::listenToGetMessage();
    advance(1000);
    inbox->deliverAll();
    EXPECT_EQ(announced, QList<quint32>{1});
}

TEST_F(SMSHandlerNativeTest, OverlappingAnswersAnnounceEachMessageOnceAndNeverMoveTheIdBack)
{
    inbox->arrive(10, "seen");
    startCaughtUp();
    for (const bool inTurn : {true, false}) {
        announced.clear();
        SMSHandlerNative::listenToGetMessage();
        const qint64 next = SMSHandlerNative::lastSMSId() + 1;
        inbox->arrive(next, "first");
        advance(1000);
        inbox->arrive(next + 1, "second");
        advance(1000);
        ASSERT_EQ(inbox->pending.size(), 2);
        // The first answer holds one message, the second both.
        if (!inTurn)
            inbox->pending.swapItemsAt(0, 1);
        inbox->deliverAll();
        SMSHandlerNative::canselListenToGetMessage();

        const QList<quint32> expected = inTurn ? QList<quint32>{quint32(next), quint32(next + 1)}
                                               : QList<quint32>{quint32(next + 1), quint32(next)};
        EXPECT_EQ(announced, expected) << inTurn;
        EXPECT_EQ(SMSHandlerNative::lastSMSId(), quint32(next + 1)) << inTurn;
    }
}

TEST_F(SMSHandlerNativeTest, ACatchUpAnswerWithoutAListIsAskedAgainASecondLater)
{
    SMSHandlerNative::setUp();
    inbox->answers.insert(inbox->pending.first(), platform::data::Value::Object{{"error", "busy"}});
    inbox->deliverNext();
    advance(999);
    EXPECT_EQ(inbox->requests.size(), 1);
    advance(1);
    EXPECT_EQ(inbox->requests, (QList<qint64>{0, 0}));
    inbox->deliverAll();
    EXPECT_TRUE(SMSHandlerNative::lastSMSLoaded());
}

TEST_F(SMSHandlerNativeTest, MessagesThatCameWhileTheApplicationWasClosedAreNeverAnnounced)
{
    inbox->arrive(20, "old");
    startCaughtUp();
    restartApplication();
    inbox->arrive(21, "came while closed");

    SMSHandlerNative::setUp();
    EXPECT_EQ(SMSHandlerNative::lastSMSId(), 20u);
    EXPECT_EQ(inbox->requests.last(), 20);
    SMSHandlerNative::listenToGetMessage();
    inbox->deliverAll();
    advance(1000);
    inbox->deliverAll();

    EXPECT_TRUE(announced.isEmpty());
    EXPECT_EQ(SMSHandlerNative::lastSMSId(), 21u);
}

TEST_F(SMSHandlerNativeTest, OffAndroidEveryCallOnlyLogs)
{
    for (const auto& [kind, os] : {std::pair{BuildKind::IOS, "iPhone OS 17.1"},
                                   std::pair{BuildKind::Desktop, "Linux 6.1.0-13-amd64"}}) {
        SMSHandlerNative::forgetRun();
        DevicePrefrence::assumePlatform(kind, os);
        LogCapture log;
        SMSHandlerNative::setUp();
        SMSHandlerNative::listenToGetMessage();
        SMSHandlerNative::canselListenToGetMessage();
        SMSHandlerNative::sendMessage("09121234567", "hello");
        SMSHandlerNative::deleteSMS(4);
        advance(3000);

        EXPECT_FALSE(SMSHandlerNative::isSupported());
        EXPECT_EQ(log.captured().count("SMS native is not supports on this device"), 4) << os;
        EXPECT_TRUE(inbox->requests.isEmpty());
        EXPECT_TRUE(inbox->sent.isEmpty());
        EXPECT_TRUE(SMSHandlerNative::dispatcher().hasEventListener(SMSEvents::NEW_SMS));
    }
}

TEST_F(SMSHandlerNativeTest, AnExtensionThatCannotBeFoundIsLookedForAgainAtTheNextSetUp)
{
    FakeInbox::uninstall();
    SMSHandlerNative::setUp();
    EXPECT_FALSE(SMSHandlerNative::isSupported());

    inbox = FakeInbox::install();
    inbox->makeable = false;
    SMSHandlerNative::setUp();
    EXPECT_FALSE(SMSHandlerNative::isSupported());

    inbox->makeable = true;
    SMSHandlerNative::setUp();
    EXPECT_TRUE(SMSHandlerNative::isSupported());
    EXPECT_EQ(inbox->requests, QList<qint64>{0});
}

TEST_F(SMSHandlerNativeTest, SendingReportsItsOutcomesAndLogsNoNumberOrBody)
{
    LogCapture log;
    SMSHandlerNative::sendMessage("09121234567", "secret text");
    ASSERT_EQ(inbox->sent.size(), 1);
    EXPECT_EQ(inbox->sent.first(), (platform::data::Value::Array{"09121234567", "secret text", "468456456"}));

    inbox->raise(FakeInbox::SENT);
    inbox->raise(FakeInbox::SENT);
    inbox->raise(FakeInbox::DELIVERY_FAILED);
    inbox->raise(FakeInbox::SEND_FAILED);
    EXPECT_EQ(outcomes, (QStringList{SMSEvents::SMS_SENT, SMSEvents::SMS_NOT_SENT}));
    EXPECT_TRUE(log.contains("Sending fails"));

    SMSHandlerNative::deleteSMS(4294967295u);
    EXPECT_EQ(inbox->deleted, QList<qint64>{4294967295});
    EXPECT_TRUE(log.contains("Delete this sms 4294967295"));
    for (const QString& line : log.captured())
        EXPECT_FALSE(line.contains("secret") || line.contains("0912")) << line.toStdString();
}

TEST_F(SMSHandlerNativeTest, OnlyTrustedSendersAreAnnouncedWhenTheSettingListsThem)
{
    startCaughtUp();
    contents::Contents::config().smsTrustedSenders = " +98 912 123 4567 ; PostOffice";
    inbox->arrive(1, "code: 1:", "09121234567");
    inbox->arrive(2, "code: 2:", "0912999");
    inbox->arrive(3, "code: 3:", "postoffice ");
    inbox->arrive(4, "code: 4:", "someone else");
    LogCapture log;

    SMSHandlerNative::listenToGetMessage();
    advance(1000);
    inbox->deliverAll();

    EXPECT_EQ(announced, (QList<quint32>{3, 1}));
    EXPECT_EQ(SMSHandlerNative::lastSMSId(), 4u);
    EXPECT_TRUE(log.contains("SMS from senders that are not trusted, not announced : 2"));
    for (const QString& line : log.captured())
        EXPECT_FALSE(line.contains("code:") || line.contains("someone")) << line.toStdString();
}

TEST_F(SMSHandlerNativeTest, AListenerThatStopsListeningHearsNoMoreOfTheSameAnswer)
{
    startCaughtUp();
    platform::events::Callback stopAtOnce = [] { SMSHandlerNative::canselListenToGetMessage(); };
    SMSHandlerNative::dispatcher().addEventListener(SMSEvents::NEW_SMS, stopAtOnce);
    inbox->arrive(1, "a");
    inbox->arrive(2, "b");

    SMSHandlerNative::listenToGetMessage();
    advance(1000);
    inbox->deliverAll();
    SMSHandlerNative::dispatcher().removeEventListener(SMSEvents::NEW_SMS, stopAtOnce);

    EXPECT_EQ(announced, QList<quint32>{2});
}

TEST_F(SMSHandlerNativeTest, AStoredIdThatIsNoNumberReadsTheInboxFromItsStart)
{
    GlobalStorage::save(SMSHandlerNative::lastIdKey, "garbage");
    LogCapture log;
    SMSHandlerNative::setUp();
    EXPECT_EQ(inbox->requests, QList<qint64>{0});
    EXPECT_TRUE(log.contains("The stored SMS id is not a number; reading the inbox from its start"));
}

} // namespace
