#pragma once

#include "platform/data/Value.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace platform::net {

// One HTTP request: any method name, an ordered header list, a body of bytes.
class HttpRequest {
public:
    using Header = QPair<QByteArray, QByteArray>;

    QUrl url;
    QByteArray method = "GET";
    QByteArray contentType; // none when empty
    QList<Header> headers;  // sent in this order, after Content-Type
    QByteArray body;

    void setTextBody(const QString& text) { body = text.toUtf8(); }
    // The URL's query becomes the record's members, form-encoded, each value
    // in its text form (numbers as ECMAScript writes them).
    void setQuery(const data::Value::Object& record);
    void addHeader(const QByteArray& name, const QByteArray& value) { headers.append({name, value}); }
};

} // namespace platform::net
