/*
 * Checks the address GoogleMap hands to the system on each platform, the locations it refuses, and
 * the distance between two points. A handler set by the fixture collects each address in a list
 * instead of opening it. The platform is assumed per case and must be set before open() is called.
 */
#include "GoogleMap.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "map/CalculatDistance.h"
#include "platform/system/UrlOpener.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace {

using platform::system::BuildKind;
using platform::system::UrlOpener;

// Records what would open in the system.
class GoogleMapTest : public ::testing::Test {
protected:
    GoogleMapTest()
    {
        UrlOpener::setHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    ~GoogleMapTest() override
    {
        // The handler captures this fixture, so it has to go before the list it writes to.
        UrlOpener::setHandler({});
        DevicePrefrence::forgetRun();
    }

    QList<QUrl> opened;
};

TEST_F(GoogleMapTest, OpensTheMapApplicationOfThePlatform)
{
    struct Case {
        BuildKind kind;
        const char* os;
        QString title;
        QString address; // as sent, fully encoded
    };
    // Ends with the open bracket that encloses the title; each case adds the encoded title and the
    // closing bracket.
    const QString geo = QStringLiteral("geo:35.7,51.4?z=1&q=35.7,51.4%20(");
    // On iOS the title is left out of the address. On Android its &, =, # and ? are
    // percent-encoded, while its own brackets stay, which is why the last address ends in two.
    const QList<Case> cases = {
        {BuildKind::Android, "Linux 4.19 android", "", geo + ")"},
        {BuildKind::IOS, "iPhone OS 16.1", "", "maps:q=35.7,51.4"},
        {BuildKind::IOS, "iPhone OS 16.1", "a&b", "maps:q=35.7,51.4"},
        // The title can change nothing of the query.
        {BuildKind::Android, "Linux 4.19 android", "A&z=9#x?y", geo + "A%26z%3D9%23x%3Fy)"},
        {BuildKind::Android, "Linux 4.19 android", QString::fromUtf8("پست (مرکزی)"),
         geo + "%D9%BE%D8%B3%D8%AA%20(%D9%85%D8%B1%DA%A9%D8%B2%DB%8C))"},
    };
    for (const Case& c : cases) {
        DevicePrefrence::assumePlatform(c.kind, QString::fromLatin1(c.os));
        opened.clear();
        GoogleMap::open(35.7, 51.4, c.title);
        ASSERT_EQ(opened.size(), 1) << c.title.toStdString();
        EXPECT_EQ(opened.front().toString(QUrl::FullyEncoded), c.address) << c.title.toStdString();
    }
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 android");
    opened.clear();
    GoogleMap::open(35.7, 51.4);
    // toString() decodes for display by default, so the %20 of the encoded form appears here as a
    // space.
    EXPECT_EQ(opened.value(0).toString(), "geo:35.7,51.4?z=1&q=35.7,51.4 ()");
}

TEST_F(GoogleMapTest, ALocationThatIsNotTwoNumbersIsNotOpened)
{
    LogCapture log;
    GoogleMap::open(QStringLiteral("35.7"), QStringLiteral("51.4"));
    // Signs and exponents are part of a number and are accepted.
    GoogleMap::openMap(QStringLiteral("-35.7,+1e-7"));
    EXPECT_EQ(opened.size(), 2);
    for (const char* location : {"", "35.7", "35.7;51.4", "35.7,51.4&q=x", "abc,1", "35.7, 51.4", "1,2,3"})
        GoogleMap::openMap(QString::fromLatin1(location), "x");
    GoogleMap::open(std::nan(""), 51.4);
    EXPECT_EQ(opened.size(), 2);
    // Seven texts and the NaN latitude make eight refusals; even a space after the comma is
    // enough.
    EXPECT_EQ(log.captured().filter("the location is not two numbers").size(), 8);
}

TEST(DistanceTest, GreatCircleKilometres)
{
    // One degree along a meridian is the radius times pi / 180; 6371 km gives about 111.195 km.
    const double degree = map::CalculatDistance::CalculationByDistance(map::Marker(35, 51.4), map::Marker(36, 51.4));
    EXPECT_DOUBLE_EQ(degree, 111.19492664455873);
    EXPECT_EQ(map::CalculatDistance::kilometres(degree), "111.19 km");
    EXPECT_EQ(GoogleMap::CalculationByDistance(35.7, 51.4, 35.7, 51.4), 0);
    // Both entry points must agree, with latitude before longitude.
    EXPECT_DOUBLE_EQ(GoogleMap::CalculationByDistance(35, 51.4, 36, 51.4), degree);
    // Tehran to Tabriz, about 530 km as the crow flies.
    EXPECT_NEAR(GoogleMap::CalculationByDistance(35.6892, 51.389, 38.0962, 46.2738), 530, 10);
    EXPECT_DOUBLE_EQ(map::CalculatDistance::toDegrees(map::CalculatDistance::toRadians(51.4)), 51.4);
}

} // namespace
