#pragma once

#include "TamriskLogger.h"
#include "platform/events/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/HttpRequest.h"
#include "platform/runtime/Clock.h"
#include "restPymService/RestPymEvent.h"
#include "restPymService/RestPymService.h"
#include "restPymService/RestServiceSaver.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <memory>

namespace restPymService {

// The HTTP method of a call: true is GET, false is POST, a text is the method's own name.
struct RequestMethod {
    RequestMethod(bool useGet) : name(useGet ? "GET" : "POST") {}
    RequestMethod(const char* method) : name(method) {}
    QByteArray name;
};

// One operation of a web API: turns a request object into a GET with a query
// or a POST with a JSON body, maps the JSON answer into its reply model and
// reports through its callbacks, its own events and the shared dispatcher, in
// that order. Good answers go to the offline cache; when the server cannot be
// reached, the cached answer of the same request stands in.
//
// A good network answer for a typed model is decoded and mapped off the
// application's thread, one answer after another; the call counts as
// answered when that is done, and its reports follow on the application's
// thread as they would have. Until then the call is still loading: a cancel
// or a new load drops the answer, as it would a transfer still under way,
// and a model changed in the meantime is mapped again on the application's
// thread.
class RestPymServiceCaller : public platform::events::EventDispatcher {
    Q_OBJECT
public:
    using Callback = platform::events::Callback;

    RestPymServiceCaller(const QString& myWebServiceLocation, const QVariant& RequestedData,
                         bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                         const QDateTime& maximomOfflineData = QDateTime(), RequestMethod useGetMethod = "POST");
    ~RestPymServiceCaller() override;

    // Running number of requests, for the log.
    static inline quint32 webServiceId = 0;
    // Logs every call, answer, status and connection problem in detail.
    static inline bool logger = false;

    // The status of the current load: 0 at its start, the HTTP status once
    // known, 502 after a connection problem.
    int HTTPStatus = 0;
    // A completed answer arrived for the current load.
    bool isConnected = false;
    // The reply model, filled by every good answer.
    QVariant requestedData;
    // The request object of the last load that had one.
    QVariant getRequestedData;

    // The result callback, for SERVER_RESULT and SERVER_RESULT_UPDATE.
    RestPymServiceCaller& then(const Callback& onResponded);
    // The error callback, for CONNECTION_ERROR, SERVER_ERROR and SERVER_UNAUTHORIZED.
    RestPymServiceCaller& catch2(const Callback& onConnectionError);
    // An error callback that sends the same request again after tieOut ms.
    RestPymServiceCaller& catchAndReload(qint64 tieOut = 4000);
    // Called once, without arguments, after the next completed answer.
    RestPymServiceCaller& onConnected(const Callback& onConnectedFunction);
    // Sends the same request again after delay ms; from then on cached
    // answers may stand in and good answers are stored, unless told not to
    // or the operation is one that is never cached. An owner that retries a
    // failed request that may change something asks mayResend() first.
    RestPymServiceCaller& reLoad(qint64 delay = 20000, bool dontReturnOfflineData = false);
    // Whether the same request may go out again after its last try: a GET or
    // HEAD, or an operation that declared it only reads, always; any other
    // unless that try failed after the request may have reached the server,
    // which may then have acted on it (a second complaint, a second SMS). A
    // new load starts afresh.
    bool mayResend() const;
    void cancel() { cansel(true); }
    // Stops the transfer and a pending reload; clears the result and error
    // callbacks when asked.
    void cansel(bool clearFunctions = true);
    void changeOfflineDate(const QDateTime& newDate = QDateTime());
    void offileDataOnly(bool status) { instantOfflineData = status && !cachingForbidden; }

    // The last answer handled, fresh or cached.
    QString pureData() const { return QString::fromUtf8(lastPureData); }
    bool isLoading() const { return _isLoading; }

protected:
    // Sends the request: with an object, its fields; without one, the
    // previous load's request again.
    void loadParam(const QVariant& obj = QVariant(), bool isDataForm = false, bool clearFunctions = true);
    // Puts the call's own headers into the header list; overrides call the base first.
    virtual void addHeader();
    void parsLoadedData(const QByteArray& loadedData, bool alreadyLoadedFromCash = false,
                        bool ignoreHTTPStatus = false);
    void dispatchProgress(qint64 bytesLoaded, qint64 bytesTotal);

    // For operations that change server state or carry credentials: their
    // answers are never read from or stored in the offline cache, retries included.
    void neverCacheAnswers();
    // For operations whose answers each stand alone: every answer, cached or
    // fresh, is mapped onto the model as it was when this was called, so no
    // field of an earlier answer shows through a later one that lacks it.
    void mapEachAnswerOntoInitialModel();
    // For operations sent as POST that only read (a price, a list): the
    // server changes nothing for them, so a lost answer is asked for again.
    void onlyReads(bool reads = true) { readsOnly = reads; }

    // The reply model as its operation's class; valid until the next answer
    // replaces it.
    template <class Model>
    Model& dataAs()
    {
        Q_ASSERT(requestedData.metaType() == QMetaType::fromType<Model>());
        return *static_cast<Model*>(requestedData.data());
    }

    QList<Header> headerList;
    // URL, method, content type, headers and body of the next send.
    platform::net::HttpRequest pureRequest;

private:
    void updateHeaders();
    void setRequestObject(const QVariant& obj, bool isDataForm);
    void setFormDataBody(const QVariant& obj);
    void queueInstantAnswer();
    // What mapping an answer's text came to, on whichever thread it ran.
    enum class Mapping { Mapped, ServerError, NotJSON };
    // An answer mapped off the application's thread, with what it logged.
    struct Premapped {
        QString text;
        Mapping outcome = Mapping::Mapped;
        QVariant model;
        TamriskLogger::HeldEntries log;
    };
    static Mapping mapText(const QString& text, QVariant& model, const QTimeZone& zone);

    void serverHeaderReceived(int status);
    void requestLoaded(const platform::net::HttpResponse& response);
    bool mapsOffThread(const platform::net::HttpResponse& response) const;
    void mapOffThread(const platform::net::HttpResponse& response);
    void mappedOffThread(const platform::net::HttpResponse& response, Premapped& premapped, const QVariant& base);
    void answered(const platform::net::HttpResponse& response, Premapped* premapped);
    void takeAnswer(const QByteArray& loadedData, bool alreadyLoadedFromCash, bool ignoreHTTPStatus,
                    Premapped* premapped);
    void noInternet(bool withCache);
    bool mapAnswer(const QByteArray& loadedData, const QString& text);
    bool adopt(Premapped& premapped);
    bool judged(Mapping outcome, const QString& text);
    void serverProblem();
    void storeAnswer(const QByteArray& loadedData, const QString& text);
    void dispatch(RestPymEvent& event);
    bool storesAnswers() const;

    bool instantOfflineData;
    bool offlineDataIsOK;
    bool cachingForbidden = false;
    bool readsOnly = false;
    // Valid once every answer starts from it.
    QVariant initialModel;
    QDateTime offlineDate;
    QString myId;
    QString myParams = QString("");
    RestServiceSaver::RequestKey cacheKey;
    platform::net::HttpLoader requestLoader;
    QByteArray lastPureData;
    bool onUpdateProccess = false;
    bool readsBytes;
    Callback onResponded_;
    Callback onError_;
    Callback onConnected_;
    platform::runtime::Clock::TimerId timerId = 0;
    bool isGet;
    bool _isLoading = false;
    // Which load an instant cached answer belongs to, and whether that load
    // already had its network answer (the cached one is then out of date).
    quint64 loadNumber = 0;
    bool freshAnswerHandled = false;
    // While a failure is reported: it came before any connection was made.
    bool failedUnsent = false;
    // The last try failed, and the server may have had its request.
    bool failedAfterSending = false;
    // The answer being mapped off the thread, if any: dropped with the
    // transfer, and with the caller.
    std::shared_ptr<const QVariant> mappingBase;
};

} // namespace restPymService
