#include "platform/screens/Attributes.h"

namespace platform::screens {

QString Attributes::text(const QString& name, const QString& fallback) const
{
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

int Attributes::integer(const QString& name, int fallback) const
{
    const std::optional<QString> v = element_.attribute(name);
    if (!v)
        return fallback;
    bool ok = false;
    const int n = v->trimmed().toInt(&ok);
    if (!ok)
        fail(name, *v, QStringLiteral("is not a whole number"));
    return n;
}

bool Attributes::flag(const QString& name, bool fallback) const
{
    return choice(name, fallback, {{"true", true}, {"false", false}});
}

quint32 Attributes::color(const QString& name, quint32 fallback) const
{
    const std::optional<QString> v = element_.attribute(name);
    if (!v)
        return fallback;
    bool ok = v->startsWith(QLatin1Char('#')) && v->size() > 1 && v->size() <= 7;
    const quint32 rgb = ok ? v->mid(1).toUInt(&ok, 16) : 0;
    if (!ok)
        fail(name, *v, QStringLiteral("is not a colour such as #1A2B3C"));
    return rgb;
}

}  // namespace platform::screens
