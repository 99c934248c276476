#pragma once

#include "platform/data/Value.h"

#include <QVariant>

namespace platform::data {

// A deep copy of a model made of plain values: models become objects of
// their members (losing their class), typed and plain lists become arrays.
// Members that hold nothing (a null text, an invalid date) become null.
class PlainCopy {
public:
    static Value of(const QVariant& value);
    // The other way: a value tree as plain variants (maps, lists, scalars;
    // null is an invalid variant).
    static QVariant toVariant(const Value& value);
};

} // namespace platform::data
