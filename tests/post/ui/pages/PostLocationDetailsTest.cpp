#include "post/ui/pages/OfficeListsTesting.h"

#include "map/Map.h"
#include "post/ui/pages/PostLocationDetails.h"
#include "post/webservice/type/PostAddressRespond.h"
#include "support/RecordingWebView.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

webservice::type::PostAddressRespondResultModel officeAt(double latitude, double longitude)
{
    webservice::type::PostAddressRespondResultModel office;
    office.Id = 7;
    office.Name = QStringLiteral("دفتر پستی مرکزی");
    office.State = QStringLiteral("اصفهان");
    office.City = QStringLiteral("کاشان");
    office.Address = QStringLiteral("خیابان امام، کوچه گلستان، پلاک 12");
    office.Latitude = latitude;
    office.Longitude = longitude;
    return office;
}

class PostLocationDetailsTest : public OfficeListsTest {
protected:
    PostLocationDetails* shown() const { return page<PostLocationDetails>(); }
    PostLocationDetails& openDetails(double latitude, double longitude)
    {
        appManager::App::changePage(QStringLiteral("postLocationsDetail"), -1,
                                    QVariant::fromValue(officeAt(latitude, longitude)));
        settle();
        EXPECT_NE(shown(), nullptr);
        return *shown();
    }
    platform::display::DisplayObject& part(const char* name) const
    {
        return *shown()->getChildByName(QString::fromLatin1(name));
    }

    RecordingWebViews views;
};

TEST_F(PostLocationDetailsTest, AnOfficeWithAPointShowsItsMarkerOverTheMapAreaUntilThePageGoes)
{
    // The application's own pages may hold views of their own.
    const std::size_t before = views.made().size();
    PostLocationDetails& details = openDetails(33.98, 51.43);
    EXPECT_EQ(textOf(&details, "name_mc"), shownAs("OfficeRowName", "دفتر پستی مرکزی"));
    EXPECT_EQ(textOf(&details, "ostan_mc"), shownAs("OfficeRowPlace", "اصفهان"));
    EXPECT_EQ(textOf(&details, "city_mc"), shownAs("OfficeDetailsCity", "کاشان"));
    EXPECT_FALSE(part("mapRec_mc").visible());
    EXPECT_FALSE(part("noMap_mc").visible());

    ASSERT_NE(details.mapWidget(), nullptr);
    const map::DisplayMapOption& options = details.mapWidget()->options();
    EXPECT_EQ(options.area, part("mapRec_mc").getBounds(&stage()));
    ASSERT_EQ(options.location.size(), 1);
    EXPECT_EQ(options.location.front().lat, 33.98);
    EXPECT_EQ(options.location.front().lng, 51.43);
    EXPECT_TRUE(options.marker);
    EXPECT_EQ(options.defaultZoom, 16);
    EXPECT_TRUE(options.disableDefaultUI);
    EXPECT_FALSE(options.sendButton);
    EXPECT_FALSE(options.fullScreenArea);
    EXPECT_EQ(options.mapTypeId, "MAP");
    ASSERT_EQ(views.made().size(), before + 1);
    RecordingWebView& view = views.last();
    EXPECT_TRUE(view.isAttached());

    // A dialog over the middle of the map takes the native view off until it closes.
    Hints::show(QStringLiteral("پیام"), true, 0);
    settle(10);
    EXPECT_FALSE(view.isAttached());
    Hints::hide();
    settle(30);
    EXPECT_TRUE(view.isAttached());
    EXPECT_EQ(view.detaches, 1);

    open(QStringLiteral("home"));
    EXPECT_TRUE(view.isDisposed());
}

TEST_F(PostLocationDetailsTest, AnOfficeWithoutOneOfItsCoordinatesShowsTheNoMapPart)
{
    const std::size_t before = views.made().size();
    for (const auto& [latitude, longitude] : {std::pair{0.0, 51.43}, std::pair{33.98, 0.0}, std::pair{0.0, 0.0}}) {
        openDetails(latitude, longitude);
        EXPECT_TRUE(part("noMap_mc").visible()) << latitude << ", " << longitude;
        EXPECT_FALSE(part("mapRec_mc").visible());
        EXPECT_EQ(shown()->mapWidget(), nullptr);
        open(QStringLiteral("home"));
    }
    EXPECT_EQ(views.made().size(), before);
}

} // namespace
} // namespace post::ui::pages
