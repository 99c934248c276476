#include "platform/system/KeepAwake.h"

#include "support/EventPump.h"

#include <QDBusConnection>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>

using platform::system::KeepAwake;

namespace {

// The session's screen saver as the desktop offers it, on a bus of the test's own.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList applications;
    QList<uint> released;

public slots:
    uint Inhibit(const QString& application, const QString&)
    {
        applications << application;
        return 40 + uint(applications.size());
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

TEST(KeepAwakeTest, HoldsBackTheScreenSaverUntilAskedToLetGo)
{
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon is part of the build's packages";
    ASSERT_TRUE(pumpUntil([&] { return daemon.canReadLine(); }));
    const QByteArray address = daemon.readLine().trimmed();
    // Before the first use of the session bus, which the process keeps from then on.
    setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);

    FakeScreenSaver saver;
    QDBusConnection host = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("saver"));
    ASSERT_TRUE(host.registerObject(KeepAwake::path, &saver, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(host.registerService(KeepAwake::service));

    KeepAwake::clearRequests();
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

    QDBusConnection::disconnectFromBus(QStringLiteral("saver"));
    daemon.kill();
    daemon.waitForFinished();
}

}  // namespace

#include "KeepAwakeTest.moc"
