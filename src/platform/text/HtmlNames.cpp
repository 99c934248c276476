#include "platform/text/HtmlNames.h"

#include <QLocale>

namespace platform::text {

namespace {

struct AlignSpelling {
    Align align;
    const char* name;
};
constexpr AlignSpelling alignSpellings[] = {
    {Align::Left, "LEFT"}, {Align::Right, "RIGHT"}, {Align::Center, "CENTER"}, {Align::Justify, "JUSTIFY"}};

}  // namespace

QString alignName(Align align)
{
    for (const AlignSpelling& s : alignSpellings)
        if (s.align == align)
            return QLatin1String(s.name);
    return QStringLiteral("LEFT");
}

std::optional<Align> alignNamed(const QString& name)
{
    for (const AlignSpelling& s : alignSpellings)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return s.align;
    return std::nullopt;
}

QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString colorText(quint32 color)
{
    return QStringLiteral("#%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> colorNamed(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'#') || trimmed.size() < 2)
        return std::nullopt;
    bool ok = false;
    const quint32 value = trimmed.mid(1).toUInt(&ok, 16);
    return ok ? std::optional<quint32>(value & 0xFFFFFF) : std::nullopt;
}

}  // namespace platform::text
