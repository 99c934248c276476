/*
 * Sends log entries to the debug console and to a file that is opened only when an entry needs it.
 * write() is the centre: it diverts the entry to the calling thread's innermost Hold if there is
 * one, otherwise tries to open the file if needed, then outputs to whichever targets are switched
 * on. The writer, the chosen file and the attempt flag sit in one shared LogFile. Held entries
 * reach neither target until they are passed to writeHeld().
 */
#include "TamriskLogger.h"

#include "DevicePrefrence.h"
#include "TimeToString.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/data/EcmaNumber.h"
#include "platform/files/AsyncFile.h"
#include "platform/files/File.h"
#include "platform/files/Folders.h"
#include "platform/files/StoragePermission.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"

#include <QDebug>

#include <memory>

namespace {

using platform::files::File;

// Once open, the file stays open for the rest of the run.
struct LogFile {
    File chosen; // by the latest attempt to open it
    std::unique_ptr<platform::files::AsyncWriter> writer;
    // What an attempt calls may log too; those entries make no attempt of their own.
    bool attempting = false;
};

LogFile& logFile()
{
    static LogFile file;
    return file;
}

qint64 millisecondsSinceStart()
{
    return platform::runtime::Runtime::current() ? platform::runtime::getTimer() : 0;
}

QDateTime now()
{
    if (platform::runtime::Runtime::current())
        return QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime());
    return QDateTime::currentDateTime();
}

// A folder named by the application id in the home folder, made when missing;
// the home folder itself when that name is taken by a file.
File logFolder()
{
    if (DevicePrefrence::isIOS())
        return File(platform::files::Folders::storage());
    const File home(platform::files::Folders::home());
    const QString id = DevicePrefrence::appID();
    if (id.isEmpty())
        return home;
    const File folder = home.child(id);
    if (folder.exists() && !folder.isFolder())
        return home;
    if (!folder.exists() && !folder.makeFolder())
        return home;
    return folder;
}

// Null means that this thread's entries go straight out; otherwise it points into a live Hold.
thread_local TamriskLogger::HeldEntries* holding = nullptr;

} // namespace

// Saving the outer pointer lets holds nest, so they must end in reverse order on the thread that
// made them.
TamriskLogger::Hold::Hold() : previous_(holding)
{
    holding = &entries_;
}

TamriskLogger::Hold::~Hold()
{
    holding = previous_;
}

// Replay takes the normal path: an enclosing Hold captures the entries again, and the switches
// count as they stand now, not at capture.
void TamriskLogger::writeHeld(const HeldEntries& entries)
{
    for (const Held& entry : entries) {
        if (entry.consoleOnly)
            console(entry.values.value(0));
        else if (isOn())
            write(entry.values);
    }
}

void TamriskLogger::console(const QString& line)
{
    if (holding) {
        holding->push_back({true, {line}});
        return;
    }
    qDebug().noquote() << line;
}

bool TamriskLogger::traceIsActive()
{
    return s_consoleOn;
}

void TamriskLogger::activateTraces()
{
    s_consoleOn = true;
}

void TamriskLogger::deactiveTraces()
{
    s_consoleOn = false;
}

void TamriskLogger::activateLogs()
{
    s_fileOn = true;
}

void TamriskLogger::deactiveLogs()
{
    s_fileOn = false;
}

// Floating-point values bypass QVariant's own formatting; a float is widened to double first.
QString TamriskLogger::text(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString("");
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return number(value.toDouble());
    return value.toString();
}

QString TamriskLogger::number(double value)
{
    return platform::data::EcmaNumber::toText(value);
}

QString TamriskLogger::fileNameAt(const QDateTime& moment)
{
    const auto shamsi = diagrams::calender::MyShamsi::miladiToShamsi(moment);
    return shamsi ? TimeToString::shamsiToTimeLable(*shamsi) + QStringLiteral(".log") : QString();
}

void TamriskLogger::write(const QStringList& values)
{
    // Checked first, so a held entry opens no file and gets its timer value only at replay.
    if (holding) {
        holding->push_back({false, values});
        return;
    }
    if (s_fileOn && !logFile().writer)
        attemptToOpenFile();
    if (s_consoleOn)
        toConsole(values.join(QLatin1Char(' ')));
    if (s_fileOn && logFile().writer) {
        // Values "a" and "b" at 1500 ms give "<<getTimer:1500>>", then "a,b" on the next line; the
        // console shows "a b".
        const QString entry = QStringLiteral("<<getTimer:") + QString::number(millisecondsSinceStart())
            + QStringLiteral(">>\n") + values.join(QLatin1Char(',')) + QLatin1Char('\n');
        logFile().writer->write(entry.toUtf8());
    }
}

void TamriskLogger::toConsole(const QString& line)
{
    qDebug().noquote() << line;
}

// Every entry while the file is on but not open makes a new attempt, each
// with its own name; the file that opens bears the latest one.
void TamriskLogger::attemptToOpenFile()
{
    // An entry logged during an attempt comes back here through write() while there is still no
    // writer; without this return it would recurse.
    if (logFile().attempting)
        return;
    logFile().attempting = true;
    const File folder = logFolder();
    toConsole(QStringLiteral("Log folder : ") + folder.nativePath());
    const File file = folder.child(fileNameAt(now()));
    if (file.exists())
        file.remove();
    // Stored rather than passed on, because openFile() may run later, from the permission answer.
    logFile().chosen = file;
    logFile().attempting = false;
    if (platform::files::StoragePermission::granted()) {
        openFile();
        return;
    }
    // Entries written before the file opens are not queued for it.
    const bool asked = platform::files::StoragePermission::request([](bool granted) {
        if (granted)
            openFile();
        else
            toConsole(QStringLiteral("permission denied"));
    });
    if (!asked)
        toConsole(QStringLiteral("another request is in progress"));
}

void TamriskLogger::openFile()
{
    // A later grant must not replace the writer already in use.
    if (logFile().writer)
        return;
    auto writer = std::make_unique<platform::files::AsyncWriter>();
    writer->open(logFile().chosen);
    logFile().writer = std::move(writer);
    toConsole(QStringLiteral("Log file : ") + logFile().chosen.nativePath());
}
