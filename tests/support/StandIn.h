#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <optional>

// Starts the stand-in server (post-standin, beside the test program) on a
// free loopback port, reads its request log, sets how it answers, stops it.
class StandIn {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray query; // raw
        QList<QPair<QByteArray, QByteArray>> headers; // in the order sent
        QByteArray body;

        // A form-decoded query parameter; nothing when absent.
        std::optional<QString> queryValue(const QString& name) const;
        std::optional<QByteArray> header(const QByteArray& name) const; // any letter case
    };

    struct Behaviour {
        int status = 0; // 0 keeps the fixture's
        int delayMs = 0;
        QByteArray mode = "normal"; // normal, garbled, truncated, drop, hang
        std::optional<QByteArray> body;
        QByteArray contentType;
        int times = -1;
    };

    // The fixtures shipped in tools/standin/fixtures unless another folder is given.
    explicit StandIn(const QString& fixtures = defaultFixtures());
    ~StandIn();

    // Before start: keep the demo customer whose sign-in code this is.
    void setDemoCode(const QString& code) { demoCode_ = code; }
    bool start();
    void stop();
    bool isRunning() const { return process_.state() == QProcess::Running; }

    quint16 port() const { return port_; }
    qint64 processId() const { return process_.processId(); }
    QUrl url(const QString& path = QStringLiteral("/")) const;

    QList<Request> requests();
    void setBehaviour(const QString& path, const Behaviour& behaviour); // "*" for every path
    void reset();
    // The demo customer's sign-in code, as the stand-in tells it.
    QString demoCode();

    static QString defaultFixtures();

    // A blocking request of any kind, with a "Token" header when one is given; the answer's body.
    QByteArray control(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                       const QByteArray& contentType = {}, const QByteArray& token = {});

private:

    QString fixtures_;
    QString demoCode_;
    QProcess process_;
    quint16 port_ = 0;
};
