#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <concepts>
#include <cstddef>
#include <optional>
#include <vector>

// The one logger of the system. Every entry goes to the debug console while
// the console switch is on (the default) and, once a developer switches the
// file on, to a log file named by the Solar Hijri date and time it was opened,
// in a folder named by the application id in the home folder. The file is
// UTF-8 without a byte-order mark; an entry is "<<getTimer:", the
// milliseconds since start, ">>", a line feed, the values joined by "," and
// a line feed. Nothing secret may be passed here: no bodies, header values,
// passwords, codes or tokens.
class TamriskLogger
{
public:
    TamriskLogger() = delete;

    // Called from hundreds of places, often per frame: while both switches are
    // off an entry costs two tests and no conversion.
    template <typename... Values>
    static void log(const Values&... values)
    {
        if (!s_consoleOn && !s_fileOn)
            return;
        write(QStringList{text(values)...});
    }

    // True while an entry goes anywhere: callers test it before building a costly entry.
    static bool isOn() { return s_consoleOn || s_fileOn; }
    static bool traceIsActive();
    static void activateTraces();
    static void deactiveTraces();
    static void activateLogs();
    static void deactiveLogs();

    // How one value reads in an entry; a value that holds nothing reads as "".
    static QString text(const QString& value) { return value.isNull() ? QString("") : value; }
    static QString text(const char* value) { return value ? QString::fromUtf8(value) : QString(""); }
    static QString text(QStringView value) { return value.toString(); }
    static QString text(QLatin1String value) { return QString(value); }
    static QString text(QChar value) { return QString(value); }
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(std::nullptr_t) { return QString(""); }
    static QString text(std::nullopt_t) { return QString(""); }
    static QString text(std::integral auto value) { return QString::number(value); }
    static QString text(std::floating_point auto value) { return number(double(value)); }
    static QString text(const QVariant& value);
    template <typename T>
    static QString text(const std::optional<T>& value) { return value ? text(*value) : QString(""); }
    // Raw bytes are most often a request or answer body, which is never
    // logged: log their size or a name instead.
    static QString text(const QByteArray&) = delete;

    // The file's name for a moment: Solar Hijri year, then month, day, hour,
    // minute and second in two digits each, and ".log".
    static QString fileNameAt(const QDateTime& moment);

    // A line for the debug console alone, whatever the switches say.
    static void console(const QString& line);

    // What a hold kept: entries, and lines for the console alone.
    struct Held {
        bool consoleOnly = false;
        QStringList values;
    };
    using HeldEntries = std::vector<Held>;
    // While a hold lives, what this thread logs is kept in order instead of
    // written: work off the application's thread hands it over with its
    // result, and that thread writes it with writeHeld().
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        HeldEntries take() { return std::move(entries_); }

    private:
        HeldEntries entries_;
        HeldEntries* previous_;
    };
    static void writeHeld(const HeldEntries& entries);

private:
    static QString number(double value);
    static void write(const QStringList& values);
    static void toConsole(const QString& line);
    static void attemptToOpenFile();
    static void openFile();

    // Read on any thread that logs.
    static inline std::atomic<bool> s_consoleOn = true;
    static inline std::atomic<bool> s_fileOn = false;
};
