#pragma once

#include "contents/Config.h"
#include "contents/Contents.h"
#include "post/core/Manager.h"
#include "post/SessionLinkScope.h"
#include "post/core/SessionLink.h"
#include "restPymService/RestClientTesting.h"

#include <QJsonDocument>
#include <QJsonObject>

// The operations against the stand-in, signed in with the token the stand-in
// knows, with the hub set up and the picture settings of the shipped file.
class OperationsTest : public RestClientTest {
protected:
    static inline const QString validToken = QStringLiteral("standin-session-token-5f2c");
    static inline const QString siteDomain = QStringLiteral("https://post.example/");

    void SetUp() override
    {
        RestClientTest::SetUp();
        savedConfig = contents::Contents::config();
        contents::Contents::config().load(QStringLiteral("Data/config.xml"));
        contents::Contents::config().domain = siteDomain;
        post::core::SessionLink::token = [this] { return token; };
        post::core::SessionLink::logoff = [] {};
        post::core::Manager::setup();
    }
    void TearDown() override { contents::Contents::config() = savedConfig; }

    // Loads through the given function and waits for the answer.
    template <class Caller, class Load>
    ::testing::AssertionResult loaded(Caller& caller, Load load)
    {
        load(caller);
        if (!answered(caller))
            return ::testing::AssertionFailure() << "no answer";
        return ::testing::AssertionSuccess();
    }

    static QJsonObject jsonOf(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

    QString token = validToken;
    contents::Config savedConfig;
    SessionLinkScope sessionLink; // the session manager's link comes back for the tests after this one
};

// A page, to run the reply check on an operation's answer.
class CheckingPage : public post::core::Manager {
public:
    using Manager::chekError;
};
