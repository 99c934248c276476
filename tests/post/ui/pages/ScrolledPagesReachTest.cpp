// The scrolled pages as the application shows them, between the header and
// the footer: scrolled to their end as a finger would, what lies at their
// foot comes out whole above the footer.
#include "HomeScreenTesting.h"

#include "appManager/displayContentElemets/TextParag.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "post/ui/linkItem/QvrLinkitem.h"
#include "post/ui/pages/AboutUs.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/Help.h"
#include "post/ui/pages/Home.h"
#include "post/ui/pages/ListQvrUi.h"
#include "post/ui/pages/QueryQvrUi.h"
#include "post/ui/pages/SaveNewQvrUi.h"
#include "post/ui/pages/ServiceTableUi.h"
#include "post/ui/pages/ShowQVR.h"
#include "post/ui/pages/WebView.h"
#include "post/webservice/type/ListQvrRespond.h"
#include "support/RecordingWebView.h"
#include "support/ScriptedGeolocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace post::ui::pages {

namespace {

using platform::display::DisplayObject;

// The customer's counter appointment, which the home page shows at its foot.
const QByteArray oneAppointment =
    R"({"ErrorId":0,"ErrorTitle":null,"Result":[{"Address":"میدان انقلاب، خیابان 1","Id":41,"Latitude":35.7,)"
    R"("Longitude":51.39,"Name":"باجه نوبت دهی 1","ReservedDate":"2026-06-03T10:00:00+03:30"}]})";
// The answer for the first home case; the second swaps in the appointment.
const QByteArray noAppointment = R"({"ErrorId":0,"ErrorTitle":null,"Result":[]})";
const QString reserveList = QStringLiteral("/reserve/api/mainapi/UserReserveList");

// Runs the whole application, so that pages stand between the real header and footer, and scrolls
// them by finger instead of setting a position.
class ScrolledPagesReachTest : public HomeScreenTest
{
protected:
    // Drags the page up near its left edge, held still before each lift so
    // that it does not coast, until it goes no further.
    void scrollToTheEnd()
    {
        // Each drag covers 550 units, so six reach up to 3300. Drags past the end change nothing,
        // which lets one number serve short and long pages.
        for (int drag = 0; drag < 6; ++drag) {
            drawFinger(QPointF(100, 800), QPointF(100, 250));
            holdAndLift(QPointF(100, 250));
            settle(40);
        }
    }
    // The footer's own origin in stage coordinates, the same ones in which the parts' bounds are
    // taken below.
    double footerTop() { return found<Footer>().localToGlobal(QPointF(0, 0)).y(); }
};

// One page to examine: open brings it up with its content and returns it, and foot is called only
// after the scrolling, so it finds the parts as they stand then.
struct Case {
    const char* id;
    // Opens the page with what it shows.
    std::function<DisplayObject&()> open;
    // The parts at the page's foot that the customer must reach.
    std::function<std::vector<const DisplayObject*>(const DisplayObject&)> foot;
    // For a page whose foot follows what it shows: at most this much empty
    // page between the lowest of those parts and the footer's top.
    std::optional<double> emptyBandAtMost = std::nullopt;
};

// A name that is not found stays in the list as null, so the caller's assertion reports it instead
// of the part being passed over.
std::vector<const DisplayObject*> named(const DisplayObject& page, std::initializer_list<const char*> names)
{
    std::vector<const DisplayObject*> parts;
    for (const char* name : names)
        parts.push_back(Obj::get<DisplayObject>(QString::fromUtf8(name), &page));
    return parts;
}

TEST_F(ScrolledPagesReachTest, ScrolledToTheEndTheFootOfEachPageStandsAboveTheFooter)
{
    signIn(QStringLiteral("09121234567"));
    // Both answers are set before startApp, so that the first home page already finds no booking.
    answerJson(reserveList, noAppointment, -1);
    answerJson(QStringLiteral("/Api/MainApi/ListQvr"), elevenComplaints(), -1);
    startApp();
    const double headerBottom = contents::Contents::config().pageRect().top();
    // Home is reached by a page change with no data, and is looked up only once that change has
    // settled.
    const auto home = [this]() -> DisplayObject& {
        appManager::App::changePage(QStringLiteral("home"), 0);
        settle();
        return found<Home>();
    };
    // Builds the complaint record by hand, so the page shows a chosen status without a list having
    // been loaded first.
    const auto complaint = [this](double status) -> DisplayObject& {
        webservice::type::ListQvrRespondResultModel shown;
        shown.key = 2000;
        shown.title = QStringLiteral("بسته دیر رسید و جعبه آن آسیب دیده بود");
        shown.stat = status;
        return open<ShowQVR>("showQVR", QVariant::fromValue(shown));
    };
    // The order matters for the two home cases: the one without an appointment has to run before
    // the other replaces the server's answer. The 60 is given only for pages whose foot follows
    // their content.
    const std::vector<Case> cases{
        {"home without an appointment", home,
         [](const DisplayObject& page) { return named(page, {"profile_mc", "ServiceTable_mc"}); }, 60},
        {"home",
         [this, &home]() -> DisplayObject& {
             // The new answer has to be in place before the application is activated, since that
             // is when the bookings are fetched.
             answerJson(reserveList, oneAppointment, -1);
             // Back to the application after booking elsewhere: the bookings are fetched anew.
             auto& application = platform::runtime::Runtime::current()->application();
             application.deactivate();
             application.activate();
             DisplayObject& page = home();
             const auto* button = Obj::get<DisplayObject>(QStringLiteral("reservedTurn_mc"), &page);
             // The button appears only when the bookings have arrived. If it is missing
             // altogether, the wait runs out and the check of the parts reports it.
             pumpUntil([button] { return button != nullptr && button->visible(); });
             return page;
         },
         [](const DisplayObject& page) { return named(page, {"reservedTurn_mc", "profile_mc", "ServiceTable_mc"}); },
         60},
        {"saveNewQvr", [this]() -> DisplayObject& { return open<SaveNewQvrUi>("saveNewQvr"); },
         [](const DisplayObject& page) { return named(page, {"service_mc", "sendRequest_mc"}); }},
        {"listQvr",
         [this]() -> DisplayObject& {
             ListQvrUi& page = open<ListQvrUi>("listQvr");
             // The list is filled by this press, not by opening the page, so the rows exist only
             // after the answer.
             press(partOf(page, "sendRequest_mc"));
             answered("/Api/MainApi/ListQvr", 1);
             return page;
         },
         [](const DisplayObject& page) {
             // Keeps a single row, the lowest visible one: each row that lies further down
             // replaces the one held. Positions are measured within the page, so they do not
             // depend on how far it is scrolled.
             std::vector<const DisplayObject*> last;
             const auto rows = Obj::findAllClass(&linkItem::QvrLinkitem::staticMetaObject, &page);
             for (const DisplayObject* row : rows)
                 if (Obj::getVisible(row) && (last.empty() || row->getBounds(&page).top() > last[0]->getBounds(&page).top()))
                     last = {row};
             return last;
         }},
        // The longest status, on four lines.
        {"showQVR", [&complaint]() -> DisplayObject& { return complaint(6); },
         [](const DisplayObject& page) { return named(page, {"text_mc", "status_mc"}); }, 60},
        {"showQVR, a one-line status", [&complaint]() -> DisplayObject& { return complaint(2); },
         [](const DisplayObject& page) { return named(page, {"text_mc", "status_mc"}); }, 60},
        {"about",
         [this]() -> DisplayObject& {
             // Forty lines make the text long enough to need scrolling; the answer is set before
             // the page opens and asks for it.
             QStringList lines;
             for (int n = 1; n <= 40; ++n)
                 lines << QStringLiteral("سطر %1 از متن بلند درباره ما").arg(n);
             answerJson(QStringLiteral("/api/mainapi/about"),
                        QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", lines.join('\n')}})
                            .toJson(QJsonDocument::Compact));
             AboutUs& page = open<AboutUs>("about");
             answered(QStringLiteral("/api/mainapi/about"), 1);
             return page;
         },
         [](const DisplayObject& page) { return named(page, {"aboutUs_mc"}); }},
        {"queryQvr", [this]() -> DisplayObject& { return open<QueryQvrUi>("queryQvr"); },
         [](const DisplayObject& page) { return named(page, {"sendRequest_mc", "Description_mc"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DisplayObject& page = c.open();
        // Lets late answers and layout finish first, because content that arrived after the
        // scrolling would move the end of the page.
        pumpUntil([] { return false; }, 300);
        settle();
        scrollToTheEnd();
        double lowestFoot = -1;
        for (const DisplayObject* part : c.foot(page)) {
            ASSERT_NE(part, nullptr);
            SCOPED_TRACE(part->name().toStdString());
            // Being visible is not enough: a part taken off the stage has no place there to
            // compare.
            ASSERT_TRUE(Obj::getVisible(part) && Obj::imInStage(part));
            const QRectF shown = part->getBounds(&stage());
            // The allowance of 1 here and for the header absorbs rounding in the scaled
            // coordinates.
            EXPECT_LE(shown.bottom(), footerTop() + 1);
            // A part taller than the space between header and footer can never show whole, so for
            // such a part only the lower edge counts.
            if (shown.height() < footerTop() - headerBottom)
                EXPECT_GE(shown.top(), headerBottom - 1) << "whole";
            lowestFoot = std::max(lowestFoot, shown.bottom());
        }
        // With the footer at 900 and the lowest part ending at 850, the band is 50 and passes; a
        // part ending at 830 leaves 70 and fails.
        if (c.emptyBandAtMost)
            EXPECT_LE(footerTop() - lowestFoot, *c.emptyBandAtMost) << "empty page scrolled out above the footer";
    }
}

// The native web view is drawn over the whole display: where it reached
// under the footer it would hide the footer's tabs and take their taps.
TEST_F(ScrolledPagesReachTest, AWebViewEndsAtTheFootersTop)
{
    // Stands in for the native views and has to exist before a page creates one, so that each is
    // recorded with its place.
    RecordingWebViews views;
    ScriptedGeolocationScope geolocation;
    // With the permission denied and the request failing, no page gets a position to work with.
    geolocation->status = platform::location::PermissionStatus::Denied;
    geolocation->requestFails = true;
    startApp();
    contents::PageData entry;
    // Registers a page of the web view's class under an id of the test's own, so that the case
    // below can open it like any other.
    entry.createPageFor(WebView::staticMetaObject, QString(""), QVariant(), QStringLiteral("webEntry"));
    entry.title = QStringLiteral("<p>راهنما</p>");
    contents::Contents::addSinglePageData(entry);
    const double headerBottom = contents::Contents::config().pageRect().top();
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"helpPage", [this] { open<Help>(QStringLiteral("helpPage")); }},
        {"webEntry",
         [this, &views] {
             open<WebView>(QStringLiteral("webEntry"));
             // The recording view loads nothing, so the end of loading is reported by hand.
             views.last().finishLoad();
         }},
        {"serviceTable",
         [this] {
             ServiceTableUi& desk = open<ServiceTableUi>(QStringLiteral("serviceTable"));
             // The desk shows its web view only after this button is pressed; the button is looked
             // up inside serviceBtn_mc.
             press(Obj::get(QStringLiteral("getPostalCode_mc"), Obj::get(QStringLiteral("serviceBtn_mc"), &desk)));
         }},
    };
    for (const auto& [id, show] : cases) {
        SCOPED_TRACE(id);
        show();
        settle();
        ASSERT_FALSE(views.made().empty());
        const RecordingWebView& view = views.last();
        ASSERT_TRUE(view.isAttached());
        // The native view's rectangle is in the window's pixels. The inverse of the drawing
        // transform brings it back to stage units, in which the header's and the footer's edges
        // are known.
        const QRectF shown = platform::render::viewTransform(stage()).inverted().mapRect(QRectF(view.viewPort()));
        EXPECT_LE(shown.bottom(), footerTop() + 1);
        EXPECT_GE(shown.top(), headerBottom - 1);
        // An empty or very flat rectangle would satisfy both edge checks, so the height is tested
        // as well.
        EXPECT_GT(shown.height(), 600) << "the page's area, not a strip";
    }
}

} // namespace

} // namespace post::ui::pages
