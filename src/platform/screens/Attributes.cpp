/*
 * Reads an element's attribute texts as typed values, with one way of failing: a ReadError that
 * carries the element's origin. The typed readers give the fallback only when the attribute is
 * missing; a value that is present but does not read goes to fail. Measures and colours also go
 * through named, which looks the text up in the palette and checks the entry's kind.
 */
#include "platform/screens/Attributes.h"

#include <algorithm>

namespace platform::screens {

// Stops at the first attribute that no list holds. Names are compared exactly, so case matters.
void Attributes::allow(std::initializer_list<Names> lists) const
{
    const auto listed = [&](const QString& name) {
        return std::any_of(lists.begin(), lists.end(), [&](Names list) {
            return std::any_of(list.begin(), list.end(), [&](const char* n) { return name == QLatin1String(n); });
        });
    };
    for (const auto& [name, value] : element_.attributes())
        if (!listed(name))
            throw ReadError(origin_, QStringLiteral("<%1> has no attribute %2").arg(element_.name(), name));
}

QString Attributes::text(const QString& name, const QString& fallback) const
{
    // An attribute that is present but empty stays empty; it does not take the fallback.
    return element_.attribute(name).value_or(fallback);
}

QString Attributes::required(const QString& name) const
{
    const QString v = text(name);
    if (v.isEmpty())
        throw ReadError(origin_, QStringLiteral("<%1> needs the attribute %2").arg(element_.name(), name));
    return v;
}

void Attributes::fail(const QString& name, const QString& value, const QString& why) const
{
    throw ReadError(origin_, QStringLiteral("%1=\"%2\" of <%3> %4").arg(name, value, element_.name(), why));
}

std::optional<double> Attributes::named(const QString& name, const QString& value, Palette::Kind kind) const
{
    const Palette::Entry* entry = palette_.find(value.trimmed());
    if (entry == nullptr)
        return std::nullopt;
    // An unknown name returns nothing, so the caller can word its own error. A known name of the
    // wrong kind fails here, where both kinds can be told.
    if (entry->kind != kind)
        fail(name, value,
             QStringLiteral("names a %1 of the palette, not a %2")
                 .arg(Palette::kindName(entry->kind), Palette::kindName(kind)));
    return entry->value;
}

double Attributes::number(const QString& name, double fallback) const
{
    const std::optional<QString> v = element_.attribute(name);
    if (!v)
        return fallback;
    bool ok = false;
    const double n = v->trimmed().toDouble(&ok);
    if (!ok)
        fail(name, *v, QStringLiteral("is not a number"));
    return n;
}

double Attributes::measure(const QString& name, double fallback, Palette::Kind kind) const
{
    const std::optional<QString> v = element_.attribute(name);
    if (!v)
        return fallback;
    bool ok = false;
    // Numbers are tried first, so a palette name that itself reads as a number would not be looked
    // up.
    const double n = v->trimmed().toDouble(&ok);
    if (ok)
        return n;
    if (const std::optional<double> value = named(name, *v, kind))
        return *value;
    fail(name, *v, QStringLiteral("is neither a number nor a %1 of the palette").arg(Palette::kindName(kind)));
}

int Attributes::integer(const QString& name, int fallback) const
{
    const std::optional<QString> v = element_.attribute(name);
    if (!v)
        return fallback;
    bool ok = false;
    // A fraction such as "12.5" fails here rather than being rounded.
    const int n = v->trimmed().toInt(&ok);
    if (!ok)
        fail(name, *v, QStringLiteral("is not a whole number"));
    return n;
}

bool Attributes::flag(const QString& name, bool fallback) const
{
    // Only the exact words count: "True", "1" or a padded "true " fail.
    return choice(name, fallback, {{"true", true}, {"false", false}});
}

quint32 Attributes::color(const QString& name, quint32 fallback) const
{
    const std::optional<QString> v = element_.attribute(name);
    if (!v)
        return fallback;
    if (!v->startsWith(QLatin1Char('#'))) {
        if (const std::optional<double> value = named(name, *v, Palette::Kind::Colour))
            return quint32(*value);
        fail(name, *v, QStringLiteral("is neither a colour such as #1A2B3C nor a colour of the palette"));
    }
    // The length test allows one to six digits after the sign. "#ff" has size 3 and parses to 255,
    // which is blue 0x0000FF and not a shortened form of white; "#" alone and eight-digit values
    // fail.
    bool ok = v->size() > 1 && v->size() <= 7;
    const quint32 rgb = ok ? v->mid(1).toUInt(&ok, 16) : 0;
    if (!ok)
        fail(name, *v, QStringLiteral("is not a colour such as #1A2B3C"));
    return rgb;
}

}  // namespace platform::screens
