/*
 * Builds a URL's query from a record: each member's key and value text is form-encoded, joined
 * with "=" and "&", and set on the URL in place of the former query.
 */
#include "platform/net/HttpRequest.h"

#include "platform/data/EcmaNumber.h"
#include "platform/data/Json.h"

namespace platform::net {

namespace {

QString textForm(const data::Value& v)
{
    using Kind = data::Value::Kind;
    switch (v.kind()) {
    case Kind::Null: return QStringLiteral("null");
    case Kind::Boolean: return v.toBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Integer: return QString::number(v.toInteger());
    case Kind::Real: return data::EcmaNumber::toText(v.toNumber());
    case Kind::Text: return v.toText();
    default: return data::Json::write(v);
    }
}

// application/x-www-form-urlencoded: unreserved characters stay, a blank
// becomes "+", everything else is percent-encoded UTF-8.
QByteArray formEncode(const QString& text)
{
    // Blanks are spared from encoding so they can be swapped afterwards. A literal plus is already
    // %2B by then, so the two stay distinct: "a b+c" gives "a+b%2Bc".
    return QUrl::toPercentEncoding(text, " ").replace(' ', '+');
}

} // namespace

void HttpRequest::setQuery(const data::Value::Object& record)
{
    QByteArray query;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (!query.isEmpty())
            query += '&';
        query += formEncode(it.key()) + '=' + formEncode(textForm(it.value()));
    }
    // Encoded text is pure ASCII, so Latin-1 loses nothing.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
}

} // namespace platform::net
