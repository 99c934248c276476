/*
 * Sets up the application with a stored session token and a scripted location answer, so that
 * tests of the two lists can serve replies and read back what was asked. Reply data is built in
 * layers: a branch is an office with three more fields, and the row arrays end up in one common
 * envelope. Requests are read back as compact JSON texts, which tests compare whole. The remaining
 * helpers reach into the open page for its list or its filter, so a page has to be on show before
 * they are called.
 */
#pragma once

#include "post/ui/JobsBankFixture.h"

#include "DevicePrefrence.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "contents/displayPages/DynamicLinks.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/GetStateAndCityNameComponent.h"
#include "post/ui/pages/PartOfClass.h"
#include "support/ScriptedGeolocation.h"

#include <QJsonArray>


// The post-office locator and the branch list of the whole application on
// the stand-in, signed in, with a scripted location permission.
class OfficeListsTest : public JobsBankTest {
public:
    // QJsonObject keeps its keys sorted, so two bodies with the same fields give the same text in
    // whatever order the fields were inserted. Tests can therefore compare bodies as plain
    // strings.
    static std::string text(const QJsonObject& body)
    {
        return QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
    }

protected:
    static inline const QString officesPath = QStringLiteral("/api/mainapi/PostAddress");
    // The appointment server is the stand-in's "reserve/" folder.
    static inline const QString branchesPath = QStringLiteral("/reserve/api/mainapi/OrderPostAddress");
    // Replies are registered under branchesPath but requests are looked up under this one. The
    // folder's trailing slash and the path's leading slash both stay in the request, hence the
    // double slash.
    static inline const QByteArray branchesWire = "/reserve//api/mainapi/OrderPostAddress";
    static inline const QString standInToken = QStringLiteral("standin-session-token-5f2c");

    void SetUp() override
    {
        // Stored before the base set-up runs, so that whatever reads the token there already finds
        // a session.
        GlobalStorage::save(post::core::UserManager::tokenKey, standInToken);
        JobsBankTest::SetUp();
    }
    void TearDown() override
    {
        JobsBankTest::TearDown();
        // Both classes keep static state that outlives a test. It is dropped last, when the base
        // has finished its own tear-down.
        com::velqorapp::gps::MyLocation::forgetRun();
        DevicePrefrence::forgetRun();
    }

    // The user's answer to the location question: allowed or refused at once.
    void allowLocation(bool allowed)
    {
        geolocation->status = allowed ? platform::location::PermissionStatus::Granted
                                      : platform::location::PermissionStatus::Denied;
        // A refusal has two sides, the status and the failing request, and they are set together
        // so that they never contradict each other.
        geolocation->requestFails = !allowed;
    }

    static QJsonObject office(int id, double latitude, double longitude)
    {
        return QJsonObject{{"Id", id},
                           {"Name", QStringLiteral("دفتر پستی %1").arg(id)},
                           {"State", "تهران"},
                           {"City", "تهران"},
                           {"Town", "مرکز"},
                           {"Address", QStringLiteral("خیابان آزادی، پلاک %1").arg(id)},
                           {"PostalCode", 1345678900 + id},
                           {"Latitude", latitude},
                           {"Longitude", longitude},
                           {"LocId", 70},
                           {"Distance", 0}};
    }
    static QJsonObject activity(const QString& day, const QString& end)
    {
        return QJsonObject{{"Day", day}, {"Start", "08:00:00"}, {"End", end}, {"Waiting", 15}};
    }
    // Covers all seven days with the same hours, so the outcome does not hang on which day a
    // branch happens to list.
    static QJsonArray week()
    {
        QJsonArray days;
        for (const char* day : {"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"})
            days.append(activity(QString::fromLatin1(day), "16:30:00"));
        return days;
    }
    static QJsonObject branch(int id, double latitude, double longitude, const QJsonArray& days = week())
    {
        // Starts from the office row and adds to it. The phone is a double because 2166400000 is
        // above 2147483647, the largest 32-bit int; id 1 gives 2166400001. Time holds a marker
        // that tests can tell from an hour worked out of the activity days.
        QJsonObject row = office(id, latitude, longitude);
        row["Phone"] = 2166400000.0 + id;
        row["Time"] = "99";
        row["Activity"] = days;
        return row;
    }
    static QByteArray answer(const QJsonArray& rows, int errorId = 0, const QString& errorTitle = QString())
    {
        return QJsonDocument(QJsonObject{{"ErrorId", errorId}, {"ErrorTitle", errorTitle}, {"Result", rows}})
            .toJson(QJsonDocument::Compact);
    }
    // count offices (or branches) from the id on, all at one point.
    static QByteArray officesAnswer(int count, int firstId = 1, double latitude = 35.7, double longitude = 51.4)
    {
        // Ids run on from firstId: a count of 3 from 100 gives offices 100, 101 and 102. A count
        // of 0 gives an empty result in a valid envelope.
        QJsonArray rows;
        for (int i = 0; i < count; ++i)
            rows.append(office(firstId + i, latitude, longitude));
        return answer(rows);
    }
    static QByteArray branchesAnswer(int count, int firstId = 1)
    {
        QJsonArray rows;
        for (int i = 0; i < count; ++i)
            rows.append(branch(firstId + i, 35.7, 51.4));
        return answer(rows);
    }

    // The bodies as compact JSON texts, in order, for readable failures.
    std::vector<std::string> bodiesTo(const QByteArray& path)
    {
        std::vector<std::string> bodies;
        for (const StandIn::Request& request : requestsTo(path))
            bodies.push_back(text(bodyOf(request)));
        return bodies;
    }

    template <class Page>
    contents::displayPages::DynamicLinks& listOf()
    {
        return post::ui::pages::partOfClass<contents::displayPages::DynamicLinks>(*page<Page>());
    }
    // Drags the list down to its last row, a screen at a time: the list
    // builds the rows that come into view, so its end moves on until the last.
    void scrollToEnd(contents::displayPages::DynamicLinks& list)
    {
        // The row count is read once, before the drag, so rows that arrive on the way do not
        // lengthen it. With 20 rows of 100 and a list 800 high, y takes -800, -1600 and -2400,
        // which passes the last row, and stops before -3200.
        const double rowsHeight = list.length() * list.getLinkItemsSize().height();
        for (double y = -list.height(); y > -rowsHeight - list.height(); y -= list.height()) {
            list.setAbsolutePose(list.getAbsolutePose().x(), y);
            settle(2);
        }
    }

    // Opens the filter's list of that caption and picks the entry of that title.
    void choose(const platform::display::DisplayObject& page, const char* caption, const QString& title)
    {
        auto& filter = post::ui::pages::partOfClass<post::ui::pages::GetStateAndCityNameComponent>(
            static_cast<const platform::display::Container&>(page));
        tapOn(*filter.getChildByName(QString::fromLatin1(caption)));
        popForm::PopButton* entry = nullptr;
        // The pop-up may open some frames after the tap, so the search is repeated until the entry
        // turns up. If it never does, the assertion leaves this helper but not the calling test,
        // which goes on. Should two entries share a title, the later one is taken.
        ASSERT_TRUE(waitFor([&] {
            if (!post::ui::pages::Hints::isOpen() || PopMenu2::instance->myContent == nullptr)
                return false;
            for (const auto& slot : PopMenu2::instance->myContent->buttonSlots())
                if (slot && slot->title == title)
                    entry = slot.get();
            return entry != nullptr;
        })) << title.toStdString();
        entry->select();
        settle(2);
    }
    void clearFilter(const platform::display::DisplayObject& page, const char* clearMark)
    {
        auto& filter = post::ui::pages::partOfClass<post::ui::pages::GetStateAndCityNameComponent>(
            static_cast<const platform::display::Container&>(page));
        tapOn(*filter.getChildByName(QString::fromLatin1(clearMark)));
    }

    // As a member it exists before SetUp and goes after TearDown, so the script is in force for
    // the application's whole life in a test.
    ScriptedGeolocationScope geolocation;
};
