#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace contents {

// Writes the records of the page list back as elements that read back the same.
namespace XmlWriting {

using Attributes = QList<QPair<QString, QString>>;

// An element with its attributes and its inner markup, given already escaped.
QString element(const QString& name, const Attributes& attributes, const QString& innerMarkup = {});
// The same with a text, which is escaped.
QString textElement(const QString& name, const QString& text, const Attributes& attributes = {});
// A number as ECMAScript writes it; NaN as "NaN".
QString number(double value);

} // namespace XmlWriting

} // namespace contents
