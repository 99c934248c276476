/*
 * Exercises the logger's two outputs: the console trace, whose lines are captured, and the log
 * file, which needs a storage permission. The logger keeps its switches and its open file in
 * static state, so a test that turns tracing off turns it on again, and the file is followed
 * through in a single test.
 */
#include "TamriskLogger.h"

#include "LogCapture.h"
#include "ZoneScope.h"
#include "platform/files/File.h"
#include "platform/files/StoragePermission.h"
#include "platform/runtime/Runtime.h"
#include "support/EventPump.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>

using platform::files::File;
using platform::files::StoragePermission;


TEST(TamriskLoggerTest, ConsoleJoinsTheValuesWithBlanks)
{
    LogCapture console;
    TamriskLogger::log("a", 5, nullptr);
    TamriskLogger::log();
    TamriskLogger::log(QString("x"), 1.5, true, QVariant(), std::optional<int>(3));
    // A null pointer and an invalid QVariant count as empty values but keep their separators:
    // hence the blank after 5 and the two blanks between true and 3.
    EXPECT_EQ(console.captured(), (QStringList{"a 5 ", "", "x 1.5 true  3"}));
}

TEST(TamriskLoggerTest, NothingIsWrittenWhileBothSwitchesAreOff)
{
    LogCapture console;
    TamriskLogger::deactiveTraces();
    EXPECT_FALSE(TamriskLogger::traceIsActive());
    TamriskLogger::log("hidden");
    // Tracing is on again for later tests. The check after it also shows that switching writes no
    // line itself.
    TamriskLogger::activateTraces();
    EXPECT_TRUE(TamriskLogger::traceIsActive());
    EXPECT_TRUE(console.captured().isEmpty());
}

TEST(TamriskLoggerTest, FileNameIsTheSolarHijriDateAndTime)
{
    // The times below are local, so the zone is fixed for the test.
    ZoneScope tehran("Asia/Tehran");
    // Year, month, day, hour, minute and second are run together with leading zeros: 8 August 2023
    // is 1402/05/17.
    EXPECT_EQ(TamriskLogger::fileNameAt(QDateTime(QDate(2023, 8, 8), QTime(9, 30, 45))), "14020517093045.log");
    EXPECT_EQ(TamriskLogger::fileNameAt(QDateTime(QDate(2025, 3, 21), QTime(0, 0, 5))), "14040101000005.log");
}

// The file, once open, stays open for the run, so its whole story is one test.
TEST(TamriskLoggerTest, FileOpensWithThePermissionAndTakesTheEntries)
{
    ZoneScope tehran("Asia/Tehran");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    const QDateTime opening(QDate(2023, 8, 8), QTime(9, 30, 45));
    runtime.clock().setEpochStart(opening.toMSecsSinceEpoch());
    // The clock stands 1234 ms after the opening time, so the file is named for 09:30:46 and each
    // entry carries the timer value 1234.
    runtime.clock().advance(1234);
    const File folder = File(home.path()).child("org.example.postapp");
    const File file = folder.child(TamriskLogger::fileNameAt(opening.addMSecs(1234)));
    ASSERT_TRUE(folder.makeFolder());
    // The name is already taken by an older file, which must be gone after activation although the
    // permission is refused.
    ASSERT_TRUE(file.writeAll("an earlier run's file"));

    LogCapture console;
    // Leaves the permission request unanswered, so both entries are logged while it is pending.
    StoragePermission::holdBack();
    TamriskLogger::activateLogs();
    TamriskLogger::log("before");
    TamriskLogger::log("still before");
    EXPECT_TRUE(console.contains("another request is in progress"));
    StoragePermission::answer(false);
    pumpPending();
    EXPECT_TRUE(console.contains("permission denied"));
    EXPECT_TRUE(console.contains("Log folder : " + folder.nativePath()));
    EXPECT_FALSE(file.exists());

    // The next entry can now open the file. Entries logged before this point do not appear in it.
    StoragePermission::restore();
    TamriskLogger::log("a", 5, nullptr);
    TamriskLogger::log();
    TamriskLogger::deactiveLogs();
    TamriskLogger::log("after");
    EXPECT_TRUE(console.contains("Log file : " + file.nativePath()));
    // An entry is a timer line followed by its values joined with commas. The null value leaves
    // nothing after the last comma, and an entry without values leaves an empty line.
    const QByteArray expected = "<<getTimer:1234>>\na,5,\n<<getTimer:1234>>\n\n";
    EXPECT_TRUE(pumpUntil([&] { return file.readAll() == expected; })) << file.readAll().value_or("").toStdString();
    qputenv("HOME", previousHome);
}
