#pragma once

#include "platform/data/Value.h"

#include <QByteArray>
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
};

} // namespace platform::storage
