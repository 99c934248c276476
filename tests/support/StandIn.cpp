#include "StandIn.h"

#include "platform/data/Json.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {
// The limit for each single wait, not for a whole operation: an answer that keeps arriving in
// pieces may take longer.
constexpr int waitMs = 10000;

// The log writes every byte as the character of that code.
QByteArray bytes(const platform::data::Value& v) { return v.toText().toLatin1(); }
} // namespace

std::optional<QString> StandIn::Request::queryValue(const QString& name) const
{
    // QUrlQuery leaves a plus sign alone, so it becomes a space before the percent codes are
    // decoded: "a+b%2Bc" reads as "a b+c".
    QUrlQuery q(QString::fromLatin1(QByteArray(query).replace('+', ' ')));
    if (!q.hasQueryItem(name))
        return std::nullopt;
    return q.queryItemValue(name, QUrl::FullyDecoded);
}

std::optional<QByteArray> StandIn::Request::header(const QByteArray& name) const
{
    // When a header was sent more than once, the first value is returned.
    for (const auto& [n, value] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

StandIn::StandIn(const QString& fixtures) : fixtures_(fixtures) {}

StandIn::~StandIn() { stop(); }

QString StandIn::defaultFixtures()
{
    // bin/Data links to the repository's Data folder; the fixtures sit beside it.
    const QString data = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/Data")).canonicalFilePath();
    // The link was resolved above, so the step up starts from the real Data folder and not from
    // bin.
    return QDir::cleanPath(data + QStringLiteral("/../tools/standin/fixtures"));
}

bool StandIn::start()
{
    process_.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/post-standin"));
    QStringList arguments{QStringLiteral("--fixtures"), fixtures_, QStringLiteral("--idle-timeout"), QStringLiteral("120")};
    if (!demoCode_.isEmpty())
        arguments << QStringLiteral("--demo-code") << demoCode_;
    process_.setArguments(arguments);
    // Error output goes to the test's own, while standard output stays a pipe from which the port
    // is read.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(waitMs))
        return false;
    // Output can arrive in pieces, so this waits for a full line. It gives up when a wait times
    // out or the process ends, and the check of the prefix then fails.
    while (!process_.canReadLine() && process_.waitForReadyRead(waitMs)) {
    }
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith("PORT "))
        return false;
    // "PORT 4711" gives 4711. Text that is no number converts to 0, which counts as a failed
    // start.
    port_ = quint16(line.mid(5).toUInt());
    return port_ != 0;
}

void StandIn::stop()
{
    // Makes repeated calls harmless, such as an explicit stop followed by the destructor's.
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    // The server first gets the chance to end by itself and is killed after the time limit; the
    // last wait collects a killed process.
    if (!process_.waitForFinished(waitMs))
        process_.kill();
    process_.waitForFinished(waitMs);
}

QUrl StandIn::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
}

QList<StandIn::Request> StandIn::requests()
{
    QList<Request> found;
    const auto log = platform::data::Json::parse(QString::fromUtf8(control("GET", "/__standin/requests")));
    // A failed exchange gives an empty list, just as a log without requests does.
    if (!log)
        return found;
    for (const auto& entry : log->toArray()) {
        // Converting to Latin-1 turns each character back into the byte it was written for, so
        // binary bodies survive the trip through JSON.
        Request r{bytes(entry["method"]), bytes(entry["path"]), bytes(entry["query"]), {}, bytes(entry["body"])};
        for (const auto& header : entry["headers"].toArray())
            r.headers.append({bytes(header[0]), bytes(header[1])});
        found.append(r);
    }
    return found;
}

void StandIn::setBehaviour(const QString& path, const Behaviour& b)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("path"), path);
    q.addQueryItem(QStringLiteral("status"), QString::number(b.status));
    q.addQueryItem(QStringLiteral("delay"), QString::number(b.delayMs));
    q.addQueryItem(QStringLiteral("mode"), QString::fromLatin1(b.mode));
    q.addQueryItem(QStringLiteral("times"), QString::number(b.times));
    // The settings travel in the query and the replacement body as the request's body. An empty
    // replacement still sends a content type, text/plain by default, while no replacement sends
    // none; that tells the two apart.
    control("POST", "/__standin/behaviour?" + q.toString(QUrl::FullyEncoded).toLatin1(), b.body.value_or(QByteArray()),
            b.body ? (b.contentType.isEmpty() ? QByteArray("text/plain") : b.contentType) : QByteArray());
}

void StandIn::reset() { control("POST", "/__standin/reset"); }

QString StandIn::demoCode()
{
    const auto demo = platform::data::Json::parse(QString::fromUtf8(control("GET", "/__standin/demo")));
    // An empty string when the answer could not be parsed.
    return demo ? (*demo)["code"].toText() : QString();
}

// Control requests use a blocking socket, so tests need not run an event loop for them.
QByteArray StandIn::control(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                            const QByteArray& contentType, const QByteArray& token)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port_);
    if (!socket.waitForConnected(waitMs))
        return {};
    // Asking the server to close the connection lets the end of the answer be recognised without
    // reading its length.
    QByteArray head = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    if (!token.isEmpty())
        head += "Token: " + token + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    socket.write(head + body);
    QByteArray answer;
    // Reads until the server disconnects or stays silent for the whole time limit.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(waitMs))
        answer += socket.readAll();
    // Picks up bytes that came in together with the disconnection, after which the loop no longer
    // runs.
    answer += socket.readAll();
    // Status line and headers are cut off with the blank line behind them, so callers see the body
    // but not the status.
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}
