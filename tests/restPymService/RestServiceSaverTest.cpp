/*
 * Checks how the key of a saved answer is built and that saving and loading agree on it. The base
 * URL and the shared headers are static state of RestPymService, so each key test calls setUp
 * before building a key, and the tests that add shared headers reset them. The key kept by a
 * RequestKey is held against one generated anew after each change.
 */
#include "restPymService/RestClientTesting.h"
#include "restPymService/RestServiceSaver.h"

#include "platform/system/Random.h"

#include <gtest/gtest.h>

using restPymService::Header;
using restPymService::RestPymService;
using restPymService::RestServiceSaver;

namespace {

QString md5(const QString& text) { return platform::system::Random::md5Hex(text.toUtf8()); }

const QList<Header> tokenHeaders = {{"Accept", "text/json"}, {"Token", "abc"}};

} // namespace

TEST(RestServiceSaverKey, IsLocationSortedPiecesBaseUrlAndHeaderDigests)
{
    // The URL is given without its closing slash, yet the expected key carries one before the
    // digest.
    RestPymService::setUp(QStringLiteral("https://api.test"));
    const QString key = RestServiceSaver::generateID(QStringLiteral("/api/mainapi/CalcPrice"),
                                                     QStringLiteral(R"({"Weight":"500","ParcelType":1})"), tokenHeaders);
    // ParcelType sorts before Weight although it comes second in the text. Only the Token header
    // is digested here; Accept leaves no trace in the key.
    EXPECT_EQ(key, "/api/mainapi/CalcPrice:ParcelType:1,Weight:500:https://api.test/" + md5("Tokenabc"));
}

TEST(RestServiceSaverKey, PiecesAreSortedByCodeUnitsWhateverTheMemberOrder)
{
    RestPymService::setUp(QStringLiteral("https://api.test/"));
    // Quotes, braces and brackets drop out and the text is cut at every comma, so the array yields
    // the pieces a:1, x and y.
    const QString a = RestServiceSaver::generateID("/x", R"({"b":9,"B":10,"a":[1,"x,y"]})");
    const QString b = RestServiceSaver::generateID("/x", R"({"a":[1,"x,y"],"B":10,"b":9})");
    EXPECT_EQ(a, b);
    // Capitals first; the halves of a value with a comma sort among the others.
    EXPECT_EQ(a, QStringLiteral("/x:B:10,a:1,b:9,x,y:https://api.test/"));
    EXPECT_EQ(RestServiceSaver::generateID("/x", QString()), QStringLiteral("/x::https://api.test/"));
}

TEST(RestServiceSaverKey, HeadersWithoutValueCountAsNullAndSharedOnesCountTwice)
{
    RestPymService::setUp(QStringLiteral("https://api.test/"));
    EXPECT_TRUE(RestServiceSaver::generateID("/x", "", {{"Token", QString()}}).endsWith(md5("Tokennull")));
    RestPymService::addHeader(QStringLiteral("X-App"), QStringLiteral("1"));
    const QString key = RestServiceSaver::generateID("/x", "", {{"Accept", "a"}, {"X-App", "1"}});
    // Reset before the expectation, since the shared header would otherwise stay for the tests
    // that follow.
    RestPymService::resetHeaders();
    EXPECT_EQ(key, "/x::https://api.test/" + md5("X-App1") + md5("X-App1"));
}

// A caller keeps its key: after each change of what the key is made of, the
// kept key must be the one made anew.
TEST(RestServiceSaverKey, AKeptKeyIsRenewedWhenAnythingItIsMadeOfChanges)
{
    RestPymService::setUp(QStringLiteral("https://api.test/"));
    RestServiceSaver::RequestKey kept;
    QString id = "/x";
    QString params = R"({"a":1})";
    QList<Header> headers = tokenHeaders;
    // Captures by reference, so each call sees the values as they stand after the latest change.
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(kept.of(id, params, headers), RestServiceSaver::generateID(id, params, headers));
    };
    check("first");
    check("again");
    params = R"({"a":2})";
    check("request text");
    id = "/y";
    check("location");
    headers[1].second = "abd";
    check("header value");
    headers[1].second = QString("");
    check("empty header value");
    // Qt's == finds a null and an empty QString equal, so a kept key that compared values with ==
    // alone would miss this step, although a null value is digested as the word null.
    headers[1].second = QString();
    check("header without a value");
    headers.append(Header("X-Other", "1"));
    check("header added");
    RestPymService::addHeader(QStringLiteral("X-App"), QStringLiteral("1"));
    check("shared header added");
    RestPymService::resetHeaders();
    RestPymService::addHeader(QStringLiteral("X-App"), QStringLiteral("2"));
    check("shared header changed");
    RestPymService::resetHeaders();
    check("shared headers gone");
    RestPymService::setUp(QStringLiteral("https://other.test/"));
    check("base URL");
}

using RestServiceSaverTest = RestClientTest;

TEST_F(RestServiceSaverTest, AnswersAreFoundUnderTheSameTokenOnly)
{
    RestServiceSaver::save("/api/mainapi/List", R"({"a":1})", QStringLiteral("answer"), tokenHeaders);
    EXPECT_EQ(RestServiceSaver::load("/api/mainapi/List", R"({"a":1})", tokenHeaders), QVariant(QStringLiteral("answer")));
    EXPECT_EQ(RestServiceSaver::lastCashDate, double(clock().epoch()));
    // A miss shows as an invalid QVariant, both for another token and for no headers at all.
    EXPECT_FALSE(RestServiceSaver::load("/api/mainapi/List", R"({"a":1})", {{"Token", "other"}}).isValid());
    EXPECT_FALSE(RestServiceSaver::load("/api/mainapi/List", R"({"a":1})").isValid());
}
