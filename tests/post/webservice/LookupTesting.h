#pragma once

#include "OperationsTesting.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "post/webservice/service/BaseCaller.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <memory>

// One operation as the server must see it: a caller made and loaded, then
// its method, path, query items (GET) or JSON body (POST).
struct WireCase {
    using Loaded = std::unique_ptr<post::webservice::service::BaseCaller>;

    const char* name;
    std::function<Loaded()> loadOne;
    QByteArray method;
    QByteArray path;
    QList<QPair<QString, QString>> query;
    QByteArray body;

    template <class Caller, class Load>
    static std::function<Loaded()> loading(Load load)
    {
        return [load] {
            auto caller = std::make_unique<Caller>();
            load(*caller);
            return caller;
        };
    }
};

// The look-up, place, appointment and service-desk operations against the
// stand-in, signed in; the appointment server is the stand-in's "reserve/".
class LookupTest : public OperationsTest {
protected:
    void SetUp() override
    {
        OperationsTest::SetUp();
        contents::Contents::config().reserveDomain = reserveBase();
    }

    QString reserveBase() { return server.url(QStringLiteral("/reserve/")).toString(); }

    void expectOnWire(const QList<WireCase>& cases)
    {
        for (const WireCase& c : cases) {
            const auto caller = c.loadOne();
            ASSERT_TRUE(answered(*caller)) << c.name;
            EXPECT_EQ(caller->HTTPStatus, 200) << c.name;
            const StandIn::Request sent = server.requests().last();
            EXPECT_EQ(sent.method, c.method) << c.name;
            EXPECT_EQ(sent.path, onTheWire(c.path)) << c.name;
            EXPECT_EQ(sorted(QUrlQuery(QString::fromUtf8(sent.query)).queryItems(QUrl::FullyDecoded)), sorted(c.query))
                << c.name << ": " << sent.query.toStdString();
            if (c.method == "POST")
                EXPECT_EQ(QJsonDocument::fromJson(sent.body), QJsonDocument::fromJson(c.body))
                    << c.name << ": " << sent.body.toStdString();
            else
                EXPECT_TRUE(sent.body.isEmpty()) << c.name;
            EXPECT_EQ(sent.header("Token"), validToken.toUtf8()) << c.name;
        }
    }

    // A fixture's answer with its "Result" list cut to the first rows.
    static QByteArray firstRows(const QString& fixture, int rows)
    {
        QFile file(StandIn::defaultFixtures() + u'/' + fixture);
        file.open(QIODevice::ReadOnly);
        QJsonObject answer = QJsonDocument::fromJson(file.readAll()).object();
        answer[QStringLiteral("Result")] = QJsonArray::fromVariantList(
            answer.value(QStringLiteral("Result")).toArray().toVariantList().mid(0, rows));
        return QJsonDocument(answer).toJson(QJsonDocument::Compact);
    }

private:
    // Qt's HTTP stack sends a path that begins with "//" with one slash:
    // a leading "//" would read as an address. Slashes further on stay.
    static QByteArray onTheWire(QByteArray path)
    {
        while (path.startsWith("//"))
            path.remove(0, 1);
        return path;
    }
    static QList<QPair<QString, QString>> sorted(QList<QPair<QString, QString>> items)
    {
        std::sort(items.begin(), items.end());
        return items;
    }
};
