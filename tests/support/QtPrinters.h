#pragma once

#include <QDateTime>
#include <QString>

#include <ostream>

// GoogleTest finds these through the Qt types' namespace, so a failed
// comparison of texts or dates prints them readably rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDateTime& date, std::ostream* out)
{
    *out << (date.isValid() ? date.toString(Qt::ISODateWithMs).toStdString() : std::string("(no date)"));
}
