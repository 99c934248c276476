/*
 * Applies partial changes to entries and converts them to and from log records. encode and
 * readBody share the two predicates below, which decide the fields a body holds, so both sides
 * agree on the layout. decode walks the records from the start and stops at the first that fails
 * its length, checksum or content.
 */
#include "platform/storage/StoreLog.h"

#include <QIODevice>
#include <QtEndian>

namespace platform::storage {

namespace {

using data::Value;

// A record: the length of its body, the body's checksum, the body.
constexpr qsizetype headerBytes = sizeof(quint32) + sizeof(quint16);

bool isMemberChange(StoreLog::Op op)
{
    return op == StoreLog::Op::SetMember || op == StoreLog::Op::RemoveMember;
}

bool carriesValue(StoreLog::Op op)
{
    return op != StoreLog::Op::RemoveMember;
}

std::optional<StoreLog::Change> readBody(const QByteArray& body)
{
    QDataStream in(body);
    in.setVersion(StoreFormat::streamVersion);
    quint8 op = 0;
    StoreLog::Change change{};
    in >> op >> change.key;
    change.op = StoreLog::Op(op);
    // The raw number is tested against the first and last operation, so 0 and 5 are refused. An
    // operation added after RemoveItem needs this bound moved.
    if (op < quint8(StoreLog::Op::SetMember) || op > quint8(StoreLog::Op::RemoveItem))
        return std::nullopt;
    if (isMemberChange(change.op))
        in >> change.member;
    if (carriesValue(change.op) && !StoreFormat::getValue(in, change.value))
        return std::nullopt;
    // The body must be used up exactly; this also catches a key or member cut short.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return change;
}

} // namespace

void StoreLog::apply(StoreFormat::Entries& entries, const Change& change)
{
    // Creates the entry if the key is absent, so even a removal leaves an empty object or list
    // under it.
    Value& target = entries[change.key];
    switch (change.op) {
    case Op::SetMember: target.object().insert(change.member, change.value); break;
    case Op::RemoveMember: target.object().remove(change.member); break;
    case Op::AppendItem: target.array().append(change.value); break;
    case Op::RemoveItem: target.array().removeOne(change.value); break;
    }
}

QByteArray StoreLog::encode(const Change& change)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(StoreFormat::streamVersion);
    out << quint8(change.op) << change.key;
    if (isMemberChange(change.op))
        out << change.member;
    if (carriesValue(change.op))
        StoreFormat::putValue(out, change.value);
    // Uninitialised because the next two lines fill all 6 bytes: length in 0 to 3, checksum in 4
    // and 5. A body of 20 bytes makes a record of 26.
    QByteArray record(headerBytes, Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), record.data());
    qToBigEndian(quint16(qChecksum(body)), record.data() + sizeof(quint32));
    return record + body;
}

QList<StoreLog::Change> StoreLog::decode(const QByteArray& bytes, bool& whole)
{
    QList<Change> changes;
    qsizetype at = 0;
    while (bytes.size() - at >= headerBytes) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const quint16 checksum = qFromBigEndian<quint16>(bytes.constData() + at + sizeof(quint32));
        // Checked before the body is cut out. The loop condition keeps the difference from going
        // negative, so the cast is exact. No body is empty, and a tail of zero bytes ends the log
        // here.
        if (length == 0 || length > quint64(bytes.size() - at - headerBytes))
            break;
        const QByteArray body = bytes.mid(at + headerBytes, length);
        const std::optional<Change> change = qChecksum(body) == checksum ? readBody(body) : std::nullopt;
        if (!change)
            break;
        changes.append(*change);
        at += headerBytes + length;
    }
    // With 30 bytes and a first record of 26, the 4 left cannot hold a header, so whole is false.
    // An empty log counts as whole.
    whole = at == bytes.size();
    return changes;
}

} // namespace platform::storage
