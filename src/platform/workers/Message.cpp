/*
 * Copies messages into fresh memory for their way between threads, and turns value trees into
 * variants a message can carry. Qt containers share their buffers when copied, so copyValue()
 * rebuilds texts and byte blocks. It and deepCopy() call each other until nested lists and maps
 * are copied down to their leaves.
 */
#include "platform/workers/Message.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace platform::workers {

namespace {
QVariant copyValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // The constructor with pointer and size allocates a new buffer, where a plain copy would
        // only raise a reference count. The size also keeps bytes after a zero byte.
        return QByteArray(bytes.constData(), bytes.size());
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        return QString(text.constData(), text.size());
    }
    case QMetaType::QVariantList:
        return deepCopy(value.toList());
    case QMetaType::QVariantMap: {
        QVariantMap copy;
        const QVariantMap map = value.toMap();
        // Keys are shared strings as well, so they are rebuilt along with the values.
        for (auto it = map.begin(); it != map.end(); ++it)
            copy.insert(QString(it.key().constData(), it.key().size()), copyValue(it.value()));
        return copy;
    }
    default:
        // Numbers, Booleans and nulls hold no shared data.
        return value;
    }
}
} // namespace

Message deepCopy(const Message& message)
{
    Message copy;
    copy.reserve(message.size());
    for (const QVariant& value : message)
        copy.append(copyValue(value));
    return copy;
}

QVariant toMessageValue(const data::Value& value)
{
    using Kind = data::Value::Kind;
    switch (value.kind()) {
    case Kind::Null:
        // A variant holding nullptr is still valid, unlike the empty one returned after the
        // switch.
        return QVariant::fromValue(nullptr);
    case Kind::Boolean:
        return value.toBoolean();
    case Kind::Integer:
        return value.toInteger();
    case Kind::Real:
        return value.toNumber();
    case Kind::Text:
        return value.toText();
    case Kind::Date:
        return value.toDate().toString(Qt::ISODateWithMs);
    case Kind::Array: {
        QVariantList items;
        for (const data::Value& item : value.toArray())
            items.append(toMessageValue(item));
        return items;
    }
    case Kind::Object: {
        QVariantMap members;
        const data::Value::Object object = value.toObject();
        // QVariantMap orders its entries by key, whatever order the object gives them in.
        for (auto it = object.begin(); it != object.end(); ++it)
            members.insert(it.key(), toMessageValue(it.value()));
        return members;
    }
    }
    return {};
}

} // namespace platform::workers
