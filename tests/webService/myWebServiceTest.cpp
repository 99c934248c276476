#include "webService/WebEvent.h"
#include "webService/myWebService.h"

#include "LogCapture.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/StandIn.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using platform::events::Callback;
using webService::myWebService;
using webService::WebEvent;

namespace {

// Builds a description with one operation, GetServerDate, and one parameter, format. The endpoint
// is put into the address element, so calls go to another path than the one the description was
// fetched from.
QByteArray description(const QUrl& endpoint)
{
    return R"(<?xml version="1.0"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
             xmlns:s="http://www.w3.org/2001/XMLSchema" targetNamespace="http://tempuri.org/">
  <types><s:schema><s:element name="GetServerDate"><s:complexType><s:sequence>
    <s:element name="format" type="s:string"/>
  </s:sequence></s:complexType></s:element></s:schema></types>
  <service name="Service"><port name="Port"><soap:address location=")"
        + endpoint.toString().toUtf8() + R"("/></port></service>
</definitions>)";
}

// The text inside GetServerDateResult, 1405, is what a result event is expected to carry as its
// pureData.
const QByteArray answer = R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>
<GetServerDateResponse xmlns="http://tempuri.org/"><GetServerDateResult>1405</GetServerDateResult></GetServerDateResponse>
</soap:Body></soap:Envelope>)";

class MyWebServiceTest : public ManualRuntimeTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        for (const QString& type : {WebEvent::EVENT_CONNECTED, WebEvent::EVENT_DISCONNECTED, WebEvent::Result})
            myWebService::eventListen().addEventListener(type, recorder);
    }
    void TearDown() override
    {
        // The dispatcher outlives the fixture, and the recorder writes into this fixture's list,
        // so leaving it registered would let a later test's events reach a destroyed object.
        for (const QString& type : {WebEvent::EVENT_CONNECTED, WebEvent::EVENT_DISCONNECTED, WebEvent::Result})
            myWebService::eventListen().removeEventListener(type, recorder);
    }
    void serve(const QString& path, const QByteArray& body, int status = 200)
    {
        StandIn::Behaviour behaviour;
        behaviour.status = status;
        behaviour.body = body;
        behaviour.contentType = "text/xml";
        server.setBehaviour(path, behaviour);
    }

    StandIn server;
    QList<WebEvent> events;
    // Events are stored as copies, so a test can read them after the dispatch is over.
    Callback recorder{[this](WebEvent* e) { events.append(*e); }};
};

} // namespace

TEST_F(MyWebServiceTest, SetUpLoadsNothingAndConnectCallsTheCallbacksOnceLoaded)
{
    serve(QStringLiteral("/soap/service"), description(server.url(QStringLiteral("/soap/endpoint"))));
    myWebService::setUp(server.url(QStringLiteral("/soap/service")).toString());
    pumpPending();
    // Nothing may have been requested yet: setUp() only takes the address, and the loading waits
    // for Connect().
    EXPECT_TRUE(server.requests().isEmpty());

    int connected = 0;
    myWebService::Connect(Callback([&connected] { ++connected; }));
    ASSERT_TRUE(pumpUntil([] { return myWebService::isConnected(); }));
    EXPECT_EQ(connected, 1);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].type(), WebEvent::EVENT_CONNECTED);
    myWebService::Connect(Callback([&connected] { connected += 10; }));
    // Already connected, the second Connect() calls its callback before it returns. 1 + 10 = 11
    // also shows that the first callback was not called again.
    EXPECT_EQ(connected, 11);
}

TEST_F(MyWebServiceTest, RetriesFiveTimesThenReportsTheFailure)
{
    // No behaviour is set for this path, so the client never gets a description.
    myWebService::setUp(server.url(QStringLiteral("/soap/missing")).toString());
    int failed = 0;
    myWebService::Connect(Callback(), Callback([&failed] { ++failed; }));
    ASSERT_TRUE(pumpUntil([this] { return server.requests().size() == 1; }));
    // Every round moves the clock past one retry delay and then pumps until the server has counted
    // the new request. One first attempt and five retries make 6 requests.
    for (int retry = 1; retry <= 5; ++retry) {
        advance(1500);
        ASSERT_TRUE(pumpUntil([this, retry] { return server.requests().size() == retry + 1; }));
    }
    EXPECT_EQ(failed, 1);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].type(), WebEvent::EVENT_DISCONNECTED);
    // Ten seconds would hold six more delays of 1500 ms, so an unchanged count shows that the
    // client has given up.
    advance(10000);
    pumpPending();
    EXPECT_EQ(server.requests().size(), 6);
}

TEST_F(MyWebServiceTest, ActivatedOperationAnswersAsAResultWithoutLoggingItsData)
{
    serve(QStringLiteral("/soap/service"), description(server.url(QStringLiteral("/soap/endpoint"))));
    serve(QStringLiteral("/soap/endpoint"), answer);
    myWebService::setUp(server.url(QStringLiteral("/soap/service")).toString());
    myWebService::tryToConnect();
    ASSERT_TRUE(pumpUntil([] { return myWebService::isConnected(); }));
    // Drops the connected event, so that the next event to arrive is the answer to the call.
    events.clear();

    LogCapture log;
    // The operation is activated by name before it is called. The token returned by the call comes
    // back in the result event and ties the answer to its request.
    myWebService::activateOperation(QStringLiteral("GetServerDate"));
    const auto token = myWebService::callFunction(QStringLiteral("GetServerDate"), {QStringLiteral("secret-arg")});
    ASSERT_TRUE(pumpUntil([this] { return !events.isEmpty(); }));
    EXPECT_EQ(events[0].type(), WebEvent::Result);
    EXPECT_EQ(events[0].pureData, QStringLiteral("1405"));
    EXPECT_EQ(events[0].token, token);
    // Neither the argument sent nor the value received may turn up in any log line.
    for (const QString& line : log.captured()) {
        EXPECT_FALSE(line.contains(u"secret-arg"));
        EXPECT_FALSE(line.contains(u"1405"));
    }
    const StandIn::Request sent = server.requests().last();
    // The argument is passed by position, and its element name, format, comes from the
    // description. The action header is the target namespace followed by the operation name, in
    // quotes.
    EXPECT_TRUE(sent.body.contains("<format>secret-arg</format>"));
    EXPECT_EQ(sent.header("SOAPAction"), QByteArray("\"http://tempuri.org/GetServerDate\""));
}

TEST(MyWebServiceRoutinesTest, TimeStampIsTheUtcTimeWithMilliseconds)
{
    const QDateTime tehran(QDate(2025, 3, 21), QTime(10, 4, 5, 7), QTimeZone("Asia/Tehran"));
    // Tehran is 3 hours 30 minutes ahead of UTC, so 10:04:05.007 becomes 06:34:05.007, with the
    // milliseconds padded to three digits.
    EXPECT_EQ(myWebService::timeStamp(tehran), "2025-03-21T06:34:05.007Z");
    EXPECT_EQ(myWebService::clearFirstTag(R"(<r xmlns="urn:s"><a/></r>)"), "<r><a/></r>");
}
