#pragma once

#include "Obj.h"
#include "PopMenu2.h"
#include "Post.h"
#include "appManager/App.h"
#include "appManager/PageContainer.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Config.h"
#include "contents/displayPages/DynamicLinks.h"
#include "contents/History.h"
#include "dataManager/GlobalStorage.h"
#include "platform/events/Keyboard.h"
#include "platform/screens/Library.h"
#include "platform/system/UrlOpener.h"
#include "popForm/PopButton.h"
#include "popForm/PopMenuContenDisplay.h"
#include "popForm/PopMenuContent.h"
#include "post/ui/pages/Hints.h"
#include "restPymService/RestClientTesting.h"
#include "support/ScrollVQSettingsScope.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <ostream>

inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// The whole application from the shipped page list and screens, its servers
// on the stand-in, on the manual clock: what a user of the jobs bank meets.
class JobsBankTest : public RestClientTest {
protected:
    void SetUp() override
    {
        RestClientTest::SetUp();
        contents::Config::addServerOverrides(server.url().toString());
        platform::system::UrlOpener::setHandler([](const QUrl&) { return true; });
        root = platform::display::make<Post>();
        stage().addChild(root);
        settle(60);
    }
    void TearDown() override
    {
        stage().removeChild(root.get());
        root.reset();
        settle(2);
        contents::Config::clearOverrides();
        platform::system::UrlOpener::setHandler({});
        GlobalStorage::close();
        // The lists keep where each page id's rows stood for the run: a later
        // test of a page of the same id would open it scrolled.
        contents::displayPages::DynamicLinks::scrollPosesObject = listPositions;
    }

    void settle(int frames = 30)
    {
        for (int i = 0; i < frames; ++i) {
            advance(34);
            stepFrames(1);
        }
    }
    // Runs frames of 17 ms and the network until the condition holds.
    bool waitFor(const std::function<bool()>& condition)
    {
        return pumpUntil([&] {
            advance(17);
            stepFrames(1);
            return condition();
        });
    }
    bool requestsReached(qsizetype count)
    {
        return waitFor([&] { return server.requests().size() >= count; });
    }

    // Answers the path with the body, `times` times, then as before.
    void serve(const QString& path, const QByteArray& body, int times = 1)
    {
        answerWith(path, 200, body, times);
    }
    void serveMode(const QString& path, const QByteArray& mode, int times = 1)
    {
        StandIn::Behaviour behaviour;
        behaviour.mode = mode;
        behaviour.times = times;
        server.setBehaviour(path, behaviour);
    }

    void open(const QString& pageId, int level = -1)
    {
        appManager::App::changePage(pageId, level);
        settle();
    }
    // The page on display, as its class; none when another shows.
    template <class Page>
    Page* page() const
    {
        auto* container = Obj::findThisClass<appManager::PageContainer>(root.get(), true);
        return container ? qobject_cast<Page*>(container->currentPage()) : nullptr;
    }
    // The rows a page's list has built, in list order.
    template <class Row>
    static std::vector<Row*> rowsOf(const platform::display::DisplayObject* page)
    {
        std::vector<Row*> rows;
        for (auto* found : Obj::findAllClass(&Row::staticMetaObject, page))
            rows.push_back(static_cast<Row*>(found));
        return rows;
    }
    static QString currentId() { return appManager::App::currentAppEvent->myID; }
    static QStringList historyIds()
    {
        QStringList ids;
        for (const contents::LinkData& link : contents::History::history())
            ids << link.id;
        return ids;
    }
    void pressBack()
    {
        runtime.application().keyDown(platform::events::Keyboard::BACK);
        settle();
    }
    // A tap at the centre of the part, as the user's finger gives it.
    void tapOn(const platform::display::DisplayObject& part)
    {
        const QRectF bounds = part.getBounds(&stage());
        tap(bounds.center());
        settle(2);
    }

    // The message or pick list the application's dialog shows, "" when it shows none.
    static QString dialogText()
    {
        if (!post::ui::pages::Hints::isOpen() || !PopMenu2::instance->shownContent())
            return QString();
        return PopMenu2::instance->shownContent()->mainTXT;
    }
    static const std::vector<popForm::PopButtonEntry>& dialogButtons()
    {
        return PopMenu2::instance->shownContent()->buttonList;
    }
    void pressDialogButton(std::size_t slot)
    {
        PopMenu2::instance->myContent->buttonSlots()[slot]->select();
        settle(2);
    }

    // What a TitleText of that symbol shows for the text: the shaped line
    // for Persian, the text as it is for left to right.
    static QString shownAs(const QString& symbol, const QString& text, bool arabicText = true)
    {
        const auto reference = platform::screens::Library::shared().create(symbol);
        auto* title = qobject_cast<appManager::displayContentElemets::TitleText*>(reference.get());
        title->setUp(text, arabicText);
        return title->text();
    }
    static QString textOf(const platform::display::DisplayObject* owner, const char* part)
    {
        return qobject_cast<appManager::displayContentElemets::TitleText*>(
                   static_cast<const platform::display::Container*>(owner)->getChildByName(QString::fromLatin1(part)))
            ->text();
    }

    static QJsonObject bodyOf(const StandIn::Request& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }
    QList<StandIn::Request> requestsTo(const QByteArray& path)
    {
        QList<StandIn::Request> found;
        for (const StandIn::Request& request : server.requests())
            if (request.path.compare(path, Qt::CaseInsensitive) == 0)
                found << request;
        return found;
    }

    ScrollVQSettingsScope scrollSettings; // outlives the application
    platform::display::Ref<Post> root;
    const QHash<QString, double> listPositions = contents::displayPages::DynamicLinks::scrollPosesObject;
};
