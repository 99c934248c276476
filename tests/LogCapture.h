/*
 * Swaps Qt's message handler for one that appends to a shared static list, and puts the former
 * handler back at the end of its life.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the console lines written while it lives, in place of printing them.
class LogCapture
{
public:
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::collect); lines() = {}; }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& captured() const { return lines(); }
    bool contains(const QString& line) const { return lines().contains(line); }

private:
    // Static because Qt takes a plain function as handler, which knows no object.
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) { lines() += message; }

    QtMessageHandler previous_ = nullptr;
};
