/*
 * Builds elements by joining text, escaping attribute values but taking names and inner markup
 * exactly as given.
 */
#include "contents/XmlWriting.h"

#include "platform/data/EcmaNumber.h"

namespace contents::XmlWriting {

QString element(const QString& name, const Attributes& attributes, const QString& innerMarkup)
{
    QString markup = QLatin1Char('<') + name;
    for (const auto& [attribute, value] : attributes)
        markup += QLatin1Char(' ') + attribute + QStringLiteral("=\"") + value.toHtmlEscaped() + QLatin1Char('"');
    // An empty text or list gives a self-closing element.
    if (innerMarkup.isEmpty())
        return markup + QStringLiteral("/>");
    return markup + QLatin1Char('>') + innerMarkup + QStringLiteral("</") + name + QLatin1Char('>');
}

QString textElement(const QString& name, const QString& text, const Attributes& attributes)
{
    // Callers pass raw text; text escaped beforehand would be escaped twice.
    return element(name, attributes, text.toHtmlEscaped());
}

QString number(double value)
{
    return platform::data::EcmaNumber::toText(value);
}

} // namespace contents::XmlWriting
