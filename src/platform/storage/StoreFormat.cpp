/*
 * Turns a store's entries into bytes and back over a QDataStream of fixed version. The layout is a
 * signature, a count, then key and value pairs; a value is a kind byte followed by its content,
 * with lists and objects nesting through recursion. Reading treats the bytes as possibly damaged:
 * depth is bounded, dates are taken apart by hand, and a failed read makes the whole decode fail.
 * The log's records use the same value layout through putValue and getValue.
 */
#include "platform/storage/StoreFormat.h"

#include <QDataStream>
#include <QIODevice>
#include <QLoggingCategory>
#include <QTimeZone>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

namespace platform::storage {

namespace {

using data::Value;

constexpr quint32 signature = 0x50535431; // "PST1"
// Bounds the recursion of get, so that damaged bytes cannot exhaust the stack. An entry's own
// value is at depth 0 and its items at 1; a value at 513 is refused.
constexpr int maxDepth = 512;
constexpr quint32 millisecondsPerDay = 86400000;

// The date keeps its clock reading but not necessarily its instant: 12:00 in an unknown zone
// becomes 12:00 UTC. The id comes from the file and may be long, so only 40 characters are logged.
QTimeZone utcInstead(const QString& id)
{
    qCWarning(lcStore) << "stored date with a time zone that is not on this device, read as UTC:" << id.left(40);
    return QTimeZone::utc();
}

// Building a zone from its id joins the id to the zone folder, so "../../x"
// would read any file and a FIFO there would block: only listed ids are built.
QTimeZone listedZone(const QString& id)
{
    const QByteArray bytes = id.toUtf8();
    return QTimeZone::isTimeZoneIdAvailable(bytes) ? QTimeZone(bytes) : utcInstead(id);
}

// A zone as QDataStream writes it: its id, or a fixed offset (UTC is one)
// under the marker "OffsetFromUtc" with its id, names and comment.
QTimeZone readZone(QDataStream& in)
{
    QString id;
    in >> id;
    if (id != QLatin1String("OffsetFromUtc"))
        return listedZone(id);
    QString fixedId, name, abbreviation, comment;
    // Only the offset builds the zone, 3600 giving one hour east of UTC, but all six fields must
    // be read: the stream would otherwise stand in the middle of the zone when the next value is
    // read.
    qint32 offset = 0, territory = 0;
    in >> fixedId >> offset >> name >> abbreviation >> territory >> comment;
    const QTimeZone fixed(offset);
    return fixed.isValid() ? fixed : utcInstead(fixedId);
}

// The fields QDataStream writes for a date, read one by one so that no zone
// is built before its id is checked.
QDateTime readDate(QDataStream& in)
{
    qint64 julianDay = 0;
    quint32 milliseconds = 0;
    quint8 spec = 0;
    in >> julianDay >> milliseconds >> spec;
    const QDate day = QDate::fromJulianDay(julianDay);
    // The range is checked before the cast to int, which a large stored number would turn
    // negative. Anything from 86400000 up gives a null time.
    const QTime time = milliseconds < millisecondsPerDay ? QTime::fromMSecsSinceStartOfDay(int(milliseconds)) : QTime();
    switch (Qt::TimeSpec(spec)) {
    case Qt::LocalTime: return QDateTime(day, time, Qt::LocalTime);
    case Qt::UTC: return QDateTime(day, time, Qt::UTC);
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        return QDateTime(day, time, Qt::OffsetFromUTC, offset);
    }
    case Qt::TimeZone: return QDateTime(day, time, readZone(in));
    }
    // A spec byte such as 7 matches none of the four cases. Setting the status is how this reaches
    // get, which checks it after the value and fails.
    in.setStatus(QDataStream::ReadCorruptData);
    return {};
}

// The list [true, null] takes 8 bytes: its kind, a count of 4 bytes, kind and content for true,
// and a kind alone for null. The numbers of Value::Kind go to disk, so renumbering them would
// change the meaning of existing files.
void put(QDataStream& out, const Value& v)
{
    out << quint8(v.kind());
    switch (v.kind()) {
    case Value::Kind::Null: break;
    case Value::Kind::Boolean: out << v.toBoolean(); break;
    case Value::Kind::Integer: out << v.toInteger(); break;
    case Value::Kind::Real: out << v.toNumber(); break;
    case Value::Kind::Text: out << v.toText(); break;
    case Value::Kind::Date: out << v.toDate(); break;
    case Value::Kind::Array: {
        const Value::Array items = v.toArray();
        out << quint32(items.size());
        for (const Value& item : items)
            put(out, item);
        break;
    }
    case Value::Kind::Object: {
        const Value::Object members = v.toObject();
        out << quint32(members.size());
        for (auto it = members.cbegin(); it != members.cend(); ++it) {
            out << it.key();
            put(out, it.value());
        }
        break;
    }
    }
}

// On false, v may be partly filled and must be discarded. The stream's status stays bad once a
// read has failed, so callers can read a key unchecked and leave it to the check at the top here.
bool get(QDataStream& in, Value& v, int depth)
{
    quint8 kind = 0;
    in >> kind;
    if (in.status() != QDataStream::Ok || depth > maxDepth)
        return false;
    switch (Value::Kind(kind)) {
    case Value::Kind::Null: v = Value(); break;
    case Value::Kind::Boolean: { bool b; in >> b; v = b; break; }
    case Value::Kind::Integer: { qint64 i; in >> i; v = i; break; }
    case Value::Kind::Real: { double d; in >> d; v = d; break; }
    case Value::Kind::Text: { QString s; in >> s; v = s; break; }
    case Value::Kind::Date: v = readDate(in); break;
    case Value::Kind::Array: {
        quint32 n = 0;
        in >> n;
        Value::Array& items = v.array();
        // The count comes from the bytes, so no memory is reserved by it. Each item needs at least
        // its kind byte, and a count that is too large ends at the first read past the end.
        for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            Value item;
            if (!get(in, item, depth + 1))
                return false;
            items.append(std::move(item));
        }
        break;
    }
    case Value::Kind::Object: {
        quint32 n = 0;
        in >> n;
        Value::Object& members = v.object();
        for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            QString key;
            Value member;
            in >> key;
            if (!get(in, member, depth + 1))
                return false;
            members.insert(key, std::move(member));
        }
        break;
    }
    default: return false;
    }
    // Catches content cut short after a good kind byte.
    return in.status() == QDataStream::Ok;
}

} // namespace

void StoreFormat::putValue(QDataStream& out, const Value& value)
{
    put(out, value);
}

bool StoreFormat::getValue(QDataStream& in, Value& value)
{
    return get(in, value, 0);
}

QByteArray StoreFormat::encode(const Entries& entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins how Qt writes its types, so a newer Qt still reads older files. decode must set the
    // same version.
    out.setVersion(streamVersion);
    out << signature << quint32(entries.size());
    // QHash has no fixed order, so equal stores can give different bytes; comparing files does not
    // compare stores.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        out << it.key();
        put(out, it.value());
    }
    return bytes;
}

std::optional<StoreFormat::Entries> StoreFormat::decode(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(streamVersion);
    quint32 sig = 0, count = 0;
    in >> sig >> count;
    // An empty store is exactly these 8 bytes, so anything shorter is refused here.
    if (in.status() != QDataStream::Ok || sig != signature)
        return std::nullopt;
    Entries entries;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        Value value;
        in >> key;
        if (!get(in, value, 0))
            return std::nullopt;
        // If a key occurs twice, its last value wins.
        entries.insert(key, std::move(value));
    }
    // Bytes left after the counted entries mean the count or the content is damaged, so nothing is
    // returned.
    if (!in.atEnd())
        return std::nullopt;
    return entries;
}

} // namespace platform::storage
