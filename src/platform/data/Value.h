#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <variant>

namespace platform::data {

// A plain value tree: what JSON text, the named stores and plain copies of
// models are made of. Objects keep their members sorted by name; the order of
// members carries no meaning anywhere they are used. Integers keep all 64
// bits; dates exist only because readers may turn texts into them.
class Value {
public:
    enum class Kind { Null, Boolean, Integer, Real, Text, Date, Array, Object };
    using Array = QList<Value>;
    using Object = QMap<QString, Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(qint64(i)) {}
    Value(qint64 i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const QString& s) : data_(s) {}
    Value(const char* utf8) : data_(QString::fromUtf8(utf8)) {}
    Value(const QDateTime& d) : data_(d) {}
    Value(const Array& a) : data_(a) {}
    Value(const Object& o) : data_(o) {}

    Kind kind() const { return Kind(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isInteger() const { return kind() == Kind::Integer; }
    bool isReal() const { return kind() == Kind::Real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isText() const { return kind() == Kind::Text; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Each accessor gives the kind's empty value when the value is of another kind.
    bool toBoolean() const;
    qint64 toInteger() const;
    double toNumber() const; // integers widen, other kinds give NaN
    QString toText() const;
    QDateTime toDate() const;
    Array toArray() const;
    Object toObject() const;

    // Members of an object, items of an array; a null value when absent.
    Value operator[](const QString& key) const;
    Value operator[](qsizetype index) const;

    // In-place access to the containers, turning a value of another kind into
    // an empty container first.
    Array& array();
    Object& object();

    friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

private:
    std::variant<std::monostate, bool, qint64, double, QString, QDateTime, Array, Object> data_;
};

} // namespace platform::data
