#pragma once

#include "DevicePrefrence.h"
#include "Obj.h"
#include "contents/Contents.h"
#include "dataManager/SavedDatas2.h"
#include "platform/display/Clip.h"
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "popForm/DialogEngineFixture.h"
#include "popForm/PopButton.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "restPymService/RestPymService.h"
#include "support/EventPump.h"
#include "support/StandIn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// What the hub carried: GET_CITIES with its payload, and the reply check's ERROR.
struct HubRecord {
    QString type;
    int servicId;
    QString group; // serviceMessage
    QString kind;  // title
    QString errorMessage;
    bool operator==(const HubRecord&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const HubRecord& r)
{
    return out << r.type.toStdString() << "(" << r.servicId << ", " << r.group.toStdString() << ", "
               << r.kind.toStdString() << ", " << r.errorMessage.toStdString() << ")";
}

// The place pickers on the layout's two dialogs, the hub and the stand-in,
// with an offline cache of the test's own and the shipped back caption.
class PlacePickerTest : public DialogEngineTest
{
protected:
    PlacePickerTest()
    {
        platform::secrets::SecretStore::useFile();
        platform::storage::NamedStore::setDefaultFolder(storage.path());
        DevicePrefrence::forgetRun();
        SavedDatas2::setStorageFolder(storage.path());
        contents::Contents::lang().t().saveValue("back", "بازگشت");
        popForm::PopMenu::backEnable(QStringLiteral("بازگشت"));
        post::core::Manager::eventDispacher = platform::display::make<post::core::Manager>();
        for (const QString& type : {post::core::EventManager::GET_CITIES, post::core::EventManager::ERROR,
                                    post::core::EventManager::CONNECTION_ERROR})
            post::core::Manager::eventDispacher->addEventListener(type, [this](post::core::EventManager* e) {
                hub.push_back({e->type(), e->servicId(), e->serviceMessage(), e->title(), e->errorMessage()});
            });
    }
    ~PlacePickerTest() override
    {
        stage().removeChildren();
        post::core::Manager::eventDispacher.reset();
        SavedDatas2::close();
    }
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        restPymService::RestPymService::setUp(server.url().toString());
    }

    // The next answers of a path: a body, or a way of failing.
    void answer(const QString& path, const QByteArray& body, int times = -1, const QByteArray& mode = "normal",
                int delayMs = 0)
    {
        StandIn::Behaviour behaviour;
        behaviour.delayMs = delayMs;
        behaviour.body = body;
        behaviour.contentType = "application/json";
        behaviour.times = times;
        behaviour.mode = mode;
        server.setBehaviour(path, behaviour);
    }
    static QByteArray places(const QList<std::pair<int, QString>>& rows)
    {
        QString json = R"({"ErrorId":0,"ErrorTitle":"","Result":[)";
        for (qsizetype i = 0; i < rows.size(); ++i)
            json += QStringLiteral(R"(%1{"Id":%2,"Title":"%3"})").arg(i ? "," : "").arg(rows[i].first).arg(rows[i].second);
        return (json + "]}").toUtf8();
    }

    // Runs the event loop until the stand-in has logged that many requests.
    bool requestsReached(qsizetype count)
    {
        return pumpUntil([&] { return server.requests().size() >= count; });
    }
    // Whether a request beyond the first `sent` reaches the stand-in within a moment.
    bool resent(qsizetype sent)
    {
        return pumpUntil([&] { return server.requests().size() > sent; }, 500);
    }
    bool hubHeard(qsizetype count)
    {
        return pumpUntil([&] {
            stepFrames(1);
            return qsizetype(hub.size()) >= count;
        });
    }
    // Does what the user does, then runs the event loop until the dialog
    // shows something new, and its opening frames.
    bool opens(popForm::PopMenu& dialog, const std::function<void()>& action)
    {
        const auto before = dialog.shownContent();
        action();
        const bool shows = pumpUntil([&] {
            stepFrames(1);
            return dialog.show && dialog.shownContent() != before;
        });
        open();
        return shows;
    }
    static QJsonObject bodyOf(const StandIn::Request& request) { return QJsonDocument::fromJson(request.body).object(); }

    // The entries a dialog offers, back button and spacer included.
    static std::vector<QString> titlesOn(const popForm::PopMenu& dialog)
    {
        std::vector<QString> titles;
        for (const popForm::PopButtonEntry& entry : dialog.shownContent()->buttonList)
            titles.push_back(entry.title());
        return titles;
    }
    static void pressTitled(popForm::PopMenu& dialog, const QString& title)
    {
        for (const auto& slot : dialog.myContent->buttonSlots())
            if (slot && slot->title == title) {
                slot->select();
                return;
            }
        ADD_FAILURE() << "no button " << title.toStdString();
    }
    // A tap at the middle of a part, as the user's finger gives it.
    void tapOn(const platform::display::DisplayObject& part) { tap(part.getBounds(&stage()).center()); }

    QTemporaryDir storage;
    StandIn server;
    std::vector<HubRecord> hub;
};
