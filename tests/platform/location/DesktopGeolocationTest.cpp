/*
 * Replays a log of NMEA sentences as the device position and checks support, permission and the
 * first position reported. The log is set through static calls and so outlasts a test; the fixture
 * resets it after each one. A source is created only once a log that exists has been named.
 */
#include "platform/location/Geolocation.h"

#include "support/EventPump.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>

namespace {

using platform::location::Geolocation;
using platform::location::PermissionStatus;
using platform::location::Position;

// One RMC sentence (time, position, date) with its checksum.
QByteArray rmc(const char* time, const char* latitude, const char* longitude)
{
    // The checksum is the XOR of the characters between '$' and '*', written as two upper-case hex
    // digits with a leading zero where needed.
    const QByteArray body = QByteArray("GPRMC,") + time + ",A," + latitude + ",N," + longitude + ",E,0.0,0.0,010124,,,A";
    quint8 sum = 0;
    for (const char c : body)
        sum ^= quint8(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n";
}

class DesktopGeolocationTest : public ::testing::Test {
protected:
    ~DesktopGeolocationTest() override { Geolocation::replayLog(QString()); }
    QTemporaryDir folder;
};

TEST_F(DesktopGeolocationTest, WithoutALogThereIsNoGeolocation)
{
    EXPECT_FALSE(Geolocation::isSupported());
    Geolocation::replayLog(folder.filePath("missing.nmea"));
    EXPECT_FALSE(Geolocation::isSupported());
    EXPECT_EQ(Geolocation::permissionStatus(), PermissionStatus::Granted);
    EXPECT_TRUE(Geolocation::offersDesiredAccuracy());
    EXPECT_FALSE(Geolocation::offersAutomaticPausing());
}

TEST_F(DesktopGeolocationTest, ANamedLogIsReplayedAsTheDevicePosition)
{
    QFile log(folder.filePath("drive.nmea"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(rmc("120000.00", "3542.8254", "05124.8953"));
    log.write("$GPRMC,broken\r\n");
    log.write(rmc("120001.00", "3542.8300", "05124.9000"));
    log.close();

    Geolocation::replayLog(log.fileName());
    ASSERT_TRUE(Geolocation::isSupported());
    const auto source = Geolocation::createSource();
    source->setDesiredAccuracy(platform::location::Accuracy::HundredMeters);
    std::optional<Position> first;
    source->onUpdate = [&first](const Position& position) {
        // Later updates must not overwrite the position that is compared below.
        if (!first)
            first = position;
    };
    source->startUpdates();
    ASSERT_TRUE(pumpUntil([&first] { return first.has_value(); }));
    // NMEA writes degrees and minutes together: 3542.8254 is 35 + 42.8254 / 60 = 35.713757. The
    // log's second position lies about 8e-5 degrees away, so the tolerance tells the two apart.
    EXPECT_NEAR(first->latitude, 35.7137559, 1e-5);
    EXPECT_NEAR(first->longitude, 51.4149215, 1e-5);
    source->stopUpdates();
}

} // namespace
