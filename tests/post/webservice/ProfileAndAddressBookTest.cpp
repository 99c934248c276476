// The profile and the address book.
#include "OperationsTesting.h"

#include "ZoneScope.h"
#include "post/webservice/service/UpdateUserAddress.h"
#include "post/webservice/service/UserAddressList.h"
#include "post/webservice/service/UserProfile.h"
#include "post/webservice/type/RequstPostmanRespondResultModel.h"

#include <gtest/gtest.h>

using namespace post::webservice::service;
using namespace post::webservice::type;
using restPymService::RestPymEvent;

TEST_F(OperationsTest, ProfileSaveSendsTheFormWithTheServerDateAndThePictureAsGiven)
{
    // In this POSIX zone string the sign is reversed: -03:30 means three and a half hours ahead of
    // UTC. The scope must last until the end, as both the sent date and the expected local dates
    // depend on it.
    ZoneScope tehran("<+0330>-03:30");
    const QString picture = QStringLiteral("/9j/4AAQSkZJRgABAQ\nAAAQABAAD\n"); // lines as the workers make them
    UserProfile caller(true, true);
    ASSERT_TRUE(loaded(caller, [&](UserProfile& c) {
        c.load(QStringLiteral("sara@example.ir"), 1, picture, QStringLiteral("سارا"), QStringLiteral("0012345679"),
               QStringLiteral("رضایی"), QDateTime(QDate(1990, 3, 21), QTime(0, 0)), QStringLiteral("02188776655"),
               QStringLiteral("زن"), 2);
    }));
    const QJsonObject sent = jsonOf(server.requests().last().body);
    // The count catches a field added to the form or dropped from it, which the single checks
    // below would miss.
    EXPECT_EQ(sent.size(), 10);
    EXPECT_EQ(sent["Id"].toInt(), 1);
    EXPECT_EQ(sent["BornDate"].toString(), QStringLiteral("1990-03-21T00:00:00+03:30"));
    // The line breaks inside the picture text must arrive unchanged, not stripped or normalised.
    EXPECT_EQ(sent["ImageFile"].toString(), picture);
    EXPECT_EQ(sent["Gender"].toInt(), 2);
    EXPECT_EQ(sent["FirstName"].toString(), QStringLiteral("سارا"));

    const UserProfileRespondResultModel& profile = *caller.data().Result;
    // The id is larger than a 32-bit integer can hold (2147483647), while a double holds it
    // exactly.
    EXPECT_EQ(profile.Id, 12345678901.0);
    EXPECT_EQ(profile.Gender, 2);
    EXPECT_EQ(profile.BornDate, QDateTime(QDate(1990, 3, 21), QTime(0, 0)));
    EXPECT_EQ(profile.MobileNumber, QStringLiteral("09121234567"));
}

TEST_F(OperationsTest, ANullProfileResultHoldsNothingAndFailsTheReplyCheckUntilAProfileComesAgain)
{
    const auto page = platform::display::make<CheckingPage>();
    UserProfile caller;
    ASSERT_TRUE(loaded(caller, [](UserProfile& c) { c.load(); }));
    ASSERT_FALSE(caller.data().Result.holdsNothing());
    // chekError returns true when the reply has to be treated as failed, so false here means that
    // the profile passed.
    EXPECT_FALSE(page->chekError(caller.requestedData, caller.id));

    // The last argument limits this answer to one request; the third load below gets the usual
    // profile again without another call.
    answerWith(QStringLiteral("/api/mainapi/UserProfile"), 200, R"({"ErrorId":0,"ErrorTitle":"","Result":null})", 1);
    ASSERT_TRUE(loaded(caller, [](UserProfile& c) { c.load(); }));
    // The same caller is loaded again, so a profile kept from the first answer would show up here.
    EXPECT_TRUE(caller.data().Result.holdsNothing());
    EXPECT_TRUE(page->chekError(caller.requestedData, caller.id));

    // From nothing, the next profile is read whole, with its members' own kinds.
    ASSERT_TRUE(loaded(caller, [](UserProfile& c) { c.load(); }));
    ASSERT_FALSE(caller.data().Result.holdsNothing());
    EXPECT_EQ(caller.data().Result->LastName, QStringLiteral("رضایی"));
    EXPECT_EQ(caller.data().Result->Gender, 2);
    EXPECT_TRUE(caller.data().Result->BornDate.isValid());
    // A QString tells null from empty, and this field has to stay null, not become an empty text.
    EXPECT_TRUE(caller.data().Result->SmartNumber.isNull());
}

TEST_F(OperationsTest, PictureAddressesJoinDomainImagesUsersAndTheNameAsOneSegmentOrAreNull)
{
    const QString imagesUsers = contents::Contents::config().value(QStringLiteral("ImagesUsers")).toString();
    ASSERT_FALSE(imagesUsers.isEmpty());
    // Each pair is a stored name and the last segment expected for it. A slash becomes %2F, so
    // "../../config.xml" stays one segment, and ? and # are encoded because they would otherwise
    // begin a query or a fragment.
    const std::pair<QString, QString> cases[] = {{QString(), QString()},
                                                 {"", QString()},
                                                 {"sara.jpg", "sara.jpg"},
                                                 {"../../config.xml", "..%2F..%2Fconfig.xml"},
                                                 {"a b?.jpg#x", "a%20b%3F.jpg%23x"}};
    for (const auto& [name, segment] : cases) {
        UserProfileRespondResultModel profile;
        RequstPostmanRespondResultModel postman;
        // Both models get the same name, as they are expected to build the same address from it.
        profile.ImageName = postman.ImageName = name;
        const QString expected = name.isEmpty() ? QString() : siteDomain + imagesUsers + segment;
        EXPECT_EQ(profile.imageNameUrl(), expected);
        EXPECT_EQ(postman.imageNameUrl(), expected);
        // Comparing QStrings treats null and empty as equal, so the checks above cannot tell them
        // apart; this one can.
        EXPECT_EQ(profile.imageNameUrl().isNull(), name.isEmpty());
    }
}

TEST_F(OperationsTest, AnAddressUpdateAnswerWithoutAListPassesUnlessItsErrorIdIsBelowZero)
{
    const auto page = platform::display::make<CheckingPage>();
    UpdateUserAddress caller;
    const auto update = [](UpdateUserAddress& c) { c.load(7, "x", {}, {}, 8, 301, "1345678901"); };
    // A row is planted before the load, so the empty list afterwards proves that the answer
    // cleared it and not merely that nothing was ever there.
    caller.data().Result.append(UserAddressListRespondResultModel());
    ASSERT_TRUE(loaded(caller, update));
    EXPECT_TRUE(caller.data().Result.isEmpty());
    EXPECT_FALSE(page->chekError(caller.requestedData, caller.id));

    // Here Result is a text where a list belongs. The load still counts as answered, and the check
    // then fails the reply.
    answerWith(QStringLiteral("/api/mainapi/UpdateUserAddress"), 200, R"({"ErrorId":-3,"ErrorTitle":"no","Result":"x"})", 1);
    ASSERT_TRUE(loaded(caller, update));
    EXPECT_TRUE(page->chekError(caller.requestedData, caller.id));
}

TEST_F(OperationsTest, AddressRowsKeepTheirIdsAndALaterDifferentAnswerArrivesAsAnUpdate)
{
    {
        // This caller lives only inside the block. It leaves a stored answer behind and is gone
        // before the second caller asks.
        UserAddressList first;
        ASSERT_TRUE(loaded(first, [](UserAddressList& c) { c.load(); }));
        const QList<UserAddressListRespondResultModel>& rows = first.data().Result;
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].Id, 12345678901.0);
        // Coordinates are kept as text, so the trailing zero of 51.3380 survives; a number would
        // lose it.
        EXPECT_EQ(rows[0].Longitiude, QStringLiteral("51.3380"));
        EXPECT_EQ(rows[0].TownId, 301);
        EXPECT_TRUE(rows[1].Latitude.isNull());
        EXPECT_EQ(first.pageDataResult().links1.size(), 2);
    }
    advance(1000); // the stored answer is now older than the next caller

    answerWith(QStringLiteral("/api/mainapi/UserAddressList"), 200,
               R"({"ErrorId":0,"Result":[{"Address":"new","Id":9,"StateId":1,"TownId":2}]})", 1);
    UserAddressList second;
    // The log is attached before load, so that it also records the earliest outcome.
    OutcomeLog log(second, true, true);
    second.load();
    // The cached answer comes on a later frame; the frame queue may still hold
    // the leftovers of other callers, one function a frame.
    for (int frame = 0; frame < 100 && log.lines.isEmpty(); ++frame)
        stepFrames(1);
    ASSERT_TRUE(answered(second));
    // The order matters: the stored rows come first as a plain result, then the server's different
    // answer comes as an update.
    EXPECT_EQ(log.lines.filter(QStringLiteral("own:")),
              (QStringList{QStringLiteral("own:SERVER_RESULT"), QStringLiteral("own:SERVER_RESULT_UPDATE")}));
    // The update replaces the two stored rows with its single one; appending would give three.
    ASSERT_EQ(second.data().Result.size(), 1);
    EXPECT_EQ(second.data().Result[0].Address, QStringLiteral("new"));
}
