/*
 * Round-trips dates through the store's encoder and decoder, then hands the decoder bytes written
 * out by hand, so that the test chooses the zone id itself. The first test covers each way a date
 * can name its zone, and the second the fallback to UTC.
 */
#include "platform/storage/StoreFormat.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTimeZone>

using platform::data::Value;
using platform::storage::StoreFormat;

namespace {

// The bytes of a store holding one date whose zone is stored under `zoneId`,
// and a text beside it, as the format writes them.
QByteArray storeWithZoneId(const QString& zoneId)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version fixes how Qt lays out dates, times and strings, so these bytes do not
    // change with the Qt that runs the test.
    out.setVersion(QDataStream::Qt_6_4);
    out << quint32(0x50535431) << quint32(2);
    out << QStringLiteral("when") << quint8(Value::Kind::Date) << QDate(2024, 3, 5) << QTime(14, 7, 9) << quint8(Qt::TimeZone)
        << zoneId;
    // Stands after the date on purpose: it reads back right only if the decoder has consumed the
    // whole date, zone id included.
    out << QStringLiteral("name") << quint8(Value::Kind::Text) << QStringLiteral("پست");
    return bytes;
}

} // namespace

TEST(StoreFormat, DatesComeBackAsTheSameInstantInTheirZone)
{
    const QDate day(2024, 3, 5);
    const QTime time(14, 7, 9, 123);
    const QTimeZone tehran("Asia/Tehran");
    // The offset of 12600 seconds is +03:30, which is also Tehran's on this day, so "offset" and
    // "tehran" are the same instant and only the zone check after the loop tells them apart.
    const StoreFormat::Entries dates = {
        {QStringLiteral("local"), QDateTime(day, time, Qt::LocalTime)},
        {QStringLiteral("utc spec"), QDateTime(day, time, Qt::UTC)},
        {QStringLiteral("offset"), QDateTime(day, time, Qt::OffsetFromUTC, 12600)},
        {QStringLiteral("utc zone"), QDateTime(day, time, QTimeZone::utc())},
        {QStringLiteral("tehran"), QDateTime(day, time, tehran)},
        {QStringLiteral("none"), QDateTime()},
    };
    const auto back = StoreFormat::decode(StoreFormat::encode(dates));
    ASSERT_TRUE(back.has_value());
    for (auto it = dates.cbegin(); it != dates.cend(); ++it) {
        const QDateTime read = back->value(it.key()).toDate();
        // QDateTime compares instants and ignores the zone, hence the separate check of the offset
        // below.
        EXPECT_EQ(read, it.value().toDate()) << it.key().toStdString();
        EXPECT_EQ(read.isValid(), it.value().toDate().isValid()) << it.key().toStdString();
        EXPECT_EQ(read.offsetFromUtc(), it.value().toDate().offsetFromUtc()) << it.key().toStdString();
    }
    EXPECT_EQ(back->value(QStringLiteral("tehran")).toDate().timeZone(), tehran);
}

// A stored zone id was once joined to the zone folder: "../../x" read any
// file as a zone, and a FIFO there blocked the load for ever.
TEST(StoreFormat, AZoneIdThatQtDoesNotListReadsAsUtcAndTheStoreKeepsItsValues)
{
    QTemporaryDir folder;
    const QString planted = folder.filePath(QStringLiteral("Zone"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"), planted));
    // Climbs more levels than the zone folder is deep; further steps up from the root stay at the
    // root, so the absolute planted path then applies.
    const QString outside = QStringLiteral("../../../../../../../..") + planted;
    ASSERT_TRUE(QTimeZone(outside.toUtf8()).isValid()) << "Qt itself reads the planted file";

    for (const QString& id : {outside, QStringLiteral("Nowhere/At_All")}) {
        LogCapture log;
        const auto entries = StoreFormat::decode(storeWithZoneId(id));
        ASSERT_TRUE(entries.has_value()) << id.toStdString();
        const QDateTime when = entries->value(QStringLiteral("when")).toDate();
        // The stored clock time stays 14:07:09 and is only labelled UTC; it is not shifted by
        // Tokyo's nine hours.
        EXPECT_EQ(when, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), QTimeZone::utc())) << id.toStdString();
        EXPECT_EQ(entries->value(QStringLiteral("name")).toText(), QStringLiteral("پست"));
        EXPECT_FALSE(log.captured().filter(QStringLiteral("read as UTC")).isEmpty()) << id.toStdString();
    }
}
