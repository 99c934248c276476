#pragma once

#include "platform/data/Value.h"

#include <QVariant>
#include <QVariantList>

namespace platform::workers {

// What travels between threads: a list of numbers, texts, Booleans, byte
// blocks, nulls and nested lists. A message is copied whole on its way, so
// sender and receiver never hold the same memory.
using Message = QVariantList;

// A copy of the message that shares no data with the original.
Message deepCopy(const Message& message);
// A value tree as message values: arrays become lists, objects maps of
// their members, dates their texts.
QVariant toMessageValue(const data::Value& value);

} // namespace platform::workers
