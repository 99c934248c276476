#pragma once

#include "dataManager/GlobalStorage.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/core/SubmitRequestManager.h"
#include "post/core/UserManager.h"
#include "restPymService/RestClientTesting.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// What the hub and the session manager send, in order: hub events as
// "hub:TYPE", session events by their type (NULL_ADDRESS, whose type is
// the empty text, as "NULL_ADDRESS").
class PostEventLog {
public:
    void listen()
    {
        using post::core::EventManager;
        for (const QString& type : {EventManager::ERROR, EventManager::SERVER_RESULT, EventManager::CONNECTION_ERROR,
                                    EventManager::SERVER_ERROR})
            post::core::Manager::eventDispacher->addEventListener(
                type, platform::events::Callback([this](EventManager* e) { lines << "hub:" + e->type(); }));
        for (const QString& type :
             {EventManager::TRY_TO_LOGGED, EventManager::LOGGED, EventManager::GET_PASS,
              EventManager::RECOVERY_PASSWORD, EventManager::TRY_TO_ACTIVE, EventManager::ACTIVE,
              EventManager::CREAT_PASS, EventManager::ACTIVE_BY_PASS, EventManager::TRY_TO_SET_PASS,
              EventManager::SET_PASS, EventManager::LOGOUT, EventManager::GET_ADDRESS, EventManager::NULL_ADDRESS})
            post::core::Manager::userManager->addEventListener(type, platform::events::Callback([this](EventManager* e) {
                lines << (e->type().isEmpty() ? QStringLiteral("NULL_ADDRESS") : e->type());
                last = std::make_unique<EventManager>(*e);
            }));
    }

    QStringList lines;
    std::unique_ptr<post::core::EventManager> last; // the last session event
};

// The application's services on the stand-in, with stores of the test's own;
// restart() ends the run as a clean exit would and sets the services up again.
class PostServiceTest : public RestClientTest {
protected:
    void SetUp() override
    {
        RestClientTest::SetUp();
        post::core::UserManager::recovery = false;
        start();
    }
    void TearDown() override
    {
        GlobalStorage::close();
        post::core::SubmitRequestManager::DataSubmitRequest.reset();
        post::core::SubmitRequestManager::SubmitRequestList.clear();
        post::core::SubmitRequestManager::SubmitRequestSelectList.clear();
        post::core::SubmitRequestManager::tempFile.reset();
    }

    void restart()
    {
        GlobalStorage::writeOut();
        start();
    }

    post::core::UserManager& session() { return *post::core::Manager::userManager; }

    // Runs the event loop until the stand-in has logged `count` requests.
    bool requestsReached(qsizetype count)
    {
        return pumpUntil([&] { return server.requests().size() >= count; });
    }
    // Runs the event loop until the log holds the line.
    bool logged(const QString& line)
    {
        return pumpUntil([&] { return events.lines.contains(line); });
    }

    static QJsonObject bodyOf(const StandIn::Request& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }

    PostEventLog events;

private:
    void start()
    {
        platform::storage::NamedStore::setDefaultFolder(storage.path());
        GlobalStorage::close();
        DevicePrefrence::forgetRun();
        post::core::Manager::setup();
        events = PostEventLog();
        events.listen();
    }
};
