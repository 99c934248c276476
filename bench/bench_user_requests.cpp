// The user's orders: an answer of 250, 500 and 1,000 orders of 76 fields each,
// served by the local stand-in, loaded through the orders caller (request,
// mapping onto the order models, events) and turned into the list's page
// record; against a plain parse of the same body into the JSON value tree in
// the same run. CPU time is the application thread's own: the network runs
// on Qt's HTTP thread and the server in its own process.
#include "TamriskLogger.h"
#include "platform/data/Json.h"
#include "platform/runtime/Runtime.h"
#include "post/webservice/service/UserRequest.h"
#include "restPymService/RestPymService.h"
#include "support/StandIn.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>

namespace {

using post::webservice::service::UserRequest;
using restPymService::RestPymEvent;

// Points at a local of main, which sets it before the benchmarks run and outlives them all.
StandIn* server = nullptr;

// One order as the web API writes it, every one of its 76 fields given.
QByteArray orderJson(qint64 id)
{
    // The id is spliced between two fixed halves, so orders differ in nothing else. Some numbers
    // are given as strings and some plain, as with the destination's latitude and longitude, and
    // several fields are null, so the mapping meets all these forms.
    return QByteArrayLiteral(
               R"({"DateTime":"2023-05-01T10:58:00+03:30","Description":"کتاب و لوازم التحریر","Destination":"شیراز، بلوار زند، کوچه ۱۲، پلاک ۳",)"
               R"("DestinationLatitude":"29.6100","DestinationLongName":"شیراز - فارس","DestinationLongitiude":52.5311,)"
               R"("DestinationPlaceId":712,"DestinationShortName":"شیراز","DetinationCityId":712,"Id":)")
        + QByteArray::number(id)
        + QByteArrayLiteral(
               R"(,"ImageFile":null,"ImageName":"parcel.jpg","NumberOfTruk":null,"Origin":"تهران، خیابان آزادی، پلاک ۱۲",)"
               R"("OriginCityId":301,"OriginLatitude":"35.6997","OriginLongName":"تهران - تهران","OriginLongitiude":"51.3380",)"
               R"("OriginPlaceId":"301","OriginShortName":"تهران","Status":2,"Title":"ارسال کتاب","TrukType":null,)"
               R"("TrukTypeId":null,"BarTypeId":null,"BarType":null,"UserId":99,"Volume":"کارتن سایز ۲","BarCode":"RR123456789IR",)"
               R"("Weight":"500","AcceptOrderId":0,"RecieverFirstName":"مریم","RecieverLastName":"کریمی",)"
               R"("RecieverPostalCode":"7134567890","SenderPostalCode":"1345678901","Code":"C-1001","StatusValue":"ثبت شده",)"
               R"("FirstName":"سارا","LastName":"رضایی","ParcelTypeVal":"بسته","ParcelServiceTypeVal":"پیشتاز",)"
               R"("NonStandardPackageVal":"خیر","NonStandardPackage":false,"InsuranceTypeVal":"بیمه پایه",)"
               R"("InsurSayAmount":"2000000","InsuranceType":2,"ParcelServiceType":1,"ParcelType":2,"OriginStateId":8,)"
               R"("DestinationStateId":17,"PostOfficeDescription":"","PostOfficeNewDate":"2023-05-03T00:00:00+03:30",)"
               R"("PostOfficeNewTime":"10:30","GetDateTime":"2023-05-01T14:00:00+03:30","IsLiquid":false,"IsBreakable":true,)"
               R"("RecieverMobileNumber":"09171234567","SenderMobileNumber":"09121234567","PriceSum":"350000",)"
               R"("HasAnswer":false,"HasPostman":true,"ExtraTime":0,"totalCount":0,"SendPlaceType":false,"Tls":-1,)"
               R"("ServiceTable":false,"IsCOT":false,"ElectronicTwoReceiptant":false,"SmsService":true,"TwoReceiptant":false,)"
               R"("DestinationCode":0,"IsBulkConsign":false,"IsExpress":true,"ElectronicDue":false,"Lafaf":12,"Message":null})");
}

QByteArray answerOf(int orders)
{
    QByteArray body = R"({"ErrorId":0,"ErrorTitle":"","Result":[)";
    // The comma goes before every order but the first, which keeps the array valid JSON, and 0
    // orders give an empty array. The ids start at 12345678900, beyond 32 bits, so they need the
    // qint64 parameter of orderJson.
    for (int i = 0; i < orders; ++i)
        body += (i ? "," : "") + orderJson(12345678900 + i);
    return body + "]}";
}

void serve(const QByteArray& body)
{
    StandIn::Behaviour behaviour;
    behaviour.body = body;
    behaviour.contentType = "application/json";
    // The path has to match the one UserRequest asks for below the base address that main hands to
    // RestPymService.
    server->setBehaviour(QStringLiteral("/api/mainapi/UserRequest"), behaviour);
}

// Each iteration starts a load, waits in a nested event loop for its outcome and then builds the
// page record, so the mapping and the record both fall inside the timed part.
void BM_UserRequestLoadMapAndPage(benchmark::State& state)
{
    const QByteArray body = answerOf(int(state.range(0)));
    serve(body);
    UserRequest caller(false, false);
    QEventLoop loop;
    const platform::events::Callback answered([&loop] { loop.quit(); });
    // All three outcomes end the wait. If only success did, a failed request would leave
    // loop.exec() running for good.
    for (const QString& type : {RestPymEvent::SERVER_RESULT, RestPymEvent::SERVER_ERROR, RestPymEvent::CONNECTION_ERROR})
        caller.addEventListener(type, answered);
    qint64 links = 0;
    for (auto _ : state) {
        caller.load();
        // The outcome has to arrive after load() has returned, because a quit() made before exec()
        // starts has no effect.
        loop.exec();
        links += caller.pageDataResult().links1.size();
    }
    // Checks the sum over all loads, so one short or failed answer is enough to show: 250 orders
    // over 4 iterations must give exactly 1,000 links.
    if (links != state.range(0) * qint64(state.iterations())) {
        const std::string why = QStringLiteral("%1 links for %2 loads, HTTP status %3, last answer %4 bytes")
                                    .arg(links).arg(qint64(state.iterations())).arg(caller.HTTPStatus)
                                    .arg(caller.pureData().size()).toStdString();
        // Marks the run as failed, so that times taken from wrong answers are not reported as a
        // result.
        state.SkipWithError(why.c_str());
    }
    state.counters["orders"] = double(state.range(0));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}

void BM_PlainParseIntoValueTree(benchmark::State& state)
{
    // The body is built and decoded to a QString before the loop, so the timing covers the parse
    // alone.
    const QString body = QString::fromUtf8(answerOf(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::data::Json::parse(body));
    state.counters["orders"] = double(state.range(0));
    // Counted in UTF-8 bytes again, as in the load benchmark, so the two throughputs compare. The
    // QString's own length would be smaller, since a Persian letter is one UTF-16 unit but two
    // bytes.
    state.SetBytesProcessed(qint64(state.iterations()) * body.toUtf8().size());
}

// Both benchmarks take the same three sizes, so each load has a parse of an equal body to stand
// against.
BENCHMARK(BM_UserRequestLoadMapAndPage)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParseIntoValueTree)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

// Written out in place of BENCHMARK_MAIN because the event loops need an application object, and
// the requests a running server, before the first benchmark starts.
int main(int argc, char** argv)
{
    // Qt reads this variable when the application object is built, so it must be set first. It
    // lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The orders page takes no offline answers: nothing touches the storage.
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    TamriskLogger::deactiveTraces();

    StandIn standIn;
    // Without the server no load could succeed, so the program ends with code 1 before any
    // benchmark runs.
    if (!standIn.start())
        return 1;
    server = &standIn;
    // The address is asked for only after start() has succeeded, and it must be set before any
    // caller loads.
    restPymService::RestPymService::setUp(standIn.url().toString());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
