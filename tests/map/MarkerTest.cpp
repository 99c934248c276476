/*
 * Checks how a Marker turns the icon it is given into text the page can show, and what a MapEvent
 * carries. An icon is settled when the marker is built: a data URI is kept, a file in the
 * application folder is read and encoded, and anything refused or missing gives an empty icon and
 * a log line.
 */
#include "map/MapEvent.h"
#include "map/Marker.h"

#include "LogCapture.h"
#include "com/Base64.h"
#include "platform/files/Folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryFile>

namespace {

using map::MapEvent;
using map::Marker;

// A small picture inside the application folder, where shipped icons are.
class MarkerTest : public ::testing::Test {
protected:
    MarkerTest() : icon(QDir(platform::files::Folders::application()).filePath("markerTest-XXXXXX.png"))
    {
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(icon.open());
        icon.write(bytes);
        icon.flush();
    }
    QString iconName() const { return QFileInfo(icon.fileName()).fileName(); }

    // 8 + 100 bytes encode to 144 Base64 characters, long enough to be wrapped into lines of 76
    // and 68.
    const QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, '\xfe');
    QTemporaryFile icon;
};

TEST_F(MarkerTest, IconsBecomeDataUrisOnceAtConstruction)
{
    const QString encoded = com::Base64::EncodeByteLines(bytes);
    ASSERT_TRUE(encoded.contains(u'\n')); // the MIME form, wrapped at 76
    const QString dataUri = QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
    struct Case {
        QString given;
        QString icon;
    };
    // The case with x in front shows that a data URI is recognised anywhere in the text, not only
    // at its start. An encoded file gets a space after "data:", and the line breaks stay in.
    const QList<Case> cases = {
        {QString(), ""},
        {"", ""},
        {dataUri, dataUri},
        {"x" + dataUri, "x" + dataUri},
        {iconName(), "data: image/png;base64," + encoded},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marker(35.7, 51.4, "", "", "", c.given).icon(), c.icon) << c.given.toStdString();
    EXPECT_EQ(Marker(35.7, 51.4).icon(), "");
}

TEST_F(MarkerTest, IconsOutsideTheApplicationFolderOrMissingGiveNone)
{
    LogCapture log;
    // This names the fixture's own picture, but with its folder in front. Only the bare name is
    // accepted for it, so the form of the path decides.
    const QString outside = QDir::cleanPath(icon.fileName());
    for (const QString& path : {outside, QStringLiteral("../") + iconName(), QStringLiteral("Data/../../x.png")})
        EXPECT_EQ(Marker(1, 2, "", "", "", path).icon(), "") << path.toStdString();
    EXPECT_EQ(log.captured().filter("Marker icon refused").size(), 3);
    // A refused path is never looked up, so it leaves no message about a missing file.
    EXPECT_FALSE(log.contains("File not found"));

    EXPECT_EQ(Marker(1, 2, "", "", "", "Data/no-such-icon.png").icon(), "");
    EXPECT_TRUE(log.contains("File not found"));
}

TEST(MapEventTest, TypesAndWhatTheEventCarries)
{
    EXPECT_EQ((QStringList{MapEvent::LOAD_COMPELET, MapEvent::GET_MARKER_LIST, MapEvent::GEOLOCATION_UPDATE,
                           MapEvent::NOSUPPORTED, MapEvent::MARKER_ISREADY, MapEvent::GPS_NO_ACTIVE}),
              (QStringList{"LOAD_COMPELET", "GET_MARKER_LIST", "GEOLOCATION_UPDATE", "NOSUPPORTED", "MARKER_ISREADY",
                           "GPS_NO_ACTIVE"}));
    const MapEvent plain(MapEvent::NOSUPPORTED);
    EXPECT_FALSE(plain.loadCompelet());
    EXPECT_TRUE(plain.makerList().isEmpty());
    EXPECT_FALSE(plain.marker().has_value());
    EXPECT_FALSE(plain.bubbles());

    // The arguments are the type, the load flag, the marker list, the chosen marker and whether
    // the event bubbles. All but the type may be left out, as above.
    const MapEvent answer(MapEvent::GET_MARKER_LIST, true, {Marker(1, 2), Marker(3, 4)}, Marker(3, 4), true);
    EXPECT_TRUE(answer.loadCompelet());
    ASSERT_EQ(answer.makerList().size(), 2);
    EXPECT_EQ(answer.makerList()[1].lat, 3);
    EXPECT_EQ(answer.marker()->lng, 4);
    EXPECT_TRUE(answer.bubbles());
}

} // namespace
