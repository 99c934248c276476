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
};

} // namespace platform::data
