/*
 * Gives access to the variant inside a Value. The const accessors return copies and do not
 * convert, except that toNumber widens integers; array() and object() return references into the
 * value itself and discard content of another kind.
 */
#include "platform/data/Value.h"

#include <limits>

namespace platform::data {

namespace {
// Not named get: std::get, found through the variant's namespace, would win
// the overload and throw for a value of another kind.
template <class T>
T valueOr(const auto& data)
{
    // The pointer form of the lookup yields null for another kind, where std::get by reference
    // would throw.
    if (const T* v = std::get_if<T>(&data))
        return *v;
    return T{};
}
} // namespace

bool Value::toBoolean() const { return valueOr<bool>(data_); }
qint64 Value::toInteger() const { return valueOr<qint64>(data_); }
QString Value::toText() const { return valueOr<QString>(data_); }
QDateTime Value::toDate() const { return valueOr<QDateTime>(data_); }
Value::Array Value::toArray() const { return valueOr<Array>(data_); }
Value::Object Value::toObject() const { return valueOr<Object>(data_); }

double Value::toNumber() const
{
    if (isInteger())
        return double(toInteger());
    if (isReal())
        return std::get<double>(data_);
    // NaN keeps "not a number" apart from a real 0; test it with isnan, since it never equals
    // itself.
    return std::numeric_limits<double>::quiet_NaN();
}

Value Value::operator[](const QString& key) const
{
    // A missing key gives a null Value and is not inserted.
    if (const Object* o = std::get_if<Object>(&data_))
        return o->value(key);
    return {};
}

Value Value::operator[](qsizetype index) const
{
    if (const Array* a = std::get_if<Array>(&data_))
        if (index >= 0 && index < a->size())
            return a->at(index);
    return {};
}

Value::Array& Value::array()
{
    if (!isArray())
        data_ = Array{};
    return std::get<Array>(data_);
}

Value::Object& Value::object()
{
    if (!isObject())
        data_ = Object{};
    return std::get<Object>(data_);
}

} // namespace platform::data
