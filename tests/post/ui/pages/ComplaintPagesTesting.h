#pragma once

#include "LogCapture.h"
#include "Obj.h"
#include "PopMenu1.h"
#include "PopMenu2.h"
#include "Post.h"
#include "ScrollVQ.h"
#include "UnicodeStatic.h"
#include "appManager/App.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "dataManager/GlobalStorage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/UrlOpener.h"
#include "popForm/PopButton.h"
#include "popForm/PopField.h"
#include "popForm/PopMenuContenDisplay.h"
#include "post/core/UserManager.h"
#include "restPymService/RestClientTesting.h"
#include "support/ScrollVQSettingsScope.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

// The whole application from the shipped layout, page list and pick-list
// files, talking to the stand-in: the complaint pages as the user meets them.
class ComplaintPagesTest : public RestClientTest
{
protected:
    static inline const QString standInToken = QStringLiteral("standin-session-token-5f2c");

    void TearDown() override
    {
        if (root)
            stage().removeChild(root.get());
        root.reset();
        platform::system::UrlOpener::setHandler({});
        contents::Config::clearOverrides();
        GlobalStorage::close();
    }

    // A session the stand-in knows, for the start that follows.
    void signIn(const QString& mobile)
    {
        GlobalStorage::save(post::core::UserManager::tokenKey, standInToken);
        GlobalStorage::save(post::core::UserManager::userMobileKey, mobile);
    }
    void start()
    {
        platform::system::UrlOpener::setHandler([](const QUrl&) { return true; });
        contents::Config::addServerOverrides(server.url().toString());
        root = platform::display::make<Post>();
        stage().addChild(root);
        settle(60);
    }
    template <class Page>
    Page& open(const QString& pageId, const QVariant& dynamicData = {})
    {
        // Made anew also when it is on display already.
        appManager::App::changePage(pageId, -1, dynamicData, true);
        settle();
        auto* page = Obj::findThisClass<Page>(root.get(), true);
        EXPECT_NE(page, nullptr) << pageId.toStdString();
        return *page;
    }

    void settle(int frames = 30)
    {
        for (int i = 0; i < frames; ++i) {
            advance(34);
            stepFrames(1);
        }
    }
    // A tap on a part, wherever the scroller has it.
    void press(platform::display::DisplayObject* part)
    {
        ASSERT_NE(part, nullptr);
        platform::events::MouseEvent click(platform::events::MouseEvent::CLICK, {}, {}, false);
        part->dispatchEvent(click);
        settle(10);
    }
    template <class Part = platform::display::DisplayObject>
    static Part* partOf(const platform::display::DisplayObject& page, const QString& name)
    {
        return Obj::get<Part>(name, &page);
    }
    static popForm::PopField& field(const platform::display::DisplayObject& page, const QString& name)
    {
        auto* found = Obj::get<popForm::PopField>(name, &page);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return *found;
    }

    // The requests of one path, in order (the start-up sends others).
    QList<StandIn::Request> sentTo(const QString& path)
    {
        QList<StandIn::Request> sent;
        for (const StandIn::Request& request : server.requests())
            if (request.path == path.toUtf8())
                sent << request;
        return sent;
    }
    // Waits for the stand-in's answer to the request of the path that makes the count, and shows it.
    bool answered(const QString& path, qsizetype requests)
    {
        const bool reached = pumpUntil([&] { return sentTo(path).size() >= requests; });
        pumpUntil([] { return false; }, 200);
        settle(10);
        return reached;
    }
    void answerJson(const QString& path, const QByteArray& body, int times = 1) { answerWith(path, 200, body, times); }
    // The next answer of the path comes that much later, in real time.
    void answerLater(const QString& path, const QByteArray& body, int delayMs = 300)
    {
        StandIn::Behaviour later;
        later.body = body;
        later.contentType = "application/json";
        later.delayMs = delayMs;
        later.times = 1;
        server.setBehaviour(path, later);
    }
    static QJsonObject bodyOf(const StandIn::Request& request) { return QJsonDocument::fromJson(request.body).object(); }

    // What the general dialog (the pickers) and the message dialog show.
    static const popForm::PopMenuContent* general()
    {
        return PopMenu1::isOpen() ? PopMenu1::instance->shownContent().get() : nullptr;
    }
    static QString message()
    {
        return PopMenu2::instance && PopMenu2::instance->show ? PopMenu2::instance->shownContent()->mainTXT : QString();
    }
    static QStringList captions(const popForm::PopMenuContent* content)
    {
        QStringList titles;
        if (content != nullptr)
            for (const popForm::PopButtonEntry& entry : content->buttonList)
                titles << entry.title();
        return titles;
    }
    void choose(const QString& caption)
    {
        const popForm::PopMenuContent* shown = general();
        ASSERT_NE(shown, nullptr) << caption.toStdString();
        const QStringList titles = captions(shown);
        const qsizetype slot = titles.indexOf(caption);
        ASSERT_GE(slot, 0) << caption.toStdString();
        PopMenu1::instance->myContent->buttonSlots()[std::size_t(slot)]->select();
        settle(10);
    }
    void closeMessage()
    {
        PopMenu2::instance->close();
        settle(10);
    }
    // Eleven complaints: every status code 0 to 9 and one beyond, kinds a leaf
    // and a group, services none and a leaf.
    static QByteArray elevenComplaints()
    {
        QStringList rows;
        for (int stat = 0; stat <= 10; ++stat)
            rows << QStringLiteral(R"({"adate":"1405/09/%1","key":%2,"org":12,"srial":"S%3","stat":%3,"svcid":%4,)"
                                   R"("title":"شکایت\nشماره %3","typid":%5})")
                        .arg(stat + 1, 2, 10, QChar('0'))
                        .arg(1000 + stat)
                        .arg(stat)
                        .arg(stat % 2 == 0 ? 0 : 54)
                        .arg(stat % 2 == 0 ? 75 : 10);
        return (R"({"ErrorId":0,"ErrorTitle":"ok","Result":[)" + rows.join(',') + "]}").toUtf8();
    }
    // What a title element shows for the text: the text shaped.
    static QString shaped(const QString& text) { return UnicodeStatic::convert(text); }

    ScrollVQSettingsScope scrollSettings; // outlives the application
    platform::display::Ref<Post> root;
    LogCapture log;
};
