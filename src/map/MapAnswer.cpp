/*
 * Turns the address the page navigates to into a checked answer, and markers into the objects the
 * page receives. read strips the scheme, decodes the rest, parses it and checks its shape,
 * stopping at the first failure with a reason. Only then is a MapAnswer filled, so markers can
 * rely on the coordinates in the list, while the selected marker is checked when it is asked for.
 */
#include "map/MapAnswer.h"

#include "platform/data/EcmaNumber.h"
#include "platform/data/Json.h"

#include <QStringDecoder>

namespace map {

using platform::data::Value;

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// As ECMAScript's decodeURIComponent: every "%XX" run is UTF-8 and must be
// whole and valid; none when it is not. A sequence cannot span an unescaped
// character, so the escapes are undone in the UTF-8 of the whole text and
// that is checked once.
std::optional<QString> decodeUriComponent(QStringView encoded)
{
    // Decodes in place: an escape shrinks from three bytes to one, so writing never overtakes
    // reading. "%C3%A9" becomes the bytes C3 A9, which the decoder below reads as one letter.
    QByteArray bytes = encoded.toUtf8();
    char* out = bytes.data();
    const char* in = out;
    const char* const end = in + bytes.size();
    while (in < end) {
        if (*in != '%') {
            *out++ = *in++;
            continue;
        }
        // A cut-off escape such as "%4" at the end is refused here, before the two digits are
        // read.
        if (end - in < 3)
            return std::nullopt;
        const int high = hexDigit(in[1]);
        const int low = hexDigit(in[2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        *out++ = char(high * 16 + low);
        in += 3;
    }
    bytes.truncate(out - bytes.constData());
    // Stateless makes a sequence cut off at the end an error instead of input kept for a next
    // call. hasError tells something only after the conversion to QString has run.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return decoded;
}

bool isCoordinate(const Value& value, double limit)
{
    if (!value.isNumber())
        return false;
    const double number = value.toNumber();
    // The limits themselves are allowed; NaN fails both comparisons and is refused.
    return number >= -limit && number <= limit;
}

bool isMarkerObject(const Value& value)
{
    return value.isObject() && isCoordinate(value["lat"], 90) && isCoordinate(value["lng"], 180);
}

// The page writes ids and labels as it likes: numbers count as their text.
QString textOf(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Text:
        return value.toText();
    case Value::Kind::Integer:
    case Value::Kind::Real:
        return platform::data::EcmaNumber::toText(value.toNumber());
    case Value::Kind::Boolean:
        return value.toBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString("");
    }
}

Marker markerFrom(const Value& object)
{
    // A null infowindow stays a null string; textOf would turn it into an empty one and lose the
    // difference.
    const Value infowindow = object["infowindow"];
    return Marker(object["lat"].toNumber(), object["lng"].toNumber(), textOf(object["id"]),
                  textOf(object["label"]), textOf(object["title"]), textOf(object["icon"]),
                  object["useSetIconPath"].toBoolean(), infowindow.isNull() ? QString() : textOf(infowindow));
}

std::optional<MapAnswer> refuse(QString* why, const QString& reason)
{
    if (why != nullptr)
        *why = reason;
    return std::nullopt;
}

} // namespace

std::optional<MapAnswer> MapAnswer::read(const QString& address, QString* why)
{
    if (!address.startsWith(scheme))
        return refuse(why, QStringLiteral("it is no answer of the map page"));
    QStringView encoded = QStringView(address).mid(scheme.size());
    // When a second scheme follows, only the first answer counts: "unknown:/Aunknown:/B" leaves
    // "A".
    if (const qsizetype second = encoded.indexOf(scheme); second >= 0)
        encoded = encoded.left(second);
    const std::optional<QString> text = decodeUriComponent(encoded);
    if (!text)
        return refuse(why, QStringLiteral("it does not decode"));
    platform::data::Json::Error error;
    std::optional<Value> object = platform::data::Json::parse(*text, {}, &error);
    if (!object)
        return refuse(why, QStringLiteral("it is no JSON: ") + error.message);
    const Value loaction = (*object)["loaction"];
    if (!loaction.isArray())
        return refuse(why, QStringLiteral("\"loaction\" is not a list"));
    // One bad marker refuses the whole answer; an empty list passes.
    for (const Value& marker : loaction.toArray())
        if (!isMarkerObject(marker))
            return refuse(why, QStringLiteral("a marker of \"loaction\" has no valid \"lat\" and \"lng\""));
    if (!(*object)["fullScreen"].isBoolean())
        return refuse(why, QStringLiteral("\"fullScreen\" is not a flag"));
    MapAnswer answer;
    answer.text_ = *text;
    answer.loaction_ = loaction.toArray();
    answer.fullScreen_ = (*object)["fullScreen"].toBoolean();
    // Moved last, because the lines above still read from the object.
    answer.object_ = std::move(*object);
    return answer;
}

QList<Marker> MapAnswer::markers() const
{
    // The list is built on each call, and an icon that is a path is read from disk again each
    // time.
    QList<Marker> made;
    made.reserve(loaction_.size());
    for (const Value& object : loaction_)
        made.append(markerFrom(object));
    return made;
}

std::optional<Marker> MapAnswer::selected() const
{
    const Value chosen = object_["seledted"];
    // A missing or invalid selection gives none and leaves the rest of the answer usable.
    if (!isMarkerObject(chosen))
        return std::nullopt;
    // The rest of a selected marker stays at its defaults.
    return Marker(chosen["lat"].toNumber(), chosen["lng"].toNumber(), textOf(chosen["id"]), textOf(chosen["label"]),
                  textOf(chosen["title"]), textOf(chosen["icon"]));
}

Value MapAnswer::markerObject(const Marker& marker)
{
    // distance and date go out to the page, but markerFrom does not read them back, so markers
    // made from an answer have the defaults for both.
    return Value::Object{
        {"lat", marker.lat},
        {"lng", marker.lng},
        {"label", marker.label},
        {"title", marker.title},
        {"id", marker.id},
        {"icon", marker.icon()},
        {"useSetIconPath", marker.useSetIconPath()},
        {"infowindow", marker.infowindow().isNull() ? Value() : Value(marker.infowindow())},
        {"date", marker.date.isValid() ? Value(marker.date) : Value()},
        {"distance", marker.distance},
    };
}

} // namespace map
