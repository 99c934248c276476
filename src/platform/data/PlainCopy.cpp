/*
 * Converts between Qt variants and the plain Value tree. On the way in, the type id picks the
 * conversion; types without a fixed id are tried as a Value, then as a registered model, then as a
 * typed list. The model and list helpers call back into the same entry point for their members and
 * items, so the recursion goes as deep as the data nests.
 */
#include "platform/data/PlainCopy.h"

#include "platform/data/ModelClass.h"

#include <QDateTime>

namespace platform::data {

namespace {

Value modelCopy(const QVariant& instance, const ModelClass& cls)
{
    // ModelRef keeps a non-const reference to the variant, so the const argument needs a local
    // copy that lives as long as the ref.
    QVariant held = instance;
    ModelRef ref(held);
    Value copy;
    Value::Object& members = copy.object();
    for (const Member& m : cls.members())
        members.insert(m.name, PlainCopy::of(ref.get(m.name)));
    return copy;
}

Value listCopy(const QVariant& list)
{
    QVariant held = list;
    TypedList items(held);
    Value copy;
    // Taken before the loop, so that an empty list still becomes an empty array and not null.
    Value::Array& array = copy.array();
    for (qsizetype i = 0; i < items.size(); ++i)
        array.append(PlainCopy::of(items.at(i)));
    return copy;
}

} // namespace

Value PlainCopy::of(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return {};
    // Only a null text becomes null; an empty but non-null one stays a text.
    case QMetaType::QString: return value.toString().isNull() ? Value() : Value(value.toString());
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int: return value.toInt();
    // Unsigned values take the 64-bit path too: 4294967295 would not fit an int.
    case QMetaType::UInt:
    case QMetaType::LongLong: return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    case QMetaType::QDateTime: return value.toDateTime().isValid() ? Value(value.toDateTime()) : Value();
    case QMetaType::QVariantList: {
        Value copy{Value::Array{}};
        for (const QVariant& item : value.toList())
            copy.array().append(of(item));
        return copy;
    }
    case QMetaType::QVariantMap: {
        Value copy;
        const QVariantMap map = value.toMap();
        Value::Object& members = copy.object();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            members.insert(it.key(), of(it.value()));
        return copy;
    }
    default: break;
    }
    // This type's id is not a compile-time constant, so it cannot be a case label above.
    if (value.metaType() == QMetaType::fromType<Value>())
        return value.value<Value>();
    if (const auto cls = ModelClass::of(value.metaType()))
        return modelCopy(value, *cls);
    if (ModelClass::elementOf(value.metaType()))
        return listCopy(value);
    return {};
}

QVariant PlainCopy::toVariant(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null: return {};
    case Value::Kind::Boolean: return value.toBoolean();
    // Comes out as a 64-bit integer, even where an int went in.
    case Value::Kind::Integer: return value.toInteger();
    case Value::Kind::Real: return value.toNumber();
    case Value::Kind::Text: return value.toText();
    case Value::Kind::Date: return value.toDate();
    case Value::Kind::Array: {
        QVariantList items;
        for (const Value& item : value.toArray())
            items.append(toVariant(item));
        return items;
    }
    case Value::Kind::Object: {
        QVariantMap members;
        const Value::Object object = value.toObject();
        for (auto it = object.cbegin(); it != object.cend(); ++it)
            members.insert(it.key(), toVariant(it.value()));
        return members;
    }
    }
    return {};
}

} // namespace platform::data
