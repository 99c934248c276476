#pragma once

#include "platform/data/Value.h"

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QString>

#include <optional>

namespace platform::storage {

// The bytes of a store file: a signature, then every entry as key and value.
// Texts are written as raw UTF-16 units with their length, so any unit, NUL
// and unpaired surrogates included, comes back unchanged.
class StoreFormat {
public:
    using Entries = QHash<QString, data::Value>;

    static QByteArray encode(const Entries& entries);
    // Nothing when the bytes are not a whole, well-formed store.
    static std::optional<Entries> decode(const QByteArray& bytes);

    // One value as the store writes it, for the records of its log (see
    // StoreLog); the streams use the store's stream version.
    static void putValue(QDataStream& out, const data::Value& value);
    static bool getValue(QDataStream& in, data::Value& value);
    static constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;
};

} // namespace platform::storage
