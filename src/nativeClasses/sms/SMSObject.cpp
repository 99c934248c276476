#include "nativeClasses/sms/SMSObject.h"

#include "platform/data/EcmaNumber.h"

#include <cmath>

namespace nativeClasses::sms {

using platform::data::EcmaNumber;
using platform::data::Value;

namespace {

quint32 wrapped(double number)
{
    if (!std::isfinite(number))
        return 0;
    constexpr double range = 4294967296.0;
    double rest = std::fmod(std::trunc(number), range);
    if (rest < 0)
        rest += range;
    return quint32(rest);
}

} // namespace

SMSObject::SMSObject(const Value& record)
    : id(unsignedOf(record[QStringLiteral("id")]))
    , type(textOf(record[QStringLiteral("type")]))
    , body(textOf(record[QStringLiteral("body")]))
    , date(textOf(record[QStringLiteral("date")]))
    , address(textOf(record[QStringLiteral("address")]))
    , time(unsignedOf(record[QStringLiteral("time")]))
    , protocol(unsignedOf(record[QStringLiteral("protocol")]))
{
}

quint32 SMSObject::unsignedOf(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer:
        return quint32(quint64(value.toInteger()));
    case Value::Kind::Real:
        return wrapped(value.toNumber());
    case Value::Kind::Text:
        return wrapped(EcmaNumber::fromText(value.toText()));
    case Value::Kind::Boolean:
        return value.toBoolean() ? 1 : 0;
    default:
        return 0;
    }
}

QString SMSObject::textOf(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Text:
        return value.toText();
    case Value::Kind::Integer:
        return QString::number(value.toInteger());
    case Value::Kind::Real:
        return EcmaNumber::toText(value.toNumber());
    case Value::Kind::Boolean:
        return value.toBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

} // namespace nativeClasses::sms
