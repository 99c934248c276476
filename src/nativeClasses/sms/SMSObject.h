#pragma once

#include "platform/data/Value.h"

#include <QString>

namespace nativeClasses::sms {

// One message of the device's inbox, as the native SMS extension describes it.
// Numbers that do not fit wrap into 32 bits, as the extension's own numbers
// do; a field the record lacks stays 0 or none.
struct SMSObject {
    quint32 id = 0;
    QString type;
    QString body;
    QString date;
    QString address;
    quint32 time = 0;
    quint32 protocol = 0;

    SMSObject() = default;
    explicit SMSObject(const platform::data::Value& record);

    // A value of a record as an unsigned 32-bit number: numbers and numeric
    // texts wrap modulo 2^32, anything else is 0.
    static quint32 unsignedOf(const platform::data::Value& value);
    // A value of a record as text: numbers in their shortest form, none for
    // an absent value or a list.
    static QString textOf(const platform::data::Value& value);
};

} // namespace nativeClasses::sms
