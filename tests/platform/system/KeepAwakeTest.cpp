#include "platform/system/KeepAwake.h"

#include "support/EventPump.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include <gtest/gtest.h>

using platform::system::KeepAwake;

namespace {

// The session's screen saver as the desktop offers it.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList applications;
    QList<uint> released;
    // So many Inhibit calls are refused before the screen saver holds back.
    int refusals = 0;

public slots:
    uint Inhibit(const QString& application, const QString&)
    {
        applications << application;
        if (refusals > 0) {
            --refusals;
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
            return 0;
        }
        return 40 + uint(applications.size());
    }
    void UnInhibit(uint cookie) { released << cookie; }
    bool GetActive() { return false; }
};

// The screen saver is offered on the test program's session bus
// (support/SessionBus.h) for the test, and gone again afterwards, also when
// the test stops early.
class KeepAwakeTest : public ::testing::Test {
protected:
    KeepAwakeTest() : host_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)) {}
    ~KeepAwakeTest() override
    {
        KeepAwake::set(false);
        QDBusConnection::disconnectFromBus(name);
    }

    void SetUp() override
    {
        ASSERT_TRUE(host_.registerObject(KeepAwake::path, &saver, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(host_.registerService(KeepAwake::service)) << "every test program runs on a session bus of its own";
        // Whatever ran before, the screen starts from the system's idle rules.
        KeepAwake::set(false);
        KeepAwake::clearRequests();
    }

    FakeScreenSaver saver;

private:
    static inline const QString name = QStringLiteral("saver");
    QDBusConnection host_;
};

// Asks the screen saver a question on the connection keep-awake speaks on and
// waits for the answer. By then keep-awake has handled every answer that came
// before it, and the screen saver has had every call keep-awake sent before it.
bool roundTrip()
{
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
        KeepAwake::service, KeepAwake::path, KeepAwake::service, QStringLiteral("GetActive"))));
    bool answered = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, [&] { answered = true; });
    return pumpUntil([&] { return answered; });
}

TEST_F(KeepAwakeTest, HoldsBackTheScreenSaverUntilAskedToLetGo)
{
    KeepAwake::set(true);
    KeepAwake::set(true);
    EXPECT_TRUE(KeepAwake::isOn());
    ASSERT_TRUE(pumpUntil([] { return KeepAwake::isInhibiting(); }));
    EXPECT_EQ(saver.applications.size(), 1);

    KeepAwake::set(false);
    EXPECT_FALSE(KeepAwake::isOn());
    EXPECT_FALSE(KeepAwake::isInhibiting());
    ASSERT_TRUE(pumpUntil([&] { return !saver.released.isEmpty(); }));
    EXPECT_EQ(saver.released, QList<uint>{41});
    EXPECT_EQ(KeepAwake::requests(), (QList<bool>{true, true, false}));

    // Switched on and off again before the screen saver answers: it is let go at once.
    KeepAwake::set(true);
    KeepAwake::set(false);
    ASSERT_TRUE(pumpUntil([&] { return saver.released.size() == 2; }));
    EXPECT_EQ(saver.released.last(), 42u);
    EXPECT_FALSE(KeepAwake::isInhibiting());
}

TEST_F(KeepAwakeTest, AScreenSaverThatRefusesIsAskedAgainOnlyAtTheNextRequest)
{
    saver.refusals = 1;
    KeepAwake::set(true);
    ASSERT_TRUE(roundTrip());  // the refusal has been handled
    ASSERT_TRUE(roundTrip());  // and anything sent after it has arrived
    EXPECT_EQ(saver.applications.size(), 1);
    EXPECT_TRUE(KeepAwake::isOn());
    EXPECT_FALSE(KeepAwake::isInhibiting());

    KeepAwake::set(false);
    KeepAwake::set(true);
    ASSERT_TRUE(pumpUntil([] { return KeepAwake::isInhibiting(); }));
    EXPECT_EQ(saver.applications.size(), 2);
}

}  // namespace

#include "KeepAwakeTest.moc"
