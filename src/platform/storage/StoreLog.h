#pragma once

#include "platform/storage/StoreFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform::storage {

// Changes to a part of one value of a store (a member of an object, an item
// of a list), kept as records appended to a log beside the store's file, so
// that a small change to a big value costs a few bytes on disk rather than a
// write of the whole store. Each record carries its length and a checksum: a
// record that a crash cut short or spoilt ends the log, and it and whatever
// follows are left out.
class StoreLog {
public:
    enum class Op : quint8 { SetMember = 1, RemoveMember, AppendItem, RemoveItem };

    struct Change {
        Op op;
        QString key;
        // The member's name, for the member changes.
        QString member;
        // The member's new value, or the item added or removed.
        data::Value value;
    };

    // A member change turns a value that is no object into an empty object
    // first, an item change one that is no list into an empty list; removing
    // an item removes the first one equal to it.
    static void apply(StoreFormat::Entries& entries, const Change& change);

    static QByteArray encode(const Change& change);
    // The changes of a log up to its first record that is not whole; `whole`
    // tells whether every byte belonged to a whole record.
    static QList<Change> decode(const QByteArray& bytes, bool& whole);
};

} // namespace platform::storage
