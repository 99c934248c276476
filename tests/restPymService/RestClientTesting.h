#pragma once

#include "DevicePrefrence.h"
#include "dataManager/SavedDatas2.h"
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "platform/events/Callback.h"
#include "restPymService/RestPymEvent.h"
#include "restPymService/RestPymService.h"
#include "restPymService/RestPymServiceCaller.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/StandIn.h"

#include <QByteArray>
#include <QDir>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVariant>

#include <cmath>

// A caller whose load sends whatever object the test gives.
class TestCaller : public restPymService::RestPymServiceCaller {
public:
    using RestPymServiceCaller::RestPymServiceCaller;
    using RestPymServiceCaller::neverCacheAnswers;

    TestCaller& load(const QVariant& request = QVariant())
    {
        loadParam(request);
        return *this;
    }
    QString url() const { return pureRequest.url.toString(); }
};

// Writes down, in order, what a caller reports: its callbacks, its own
// events and the shared dispatcher's events.
class OutcomeLog {
    using Callback = platform::events::Callback;

public:
    explicit OutcomeLog(restPymService::RestPymServiceCaller& caller, bool listenForServerError = true,
                        bool listenForUpdate = false)
        : shared_(Callback([this](restPymService::RestPymEvent* e) { add("shared:" + e->type(), e); }))
    {
        using restPymService::RestPymEvent;
        QStringList own = {RestPymEvent::SERVER_RESULT, RestPymEvent::CONNECTION_ERROR,
                           RestPymEvent::SERVER_UNAUTHORIZED, RestPymEvent::SERVER_WAS_UPDATED};
        if (listenForServerError)
            own += RestPymEvent::SERVER_ERROR;
        if (listenForUpdate)
            own += RestPymEvent::SERVER_RESULT_UPDATE;
        for (const QString& type : own)
            caller.addEventListener(type, Callback([this](restPymService::RestPymEvent* e) { add("own:" + e->type(), e); }));
        for (const QString& type : sharedTypes())
            restPymService::RestPymService::eventDispatcher().addEventListener(type, shared_);
    }
    ~OutcomeLog()
    {
        for (const QString& type : sharedTypes())
            restPymService::RestPymService::eventDispatcher().removeEventListener(type, shared_);
    }

    // Callbacks for then, catch2 and onConnected that write themselves down.
    Callback result() { return Callback([this](restPymService::RestPymEvent* e) { add("result:" + e->type(), e); }); }
    Callback error() { return Callback([this](restPymService::RestPymEvent* e) { add("error:" + e->type(), e); }); }
    Callback connected() { return Callback([this] { lines << QStringLiteral("connected"); }); }

    QStringList lines;
    QList<int> codes;          // errorCode of each event written down
    QList<bool> connectedFlags; // isConnect of each event written down

private:
    static QStringList sharedTypes()
    {
        using restPymService::RestPymEvent;
        return {RestPymEvent::SERVER_RESULT, RestPymEvent::SERVER_RESULT_UPDATE, RestPymEvent::SERVER_WAS_UPDATED,
                RestPymEvent::SERVER_ERROR, RestPymEvent::CONNECTION_ERROR, RestPymEvent::SERVER_UNAUTHORIZED};
    }
    void add(const QString& line, const restPymService::RestPymEvent* e)
    {
        lines << line;
        codes << e->errorCode;
        connectedFlags << e->isConnect;
    }
    Callback shared_;
};

// A runtime on the manual clock and the stand-in server as the base URL.
// The offline cache and the device id live in a folder of the test's own.
class RestClientTest : public ManualRuntimeTest {
protected:
    RestClientTest()
    {
        platform::secrets::SecretStore::useFile();
        platform::storage::NamedStore::setDefaultFolder(storage.path());
        DevicePrefrence::forgetRun();
        SavedDatas2::setStorageFolder(storage.path());
    }
    ~RestClientTest() override { SavedDatas2::close(); }

    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        restPymService::RestPymService::setUp(server.url().toString());
    }

    // Waits until the caller's transfer has ended.
    static bool answered(const restPymService::RestPymServiceCaller& caller)
    {
        return pumpUntil([&caller] { return !caller.isLoading(); });
    }
    // An address where nothing listens: a request to it is refused before it leaves.
    static QString closedAddress()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/").arg(port);
    }
    void answerWith(const QString& path, int status, const QByteArray& body, int times = -1)
    {
        StandIn::Behaviour behaviour;
        behaviour.status = status;
        behaviour.body = body;
        behaviour.contentType = "application/json";
        behaviour.times = times;
        server.setBehaviour(path, behaviour);
    }

    QTemporaryDir storage;
    StandIn server;
};
