#include "platform/system/KeepAwake.h"

#include "support/EventPump.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

using platform::system::KeepAwake;

namespace {

// The session's screen saver as the desktop offers it.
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

// Offered on the test program's session bus (support/SessionBus.h) for the
// life of the scope, and gone again afterwards, also when the test stops early.
class OfferedScreenSaver {
public:
    OfferedScreenSaver() : host_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)) {}
    ~OfferedScreenSaver() { QDBusConnection::disconnectFromBus(name); }

    bool offer()
    {
        return host_.registerObject(KeepAwake::path, &saver, QDBusConnection::ExportAllSlots) &&
               host_.registerService(KeepAwake::service);
    }

    FakeScreenSaver saver;

private:
    static inline const QString name = QStringLiteral("saver");
    QDBusConnection host_;
};

TEST(KeepAwakeTest, HoldsBackTheScreenSaverUntilAskedToLetGo)
{
    OfferedScreenSaver offered;
    ASSERT_TRUE(offered.offer()) << "every test program runs on a session bus of its own";
    FakeScreenSaver& saver = offered.saver;
    // Whatever ran before, the screen starts from the system's idle rules.
    KeepAwake::set(false);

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
}

}  // namespace

#include "KeepAwakeTest.moc"
