// The stand-in's answers by what was asked, its fresh dates and the demo
// customer it keeps for one run.
#include "support/StandIn.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

const QByteArray token = "standin-session-token-5f2c";

// Makes the folders on the way first, since opening a file does not create them. The file is
// closed on return, so its content is on disk before a server reads it. A failed assertion leaves
// this helper but not the test that called it.
void write(const QString& folder, const QString& name, const QByteArray& content)
{
    QDir(folder).mkpath(QFileInfo(folder + '/' + name).path());
    QFile file(folder + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class StandInDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the start. The code is what switches the demo customer on: without one,
        // changes are accepted but not kept, as a test further down shows.
        server.setDemoCode(QStringLiteral("27514"));
        ASSERT_TRUE(server.start());
    }

    // Takes a value and not an object because the survey answers are sent as an array. Anything
    // that is neither goes out as an empty object.
    QJsonObject post(const QByteArray& path, const QJsonValue& body = QJsonObject())
    {
        const QByteArray text = body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                               : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
        // An empty answer, or one that is not a JSON object, comes back as an empty object, whose
        // missing members read as 0 or as empty text.
        return QJsonDocument::fromJson(server.control("POST", path, text, "application/json", token)).object();
    }
    // The target may carry a query, as the cancelling of an order does.
    QJsonObject get(const QByteArray& target)
    {
        return QJsonDocument::fromJson(server.control("GET", target, {}, {}, token)).object();
    }
    // Rows come back in the server's order, on which several tests rely; a missing Result gives an
    // empty list.
    QJsonArray listAt(const QByteArray& path) { return post(path)["Result"].toArray(); }
    // Turns each member into text, so that ids compare equal whether the server writes them as
    // numbers or as strings. It also keeps large ones whole: 12345678901 does not fit in an int,
    // and toInt() would give 0 for it.
    static QStringList values(const QJsonArray& rows, const QString& member)
    {
        QStringList found;
        for (const auto& row : rows)
            found << row[member].toVariant().toString();
        return found;
    }

    StandIn server;
};

// A variant's file name carries the field and the value after an @ sign. The plain file answers
// whenever no variant fits.
TEST(StandInAnswers, AVariantAnswersTheFieldItNamesFromTheQueryOrTheBody)
{
    QTemporaryDir fixtures;
    write(fixtures.path(), "api/track.json", "plain");
    write(fixtures.path(), "api/track@barcode=rr1ir.json", "found");
    write(fixtures.path(), "api/track@barcode=rr2ir.json", "delivered");
    StandIn server(fixtures.path());
    ASSERT_TRUE(server.start());
    // Field names and values match in any case: RR1IR finds the file for rr1ir, and in the next
    // line Barcode in the body finds barcode.
    EXPECT_EQ(server.control("GET", "/Api/Track?barcode=RR1IR"), "found");
    EXPECT_EQ(server.control("POST", "/api/track", R"({"Barcode":"rr2ir"})", "application/json"), "delivered");
    EXPECT_EQ(server.control("POST", "/api/track", R"({"Barcode":"RR9IR"})", "application/json"), "plain");
    // A body that cannot be parsed is no error; it names no field, so the plain file answers.
    EXPECT_EQ(server.control("POST", "/api/track", "not json", "application/json"), "plain");
    EXPECT_EQ(server.control("GET", "/api/track"), "plain");
}

TEST(StandInAnswers, DateTokensAreFilledAtEachAnswer)
{
    QTemporaryDir fixtures;
    // Four forms in one file: an offset from now, the same written as milliseconds, two offsets
    // added to the start of today, and two tokens with an unknown word or unit, which must come
    // through as they stand.
    write(fixtures.path(), "dates.json",
          R"({"soon":"{{now+2d}}","past":"{{now-90m|ms}}","slot":"{{today+1d+9h}}","kept":"{{later}} {{now+2x}}"})");
    StandIn server(fixtures.path());
    ASSERT_TRUE(server.start());
    // Taken before the request, so the server's clock reading is a little later; the 60 seconds
    // allowed below cover the difference.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QJsonObject dates = QJsonDocument::fromJson(server.control("GET", "/dates")).object();

    const QDateTime soon = QDateTime::fromString(dates["soon"].toString(), Qt::ISODate);
    ASSERT_TRUE(soon.isValid()) << dates["soon"].toString().toStdString();
    EXPECT_TRUE(dates["soon"].toString().endsWith("+03:30"));
    EXPECT_LE(std::abs(soon.toSecsSinceEpoch() - before.addDays(2).toSecsSinceEpoch()), 60);

    const QString past = dates["past"].toString();
    ASSERT_TRUE(past.startsWith("/Date(") && past.endsWith(")/")) << past.toStdString();
    // The wrapping is 6 characters in front and 2 behind, hence the 8: "/Date(123)/" has 11
    // characters, and 3 of them from position 6 give 123.
    EXPECT_LE(std::abs(past.mid(6, past.size() - 8).toLongLong() - before.addSecs(-90 * 60).toMSecsSinceEpoch()),
              60000);

    // 210 minutes, an offset of 3:30 hours. The day has to be taken in this zone and not in UTC:
    // at 21:00 UTC it is already 00:30 of the next day there, and tomorrow is a day later.
    const QTimeZone zone(210 * 60);
    const QDateTime tomorrowNine(before.toTimeZone(zone).date().addDays(1), QTime(9, 0), zone);
    EXPECT_EQ(QDateTime::fromString(dates["slot"].toString(), Qt::ISODate), tomorrowNine);
    EXPECT_EQ(dates["kept"].toString(), "{{later}} {{now+2x}}");
}

TEST_F(StandInDemoTest, SignsInOnlyWithTheCodeItTells)
{
    const QString code = server.demoCode();
    ASSERT_EQ(code, "27514");
    // Gives the number that the demo state reports at the end of the test.
    post("/api/mainapi/Login", QJsonObject{{"MobileNumber", "09121234567"}});
    const QJsonObject wrong = post("/api/mainapi/activation", QJsonObject{{"ActiveCode", "11111"}});
    // A refusal is told by the ErrorId and a title to show, not by the absence of an answer.
    EXPECT_NE(wrong["ErrorId"].toInt(), 0);
    EXPECT_FALSE(wrong["ErrorTitle"].toString().isEmpty());
    const QJsonObject right = post("/api/mainapi/activation", QJsonObject{{"ActiveCode", code}});
    EXPECT_EQ(right["ErrorId"].toInt(), 0);
    EXPECT_EQ(right["Result"].toString().toUtf8(), token);
    const QJsonObject demo = QJsonDocument::fromJson(server.control("GET", "/__standin/demo")).object();
    EXPECT_EQ(demo["mobile"].toString(), "09121234567");
    EXPECT_TRUE(demo["signedIn"].toBool());
}

TEST_F(StandInDemoTest, KeepsTheProfileAndTheAddressBook)
{
    // A post with the customer's Id saves the fields it names; the next one, with an Id of 0,
    // reads the profile back. The cast is needed because the literal may be a long, which fits the
    // constructors for int, qint64 and double equally well.
    post("//api/mainapi/UserProfile", QJsonObject{{"Id", qint64(12345678901)}, {"FirstName", "مینا"}, {"ImageFile", QJsonValue()}});
    const QJsonObject profile = post("//api/mainapi/UserProfile", QJsonObject{{"Id", 0}})["Result"].toObject();
    EXPECT_EQ(profile["FirstName"].toString(), "مینا");
    EXPECT_EQ(profile["LastName"].toString(), "رضایی") << "what was not saved stays";

    // The fixtures bring addresses of their own, so the test compares against this list and not
    // against fixed ids. It needs at least one, which is removed below.
    const QStringList before = values(listAt("/api/mainapi/UserAddressList"), "Id");
    post("/api/mainapi/AddUserAddress", QJsonObject{{"Address", "شیراز، خیابان زند"}, {"PostalCode", "7134567890"}});
    QJsonArray rows = listAt("/api/mainapi/UserAddressList");
    ASSERT_EQ(rows.size(), before.size() + 1);
    // A new address goes to the end of the list, and its id must not repeat one already there.
    const QString added = rows.last().toObject()["Id"].toVariant().toString();
    EXPECT_FALSE(before.contains(added));
    // The id is sent back just as the server wrote it. The changed row is expected at the same
    // place, still last.
    post("/api/mainapi/UpdateUserAddress", QJsonObject{{"Id", rows.last().toObject()["Id"]}, {"Address", "شیراز، بلوار زند"}});
    EXPECT_EQ(listAt("/api/mainapi/UserAddressList").last()["Address"].toString(), "شیراز، بلوار زند");
    post("/api/mainapi/RemoveUserAddress", QJsonObject{{"Id", before.first().toLongLong()}});
    // With ids a, b before and c added, removing a has to leave b, c: the others keep their order.
    EXPECT_EQ(values(listAt("/api/mainapi/UserAddressList"), "Id"), (QStringList{before.mid(1) << added}));
    // An id that is not in the book is refused and not passed over in silence.
    EXPECT_NE(post("/api/mainapi/RemoveUserAddress", QJsonObject{{"Id", 1}})["ErrorId"].toInt(), 0);
}

TEST_F(StandInDemoTest, OrdersSubmittedAreListedFirstAndCancelledOnce)
{
    // The fixtures bring orders too, so the new ones are counted on top of these.
    const int before = listAt("/api/mainapi/UserRequest").size();
    post("//api/mainapi/SubmitRequest", QJsonObject{{"Description", "دفتر"}, {"Weight", "700"}});
    // The second way to submit: a list wrapped in an object. Its single order must end up in the
    // same list as the one above.
    post("//api/mainapi/SubmitRequestList",
         QJsonObject{{"UserRequestViewModels", QJsonArray{QJsonObject{{"Description", "کیف"}}}}});
    QJsonArray orders = listAt("/api/mainapi/UserRequest");
    ASSERT_EQ(orders.size(), before + 2);
    // The latest comes first, so the order from the list call is at 0 and the one submitted alone
    // at 1, which is the one examined from here on.
    EXPECT_EQ(values(orders, "Description").mid(0, 2), (QStringList{"کیف", "دفتر"}));
    EXPECT_EQ(orders[1].toObject()["Weight"].toString(), "700");
    // Not among the submitted fields: the server adds the status, and the time checked next, by
    // itself.
    EXPECT_EQ(orders[1].toObject()["Status"].toInt(), 1);
    EXPECT_LE(std::abs(QDateTime::fromString(orders[1].toObject()["DateTime"].toString(), Qt::ISODate).secsTo(
                  QDateTime::currentDateTime())),
              60);

    const QByteArray id = orders[1].toObject()["Id"].toVariant().toString().toUtf8();
    EXPECT_EQ(get("//api/mainapi/CancelRequest?requestId=" + id)["ErrorId"].toInt(), 0);
    EXPECT_FALSE(values(listAt("/api/mainapi/UserRequest"), "Id").contains(QString::fromUtf8(id)));
    // The first cancelling took the order off the list, so the same id is now unknown and refused.
    EXPECT_NE(get("//api/mainapi/CancelRequest?requestId=" + id)["ErrorId"].toInt(), 0);
}

TEST_F(StandInDemoTest, ComplaintsAppointmentsAndSurveysAreKeptAndResetForgetsAll)
{
    const QJsonObject filed = post("/Api/MainApi/SaveNewQvr", QJsonObject{{"Title", "بسته نرسید"}, {"ServiceId", 41}});
    // Read after the filing, so it holds the new complaint, in first place. The size is used again
    // after the reset.
    const QJsonArray complaints = listAt("/Api/MainApi/ListQvr");
    EXPECT_EQ(complaints.first().toObject()["title"].toString(), "بسته نرسید");
    // The Result of the filing is the key under which the complaint is listed.
    EXPECT_EQ(complaints.first().toObject()["key"].toVariant().toString(), filed["Result"].toString());
    EXPECT_TRUE(complaints.first().toObject()["adate"].toString().startsWith("14")) << "a Solar Hijri date";

    // The branch id is above 2 to the power of 53, where a double no longer holds every whole
    // number; read as one, it would end in 2 instead of 3 and miss the branch.
    const QJsonObject slot{{"ReservedDate", "2027-01-03T10:15:00+03:30"}, {"OrderPostAddressId", qint64(9007199254740993)}};
    EXPECT_EQ(post("/reserve/api/mainapi/ReservePost", slot)["ErrorId"].toInt(), 0);
    EXPECT_NE(post("/reserve/api/mainapi/ReservePost", slot)["ErrorId"].toInt(), 0) << "booked already";
    const QJsonArray mine = get("/reserve/api/mainapi/UserReserveList")["Result"].toArray();
    EXPECT_EQ(mine.last().toObject()["ReservedDate"].toString(), "2027-01-03T10:15:00+03:30");
    // The booking sent just the time and the branch id; the server has looked up the name.
    EXPECT_EQ(mine.last().toObject()["Name"].toString(), "باجه نوبت دهی 1") << "the branch's details";
    // Asks for the same day at 17:00 and still gets the booking at 10:15: the day and the branch
    // count, not the hour.
    const QJsonArray taken = post("/reserve/api/mainapi/PostOfficeReserveList",
                                  QJsonObject{{"ReservedDate", "2027-01-03T17:00:00+03:30"},
                                              {"OrderPostAddressId", qint64(9007199254740993)}})["Result"]
                                 .toArray();
    EXPECT_EQ(taken.last().toObject()["ReservedDate"].toString(), "2027-01-03T10:15:00+03:30");
    EXPECT_TRUE(taken.last().toObject()["IsItYou"].toBool());

    // An array at the top level, which post() sends as it is.
    const QJsonArray answers{QJsonObject{{"AdminQuestionId", "301"}, {"UserRequestId", "12345678901"}}};
    EXPECT_EQ(post("/Api/MainApi/PostAdminQuestion", answers)["ErrorId"].toInt(), 0);
    EXPECT_NE(post("/Api/MainApi/PostAdminQuestion", answers)["ErrorId"].toInt(), 0) << "answered once";

    server.reset();
    // The earlier list included the complaint filed here, so one less means that the fixtures' own
    // remain.
    EXPECT_EQ(listAt("/Api/MainApi/ListQvr").size(), complaints.size() - 1);
    // The same answers were refused just before; that they are taken again shows that the reset
    // forgot them too.
    EXPECT_EQ(post("/Api/MainApi/PostAdminQuestion", answers)["ErrorId"].toInt(), 0);
}

TEST_F(StandInDemoTest, ThePickerLevelsGetTheirOwnPlaces)
{
    // One address serves all three levels of the picker; which one is meant follows from the two
    // ids. Neither gives the countries, a country gives its provinces, and a province alone gives
    // its cities.
    const auto titles = [&](const QJsonObject& asked) {
        return values(post("//api/mainapi/GetCities", asked)["Result"].toArray(), "Title");
    };
    EXPECT_TRUE(titles({{"CountryId", "0"}, {"StateId", ""}}).contains("ایران"));
    EXPECT_TRUE(titles({{"CountryId", "1"}, {"StateId", ""}}).contains("اصفهان"));
    EXPECT_TRUE(titles({{"CountryId", "0"}, {"StateId", "17"}}).contains("شیراز"));
}

TEST(StandInAnswers, WithoutADemoCustomerEveryCodeSignsInAndNothingIsKept)
{
    StandIn server;
    ASSERT_TRUE(server.start());
    // The raw answer is kept, so the comparison after the adding covers every byte and not just
    // the number of rows.
    const QByteArray list = server.control("POST", "/api/mainapi/UserAddressList", "{}", "application/json", token);
    server.control("POST", "/api/mainapi/AddUserAddress", R"({"Address":"x"})", "application/json", token);
    EXPECT_EQ(server.control("POST", "/api/mainapi/UserAddressList", "{}", "application/json", token), list);
    const auto activation = QJsonDocument::fromJson(
        server.control("POST", "/api/mainapi/activation", R"({"ActiveCode":"1"})", "application/json"));
    EXPECT_EQ(activation["ErrorId"].toInt(), 0);
    EXPECT_TRUE(server.demoCode().isEmpty());
}

TEST_F(StandInDemoTest, ARequestThatGetsNoAnswerChangesNothing)
{
    const int before = listAt("/api/mainapi/UserAddressList").size();
    // The connection is dropped for one request. The change must be tied to an answer that goes
    // out, or a client that repeats the request would add the address twice.
    server.setBehaviour(QStringLiteral("/api/mainapi/AddUserAddress"), {0, 0, "drop", std::nullopt, {}, 1});
    post("/api/mainapi/AddUserAddress", QJsonObject{{"Address", "x"}});
    EXPECT_EQ(listAt("/api/mainapi/UserAddressList").size(), before);
}

TEST_F(StandInDemoTest, AnAnswerWithoutASessionChangesNothing)
{
    const QByteArray list = server.control("POST", "/api/mainapi/UserAddressList", "{}", "application/json", token);
    // The same call as in the test before last but without the token, which is what keeps the
    // address from being added.
    server.control("POST", "/api/mainapi/AddUserAddress", R"({"Address":"x"})", "application/json");
    EXPECT_EQ(server.control("POST", "/api/mainapi/UserAddressList", "{}", "application/json", token), list);
}

} // namespace
