#include "platform/net/HttpLoader.h"

#include "support/EventPump.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using platform::net::HttpLoader;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

namespace {

// A keep-alive HTTP server that reads every request in full and then does
// what its script says for that request (in the order they arrive, on any
// connection); requests past the end of the script are answered. It records
// each request and the connection it came on.
class ScriptedServer {
public:
    enum class Act {
        Answer,
        Drop,     // close without a byte of answer, as a server that crashes or restarts after taking it in
        Redirect, // 307 to another path
    };

    explicit ScriptedServer(QList<Act> script) : script_(std::move(script))
    {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                const int connection = connections_++;
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, connection] { readFrom(socket, connection); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool start() { return server_.listen(QHostAddress::LocalHost); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/api/Submit").arg(server_.serverPort())); }

    struct Seen {
        QByteArray method;
        QByteArray path;
        QByteArray body;
        int connection;
    };
    QList<Seen> seen;

private:
    void readFrom(QTcpSocket* socket, int connection)
    {
        QByteArray& pending = pending_[socket];
        pending += socket->readAll();
        for (;;) {
            const qsizetype headEnd = pending.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = pending.left(headEnd);
            const qsizetype length = contentLength(head);
            if (pending.size() < headEnd + 4 + length)
                return;
            const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
            seen.append({requestLine.value(0), requestLine.value(1), pending.mid(headEnd + 4, length), connection});
            pending.remove(0, headEnd + 4 + length);
            switch (script_.value(seen.size() - 1, Act::Answer)) {
            case Act::Drop:
                pending_.remove(socket);
                socket->close();
                return;
            case Act::Redirect:
                socket->write("HTTP/1.1 307 Temporary Redirect\r\nLocation: /api/Elsewhere\r\nContent-Length: 0\r\n\r\n");
                break;
            case Act::Answer:
                socket->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
                                         "Connection: keep-alive\r\n\r\n")
                              + (seen.last().method == "HEAD" ? "" : "ok"));
                break;
            }
        }
    }

    static qsizetype contentLength(const QByteArray& head)
    {
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
                return line.mid(colon + 1).trimmed().toLongLong();
        }
        return 0;
    }

    const QList<Act> script_;
    QTcpServer server_;
    int connections_ = 0;
    QHash<QTcpSocket*, QByteArray> pending_;
};

using Act = ScriptedServer::Act;

struct Outcome {
    std::optional<HttpResponse> response;
    bool failed = false;
    bool unsent = false;
    bool done() const { return response || failed; }
};

Outcome send(HttpLoader& loader, const QUrl& url, const QByteArray& method, const QByteArray& body)
{
    Outcome outcome;
    loader.onComplete = [&](const HttpResponse& r) { outcome.response = r; };
    loader.onFailure = [&](const QString&) {
        outcome.failed = true;
        outcome.unsent = loader.failedUnsent();
    };
    HttpRequest request;
    request.url = url;
    request.method = method;
    request.body = body;
    if (!body.isEmpty())
        request.contentType = "application/json";
    loader.load(request);
    EXPECT_TRUE(pumpUntil([&] { return outcome.done(); })) << method.constData();
    pumpPending();
    return outcome;
}

struct MethodCase {
    QByteArray method;
    QByteArray body;
    bool repeatable;
};

const MethodCase methodCases[] = {
    {"GET", {}, true},
    {"HEAD", {}, true},
    {"POST", "{\"order\":1}", false},
    {"POST", {}, false},
    {"PUT", "{\"address\":2}", false},
    {"PATCH", "{\"name\":\"x\"}", false},
    {"DELETE", {}, false},
};

} // namespace

// The server took a request in and went away before answering. Only a
// request that may be repeated is sent again on its own; any other could
// have done its work already (an order placed, a slot booked) and must come
// back as a failure that may have reached the server, for the user to decide.
TEST(HttpLoaderResendTest, OnlyRepeatableRequestsAreSentAgainAfterAnUnansweredClose)
{
    // Dropped as the second request of a kept-alive connection, and as the
    // first request of a fresh one: a fresh connection is no protection.
    for (const int dropped : {1, 0}) {
        for (const MethodCase& c : methodCases) {
            SCOPED_TRACE(QStringLiteral("%1, dropping request %2").arg(QString::fromLatin1(c.method)).arg(dropped).toStdString());
            QList<Act> script(dropped, Act::Answer);
            script << Act::Drop;
            ScriptedServer server(script);
            ASSERT_TRUE(server.start());
            HttpLoader loader;
            if (dropped == 1) {
                ASSERT_TRUE(send(loader, server.url(), c.method, c.body).response);
            }

            const Outcome outcome = send(loader, server.url(), c.method, c.body);
            ASSERT_GE(server.seen.size(), dropped + 1);
            if (dropped == 1) {
                EXPECT_EQ(server.seen[1].connection, server.seen[0].connection) << "the connection was kept alive";
            }
            for (const auto& request : server.seen) {
                EXPECT_EQ(request.method, c.method);
                EXPECT_EQ(request.body, c.body);
            }
            if (c.repeatable) {
                EXPECT_EQ(server.seen.size(), dropped + 2);
                ASSERT_TRUE(outcome.response);
                EXPECT_EQ(outcome.response->status, 200);
            } else {
                EXPECT_EQ(server.seen.size(), dropped + 1) << "sent again after the server may have acted on it";
                EXPECT_TRUE(outcome.failed);
                EXPECT_FALSE(outcome.unsent) << "the server may have it";
            }
        }
    }
}

// A 307 asks for the same request again elsewhere; for a non-repeatable one
// that would be a second sending, so it ends as a failure, not as an answer.
TEST(HttpLoaderResendTest, ATemporaryRedirectIsFollowedOnlyByRepeatableRequests)
{
    for (const MethodCase& c : methodCases) {
        SCOPED_TRACE(c.method.constData());
        ScriptedServer server({Act::Redirect});
        ASSERT_TRUE(server.start());
        HttpLoader loader;
        const Outcome outcome = send(loader, server.url(), c.method, c.body);
        if (c.repeatable) {
            // Qt may send a repeatable request more than once on a busy
            // machine; what counts is that the redirect was followed.
            ASSERT_GE(server.seen.size(), 2);
            EXPECT_EQ(server.seen.last().path, QByteArray("/api/Elsewhere"));
            ASSERT_TRUE(outcome.response);
            EXPECT_EQ(outcome.response->status, 200);
        } else {
            EXPECT_EQ(server.seen.size(), 1);
            EXPECT_TRUE(outcome.failed);
        }
    }
}

// The loader goes on working after such a failure: the same request sent
// again by the caller goes out and is answered.
TEST(HttpLoaderResendTest, TheLoaderWorksOnAfterARefusedResend)
{
    ScriptedServer server({Act::Drop});
    ASSERT_TRUE(server.start());
    HttpLoader loader;
    EXPECT_TRUE(send(loader, server.url(), "POST", "{\"order\":1}").failed);
    const Outcome again = send(loader, server.url(), "POST", "{\"order\":1}");
    ASSERT_TRUE(again.response);
    EXPECT_EQ(again.response->text(), QStringLiteral("ok"));
    EXPECT_EQ(server.seen.size(), 2);
}
