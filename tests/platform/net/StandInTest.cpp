#include "support/StandIn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {
// A plain GET over a blocking socket; the answer's status line and body.
QByteArray get(quint16 port, const QByteArray& path)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    // An empty result matches none of the expected answers, so a failed connection shows up as a
    // failed test.
    if (!socket.waitForConnected(5000))
        return {};
    // Asking for the connection to be closed is what ends the loop below quickly; on an open one
    // each call would sit out the last 5 seconds of waiting.
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    // The status line ends at the first line break, and the body starts 4 characters after the
    // start of the blank line's "\r\n\r\n". An empty body leaves the bar at the end.
    return answer.left(answer.indexOf("\r\n")) + '|' + answer.mid(answer.indexOf("\r\n\r\n") + 4);
}
} // namespace

TEST(StandIn, ServesAFixtureDroppedInWhileItRuns)
{
    QTemporaryDir fixtures;
    StandIn server(fixtures.path());
    ASSERT_TRUE(server.start());
    EXPECT_EQ(get(server.port(), "/api/mainapi/GetNew"), QByteArray("HTTP/1.1 404 Not Found|"));
    QDir(fixtures.path()).mkpath(QStringLiteral("api/mainapi"));
    QFile file(fixtures.path() + QStringLiteral("/api/mainapi/getnew.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"ErrorId\":0}");
    // Closing writes out what is buffered, so the next request finds the whole content.
    file.close();
    // The file has a lower-case name; capitals, a doubled slash and a query must not keep the
    // request from finding it.
    EXPECT_EQ(get(server.port(), "//Api/MainApi/GetNew?x=1"), QByteArray("HTTP/1.1 200 OK|{\"ErrorId\":0}"));
    // Resolved, this path would name the same file, but a path with .. in it is not served.
    EXPECT_EQ(get(server.port(), "/api/../api/mainapi/getnew"), QByteArray("HTTP/1.1 404 Not Found|"));
    // The two requests answered with 404 are counted as well.
    EXPECT_EQ(server.requests().size(), 3);
}

TEST(StandIn, BehavioursApplyForTheirNumberOfTimesAndResetClearsAll)
{
    StandIn server;
    ASSERT_TRUE(server.start());
    // The closing 1 is the number of requests this holds for; the second one gets the fixture
    // again.
    server.setBehaviour(QStringLiteral("/version/check"), {503, 0, "normal", std::nullopt, {}, 1});
    EXPECT_TRUE(get(server.port(), "/version/check").startsWith("HTTP/1.1 503"));
    EXPECT_TRUE(get(server.port(), "/version/check").startsWith("HTTP/1.1 200"));
    // The star stands for every path. A status of 0 leaves the usual 200.
    server.setBehaviour(QStringLiteral("*"), {0, 0, "normal", QByteArray("everything"), "text/plain"});
    EXPECT_EQ(get(server.port(), "/any/path"), QByteArray("HTTP/1.1 200 OK|everything"));
    server.reset();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(get(server.port(), "/any/path").startsWith("HTTP/1.1 404"));
}

TEST(StandIn, StopsByItselfWhenIdle)
{
    QProcess standin;
    // Runs the program that lies beside the test binary, with the idle limit set to 1.
    standin.start(QCoreApplication::applicationDirPath() + QStringLiteral("/post-standin"),
                  {QStringLiteral("--fixtures"), StandIn::defaultFixtures(), QStringLiteral("--idle-timeout"),
                   QStringLiteral("1")});
    ASSERT_TRUE(standin.waitForStarted(5000));
    // Nobody sends a request or stops the process, so it has to end by itself; the wait leaves it
    // ample time.
    EXPECT_TRUE(standin.waitForFinished(10000));
    EXPECT_EQ(standin.exitCode(), 0);
}
