#pragma once

#include "CalculatorTesting.h"

#include "contents/Contents.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"

#include <QElapsedTimer>

#include <functional>

// The pages that follow an order up, in the whole application against the
// stand-in, with a session: each opened with its page record as an opener
// leaves it; the addresses handed to the system and the replies that passed
// the hub's check are written down.
class OrderFollowUpsTest : public CalculatorTest {
protected:
    void SetUp() override
    {
        CalculatorTest::SetUp();
        platform::system::UrlOpener::setHandler([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        post::core::Manager::eventDispacher->addEventListener(
            post::core::EventManager::SERVER_RESULT,
            platform::events::Callback([this](post::core::EventManager*) { ++passed; }));
    }

    // Registers the page's record as `fill` leaves it and opens the page anew.
    void openPage(const QString& pageId, const std::function<void(contents::PageData&)>& fill)
    {
        contents::PageData record = contents::Contents::getPage(pageId);
        fill(record);
        contents::Contents::addSinglePageData(record);
        appManager::App::changePage(pageId, -1, QVariant(), true);
        settle();
    }
    // Runs the frames while a request to the path goes out; false when none does.
    bool sentTo(const QByteArray& path, qsizetype before)
    {
        return waitFor([&] { return requestsTo(path).size() > before; });
    }
    static QByteArray envelope(const QJsonValue& result, int errorId = 0, const QString& errorTitle = QString())
    {
        return QJsonDocument(QJsonObject{{"ErrorId", errorId}, {"ErrorTitle", errorTitle}, {"Result", result}})
            .toJson(QJsonDocument::Compact);
    }

    QStringList opened;
    int passed = 0;
};
