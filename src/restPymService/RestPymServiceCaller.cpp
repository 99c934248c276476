#include "restPymService/RestPymServiceCaller.h"

#include "TamriskLogger.h"
#include "com/velqorapp/JSONParser.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/data/ModelClass.h"
#include "platform/data/PlainCopy.h"
#include "platform/files/MainThread.h"
#include "platform/runtime/Timer.h"
#include "platform/system/DeviceZone.h"
#include "restPymService/RestServiceSaver.h"
#include "restPymService/TransferEvents.h"
#include "velqor/FuncManager.h"

#include <QPointer>
#include <QUrl>

namespace restPymService {

using com::velqorapp::JSONParser;
using platform::events::Callback;
using platform::net::HttpResponse;
using velqor::FuncManager;

namespace {

// The media types the client takes, documents first.
const QString acceptedTypes = QStringLiteral(
    "text/json,text/xml,application/json,application/xml,text/html,text/plain,application/pdf,"
    "image/png,image/jpeg,image/gif,audio/mpeg,audio/mp4,video/mp4,*/*;q=0.8");

QString locationUrl(const QString& location)
{
    if (location.startsWith(u"http"))
        return location;
    const QString path = location.startsWith(u'/') ? location.mid(1) : location;
    return RestPymService::domain() + path;
}

bool isServerFailureStatus(int status) { return status == 500 || status == 502; }

// The instance a variant holds outside itself, if it does: two variants that
// hold the same one are copies with no change made to either since (a
// change, or a new value, gives the variant an instance of its own).
const void* sharedInstance(const QVariant& model)
{
    const QVariant::Private& held = const_cast<QVariant&>(model).data_ptr();
    return held.is_shared ? held.data.shared : nullptr;
}

// Models of registered classes and their typed lists hold nothing but data,
// so they can be filled on another thread.
bool isPlainData(const QVariant& model)
{
    return platform::data::ModelClass::of(model.metaType()) || platform::data::ModelClass::listAccessOf(model.metaType());
}

// A status the platform did not report counts as good, like any 2xx.
bool isGoodStatus(int status) { return status == 0 || (status >= 200 && status < 300); }

qint64 nowMs() { return platform::runtime::epochTime(); }

// The members of a request object in its own order, for a form-data body.
QList<QPair<QString, QVariant>> membersOf(const QVariant& object)
{
    QList<QPair<QString, QVariant>> members;
    if (const auto cls = platform::data::ModelClass::of(object.metaType())) {
        QVariant held = object;
        platform::data::ModelRef ref(held);
        for (const auto& member : cls->members())
            members.append({member.name, ref.get(member.name)});
    } else {
        const QVariantMap map = object.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            members.append({it.key(), it.value()});
    }
    return members;
}

} // namespace

RestPymServiceCaller::RestPymServiceCaller(const QString& myWebServiceLocation, const QVariant& RequestedData,
                                           bool offlineDataIsOK_v, bool instantOfflineData_v,
                                           const QDateTime& maximomOfflineData, RequestMethod useGetMethod)
    : requestedData(RequestedData),
      instantOfflineData(instantOfflineData_v),
      offlineDataIsOK(offlineDataIsOK_v),
      offlineDate(maximomOfflineData.isValid() ? maximomOfflineData : QDateTime::fromMSecsSinceEpoch(nowMs())),
      myId(myWebServiceLocation),
      readsBytes(RequestedData.metaType().id() == QMetaType::QByteArray),
      isGet(useGetMethod.name == "GET")
{
    pureRequest.method = useGetMethod.name;
    pureRequest.url = QUrl(locationUrl(myWebServiceLocation));
    if (!isGet)
        pureRequest.contentType = "application/json";
    if (readsBytes)
        TamriskLogger::log(QStringLiteral("Requested type is Bitnary"));

    requestLoader.onStatus = [this](int status) { serverHeaderReceived(status); };
    requestLoader.onProgress = [this](qint64 loaded, qint64 total) { dispatchProgress(loaded, total); };
    requestLoader.onComplete = [this](const HttpResponse& response) { requestLoaded(response); };
    requestLoader.onFailure = [this](const QString&) {
        failedUnsent = requestLoader.failedUnsent();
        QPointer<RestPymServiceCaller> self(this);
        noInternet(true);
        if (self)
            failedUnsent = false;
    };
}

RestPymServiceCaller::~RestPymServiceCaller()
{
    platform::runtime::clearTimeout(timerId);
}

// Headers are built when the first load runs: the virtual addHeader of an
// operation cannot run from this base's constructor.
void RestPymServiceCaller::updateHeaders()
{
    headerList.clear();
    addHeader();
    headerList.append(RestPymService::headers());
    pureRequest.headers.clear();
    // A header without a value still goes out, empty.
    for (const Header& header : headerList)
        pureRequest.addHeader(header.first.toUtf8(), header.second.isNull() ? QByteArray("") : header.second.toUtf8());
}

void RestPymServiceCaller::addHeader()
{
    headerList.append({QStringLiteral("Accept"), acceptedTypes});
}

void RestPymServiceCaller::neverCacheAnswers()
{
    cachingForbidden = true;
    offlineDataIsOK = false;
    instantOfflineData = false;
}

void RestPymServiceCaller::mapEachAnswerOntoInitialModel()
{
    initialModel = requestedData;
}

RestPymServiceCaller& RestPymServiceCaller::then(const Callback& onResponded)
{
    onResponded_ = onResponded;
    return *this;
}

RestPymServiceCaller& RestPymServiceCaller::catch2(const Callback& onConnectionError)
{
    onError_ = onConnectionError;
    return *this;
}

RestPymServiceCaller& RestPymServiceCaller::catchAndReload(qint64 tieOut)
{
    onError_ = Callback([this, tieOut] { reLoad(tieOut); });
    return *this;
}

RestPymServiceCaller& RestPymServiceCaller::onConnected(const Callback& onConnectedFunction)
{
    onConnected_ = onConnectedFunction;
    return *this;
}

RestPymServiceCaller& RestPymServiceCaller::reLoad(qint64 delay, bool dontReturnOfflineData)
{
    cansel(false);
    offlineDate = QDateTime::fromMSecsSinceEpoch(nowMs());
    offlineDataIsOK = !dontReturnOfflineData && !cachingForbidden;
    instantOfflineData = false;
    QPointer<RestPymServiceCaller> self(this);
    timerId = platform::runtime::setTimeout(Callback([self] {
                                                if (self) {
                                                    self->timerId = 0;
                                                    self->loadParam(QVariant(), false, false);
                                                }
                                            }),
                                            delay);
    return *this;
}

bool RestPymServiceCaller::mayResend() const
{
    const bool repeatable = readsOnly || pureRequest.method == "GET" || pureRequest.method == "HEAD";
    return repeatable || !failedAfterSending;
}

void RestPymServiceCaller::cansel(bool clearFunctions)
{
    if (clearFunctions) {
        onResponded_ = Callback();
        onError_ = Callback();
    }
    platform::runtime::clearTimeout(timerId);
    timerId = 0;
    requestLoader.close();
    mappingBase.reset();
}

void RestPymServiceCaller::changeOfflineDate(const QDateTime& newDate)
{
    offlineDate = newDate.isValid() ? newDate : QDateTime::fromMSecsSinceEpoch(nowMs());
}

void RestPymServiceCaller::loadParam(const QVariant& obj, bool isDataForm, bool clearFunctions)
{
    HTTPStatus = 0;
    failedAfterSending = false;
    cansel(clearFunctions);
    updateHeaders();
    isConnected = false;
    onUpdateProccess = false;
    ++loadNumber;
    freshAnswerHandled = false;
    if (obj.isValid())
        setRequestObject(obj, isDataForm);
    if (instantOfflineData)
        queueInstantAnswer();

    cansel(false);
    ++webServiceId;
    if (TamriskLogger::isOn())
        TamriskLogger::log(QStringLiteral("Load service : ") + RestPymService::loggable(myId));
    if (logger)
        TamriskLogger::log(QStringLiteral("Service number %1 : ").arg(webServiceId) + QString::fromLatin1(pureRequest.method)
                           + u' ' + pureRequest.url.toString(QUrl::RemoveQuery));
    _isLoading = true;
    requestLoader.load(pureRequest);
}

void RestPymServiceCaller::setRequestObject(const QVariant& obj, bool isDataForm)
{
    if (isDataForm) {
        setFormDataBody(obj);
        return;
    }
    getRequestedData = obj;
    const int type = obj.metaType().id();
    if (isGet) {
        myParams = JSONParser::stringify(obj);
        pureRequest.setQuery(platform::data::PlainCopy::of(obj).toObject());
    } else if (type == QMetaType::QByteArray) {
        pureRequest.contentType = "multipart/form-data";
        pureRequest.body = obj.toByteArray();
    } else if (type == QMetaType::QString) {
        pureRequest.setTextBody(obj.toString());
    } else {
        myParams = JSONParser::stringify(obj);
        pureRequest.setTextBody(myParams);
    }
}

void RestPymServiceCaller::setFormDataBody(const QVariant& obj)
{
    readsBytes = true;
    const QByteArray boundary = com::velqorapp::StringFunctions::randomString(34).toLatin1();
    QByteArray body;
    for (const auto& [name, value] : membersOf(obj)) {
        body += "------" + boundary + "\n";
        body += "Content-Disposition: form-data; name=\"" + name.toUtf8() + "\"; ";
        if (value.metaType().id() == QMetaType::QByteArray)
            body += "Content-Type: image/png; filename=\"" + name.toUtf8() + ".png\";\n\n" + value.toByteArray() + "\n";
        else
            body += "\n\n" + value.toString().toUtf8() + "\n";
    }
    body += "------" + boundary + "--";
    pureRequest.body = body;
    pureRequest.contentType = "multipart/form-data ; boundary=----" + boundary;
}

void RestPymServiceCaller::queueInstantAnswer()
{
    const QVariant cached = RestServiceSaver::loadUnder(myId, cacheKey.of(myId, myParams, headerList));
    if (!cached.isValid())
        return;
    const bool stale = offlineDate.toMSecsSinceEpoch() > RestServiceSaver::lastCashDate;
    const QByteArray answer = cached.metaType().id() == QMetaType::QByteArray ? cached.toByteArray()
                                                                              : cached.toString().toUtf8();
    QPointer<RestPymServiceCaller> self(this);
    const quint64 load = loadNumber;
    FuncManager::callAsyncOnFrame([self, answer, stale, load] {
        // Once the network has answered this load, the cached answer is out of date.
        if (!self || (self->loadNumber == load && self->freshAnswerHandled))
            return;
        self->parsLoadedData(answer, true, true);
        if (self && stale)
            self->onUpdateProccess = true;
    });
}

void RestPymServiceCaller::serverHeaderReceived(int status)
{
    if (TamriskLogger::isOn())
        TamriskLogger::log(QStringLiteral("******** ***  *** * ** HTTP headers received : ") + QString::number(status));
    HTTPStatus = status;
    HTTPStatusEvent notice(status);
    RestPymService::eventDispatcher().dispatchEvent(notice);
    HTTPStatusEvent copy(notice);
    dispatchEvent(copy);
}

void RestPymServiceCaller::dispatchProgress(qint64 bytesLoaded, qint64 bytesTotal)
{
    ProgressEvent progress(bytesLoaded, bytesTotal);
    ProgressEvent copy(progress);
    QPointer<RestPymServiceCaller> self(this);
    dispatchEvent(copy);
    if (self)
        RestPymService::eventDispatcher().dispatchEvent(progress);
}

void RestPymServiceCaller::requestLoaded(const HttpResponse& response)
{
    if (mapsOffThread(response))
        mapOffThread(response);
    else
        answered(response, nullptr);
}

bool RestPymServiceCaller::mapsOffThread(const HttpResponse& response) const
{
    const QVariant& base = initialModel.isValid() ? initialModel : requestedData;
    return !readsBytes && HTTPStatus != 401 && !isServerFailureStatus(HTTPStatus) && !response.bytes.isEmpty()
        && requestedData.isValid() && sharedInstance(base) && isPlainData(base);
}

void RestPymServiceCaller::mapOffThread(const HttpResponse& response)
{
    mappingBase = std::make_shared<const QVariant>(initialModel.isValid() ? initialModel : requestedData);
    const std::weak_ptr<const QVariant> current = mappingBase;
    platform::files::MainThread::runInOrder(
        [this, current, response, base = *mappingBase,
         zone = platform::system::DeviceZone::current()]() mutable -> std::function<void()> {
            TamriskLogger::Hold hold;
            Premapped premapped{QString::fromUtf8(response.bytes), Mapping::Mapped, std::move(base), {}};
            premapped.outcome = mapText(premapped.text, premapped.model, zone);
            premapped.log = hold.take();
            return [this, current, response, premapped = std::move(premapped)]() mutable {
                const std::shared_ptr<const QVariant> started = current.lock();
                if (started && started == mappingBase)
                    mappedOffThread(response, premapped, *started);
            };
        });
}

void RestPymServiceCaller::mappedOffThread(const HttpResponse& response, Premapped& premapped, const QVariant& base)
{
    // Kept until compared, so that no new instance can take its place.
    const QVariant started = base;
    mappingBase.reset();
    const QVariant& now = initialModel.isValid() ? initialModel : requestedData;
    // A model changed meanwhile is mapped here, onto what it holds now.
    answered(response, sharedInstance(now) == sharedInstance(started) ? &premapped : nullptr);
}

void RestPymServiceCaller::answered(const HttpResponse& response, Premapped* premapped)
{
    RestPymService::isOnline = true;
    _isLoading = false;
    isConnected = true;
    freshAnswerHandled = true;
    if (logger)
        TamriskLogger::log(QStringLiteral("Service number %1 answered with status %2").arg(webServiceId).arg(HTTPStatus));
    QPointer<RestPymServiceCaller> self(this);
    if (HTTPStatus == 401) {
        RestPymEvent unauthorized(RestPymEvent::SERVER_UNAUTHORIZED, 401, true, getRequestedData);
        dispatch(unauthorized);
        if (!self)
            return;
    }
    if (isServerFailureStatus(HTTPStatus))
        noInternet(true);
    else
        takeAnswer(response.bytes, false, false, premapped);
    if (!self || !onConnected_)
        return;
    const Callback connected = onConnected_;
    onConnected_ = Callback();
    FuncManager::callFunction(connected);
}

void RestPymServiceCaller::noInternet(bool withCache)
{
    failedAfterSending = !failedUnsent;
    RestPymService::isOnline = false;
    _isLoading = false;
    freshAnswerHandled = true;
    HTTPStatus = 502;
    TamriskLogger::log(QStringLiteral("No internet connection : ") + QString::number(HTTPStatus));
    if (logger)
        TamriskLogger::log(QStringLiteral("Service number %1 got no usable answer").arg(webServiceId));
    if (withCache && offlineDataIsOK) {
        const QVariant cached = RestServiceSaver::loadUnder(myId, cacheKey.of(myId, myParams, headerList));
        if (cached.isValid()) {
            TamriskLogger::log(QStringLiteral("Saved data is not null"));
            parsLoadedData(cached.metaType().id() == QMetaType::QByteArray ? cached.toByteArray()
                                                                            : cached.toString().toUtf8(),
                           true, true);
            return;
        }
    }
    RestPymEvent failure(RestPymEvent::CONNECTION_ERROR, 502, isConnected, getRequestedData, requestedData);
    failure.requestUnsent = failedUnsent;
    dispatch(failure);
}

void RestPymServiceCaller::parsLoadedData(const QByteArray& loadedData, bool alreadyLoadedFromCash,
                                          bool ignoreHTTPStatus)
{
    takeAnswer(loadedData, alreadyLoadedFromCash, ignoreHTTPStatus, nullptr);
}

void RestPymServiceCaller::takeAnswer(const QByteArray& loadedData, bool alreadyLoadedFromCash, bool ignoreHTTPStatus,
                                      Premapped* premapped)
{
    if (TamriskLogger::isOn())
        TamriskLogger::log(QStringLiteral("Answer of ") + RestPymService::loggable(myId) + QStringLiteral(" : ")
                           + QString::number(loadedData.size()) + QStringLiteral(" bytes"));
    const bool mapped = (ignoreHTTPStatus || !isServerFailureStatus(HTTPStatus)) && requestedData.isValid()
        && !loadedData.isEmpty();
    const bool stored = !alreadyLoadedFromCash && storesAnswers();
    // Decoded once, for both the mapping and the offline cache.
    QString text;
    if (premapped)
        text = premapped->text;
    else if (!readsBytes && (mapped || stored))
        text = QString::fromUtf8(loadedData);
    const bool good = !mapped || (premapped ? adopt(*premapped) : mapAnswer(loadedData, text));
    const QByteArray previous = lastPureData;
    lastPureData = loadedData;
    if (!good) {
        serverProblem();
        return;
    }
    if (stored)
        storeAnswer(loadedData, text);
    QString type = RestPymEvent::SERVER_RESULT;
    if (onUpdateProccess) {
        if (loadedData == previous)
            type = RestPymEvent::SERVER_WAS_UPDATED;
        else if (hasEventListener(RestPymEvent::SERVER_RESULT_UPDATE))
            type = RestPymEvent::SERVER_RESULT_UPDATE;
    }
    RestPymEvent result(type, HTTPStatus, isConnected, getRequestedData, requestedData);
    dispatch(result);
}

// False when the answer is a server error.
// The text is the answer decoded, unless the answer is read as bytes.
bool RestPymServiceCaller::mapAnswer(const QByteArray& loadedData, const QString& text)
{
    const bool bytesModel = requestedData.metaType().id() == QMetaType::QByteArray;
    if (readsBytes) {
        if (bytesModel) {
            requestedData = QVariant(loadedData);
            return true;
        }
        TamriskLogger::log(QStringLiteral("I Cannot receive any other types"));
        return false;
    }
    const QTimeZone zone = platform::system::DeviceZone::current();
    if (!initialModel.isValid())
        return judged(mapText(text, requestedData, zone), text);
    // A copy, so that an answer that is no JSON leaves the model as it was.
    QVariant fresh = initialModel;
    const Mapping outcome = mapText(text, fresh, zone);
    if (outcome == Mapping::Mapped)
        requestedData = fresh;
    return judged(outcome, text);
}

// The same for an answer mapped off the thread: what it logged is written
// now, as if it had been mapped here.
bool RestPymServiceCaller::adopt(Premapped& premapped)
{
    TamriskLogger::writeHeld(premapped.log);
    if (premapped.outcome == Mapping::Mapped)
        requestedData = std::move(premapped.model);
    return judged(premapped.outcome, premapped.text);
}

// Runs on any thread: it reads nothing of the caller.
RestPymServiceCaller::Mapping RestPymServiceCaller::mapText(const QString& text, QVariant& model, const QTimeZone& zone)
{
    if (RestPymService::serverErrorModels.contains(text))
        return Mapping::ServerError;
    try {
        JSONParser::parse(text, model, zone);
        return Mapping::Mapped;
    } catch (const JSONParser::NotJSON&) {
        return Mapping::NotJSON;
    }
}

bool RestPymServiceCaller::judged(Mapping outcome, const QString& text)
{
    if (outcome != Mapping::NotJSON)
        return outcome == Mapping::Mapped;
    if (text.toLower() == u"true")
        return true;
    TamriskLogger::log(QStringLiteral("Data format error"));
    return false;
}

void RestPymServiceCaller::serverProblem()
{
    TamriskLogger::log(QStringLiteral("Server problem"));
    // The server answered, so it had the request; known before the error callback runs.
    failedAfterSending = true;
    RestPymEvent problem(RestPymEvent::SERVER_ERROR, HTTPStatus, isConnected, getRequestedData, requestedData);
    if (hasEventListener(RestPymEvent::SERVER_ERROR)) {
        dispatch(problem);
        return;
    }
    TamriskLogger::log(QStringLiteral("User is not listening to ServerError, so ConnectionError Dispatches"));
    QPointer<RestPymServiceCaller> self(this);
    FuncManager::callFunction(Callback(onError_), &problem);
    RestPymService::eventDispatcher().dispatchEvent(problem);
    if (self)
        noInternet(false);
}

// Error bodies of a 4xx (a 401 above all) must never be served later as the answer.
bool RestPymServiceCaller::storesAnswers() const
{
    return offlineDataIsOK && isGoodStatus(HTTPStatus);
}

void RestPymServiceCaller::storeAnswer(const QByteArray& loadedData, const QString& text)
{
    const QVariant value = readsBytes ? QVariant(loadedData) : QVariant(text);
    RestServiceSaver::saveUnder(myId, cacheKey.of(myId, myParams, headerList), value);
}

void RestPymServiceCaller::dispatch(RestPymEvent& event)
{
    const QString& type = event.type();
    Callback callback;
    if (type == RestPymEvent::SERVER_RESULT || type == RestPymEvent::SERVER_RESULT_UPDATE)
        callback = onResponded_;
    else if (type != RestPymEvent::SERVER_WAS_UPDATED)
        callback = onError_;
    QPointer<RestPymServiceCaller> self(this);
    FuncManager::callFunction(callback, &event);
    if (self) {
        RestPymEvent copy(event);
        dispatchEvent(copy);
    }
    RestPymService::eventDispatcher().dispatchEvent(event);
}

} // namespace restPymService
