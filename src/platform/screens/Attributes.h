#pragma once

#include "platform/data/XmlElement.h"
#include "platform/screens/Symbol.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

namespace platform::screens {

// A fault in a screen file, its message starting with the file and line.
class ReadError : public std::runtime_error {
public:
    ReadError(const Origin& origin, const QString& message)
        : std::runtime_error((origin.text() + QStringLiteral(": ") + message).toStdString())
    {
    }
};

// The attributes of one element of a screen file, read as typed values; a
// value that does not read is a ReadError naming the file, line, element and
// attribute.
class Attributes {
public:
    Attributes(const data::XmlElement& element, const QString& file)
        : element_(element), origin_{file, element.line()}
    {
    }

    const Origin& origin() const { return origin_; }
    bool has(const QString& name) const { return element_.attribute(name).has_value(); }
    QString text(const QString& name, const QString& fallback = {}) const;
    // Fails when the attribute is missing or empty.
    QString required(const QString& name) const;
    double number(const QString& name, double fallback) const;
    int integer(const QString& name, int fallback) const;
    bool flag(const QString& name, bool fallback) const;
    // "#" and up to six hex digits read as one number, as in the fields'
    // HTML ("#ff" is 0x0000FF).
    quint32 color(const QString& name, quint32 fallback) const;
    // One of the named choices.
    template <class T>
    T choice(const QString& name, T fallback, std::initializer_list<std::pair<const char*, T>> choices) const
    {
        const std::optional<QString> v = element_.attribute(name);
        if (!v)
            return fallback;
        for (const auto& [word, value] : choices)
            if (*v == QLatin1String(word))
                return value;
        fail(name, *v, QStringLiteral("is not one of the allowed words"));
    }
    [[noreturn]] void fail(const QString& name, const QString& value, const QString& why) const;

private:
    const data::XmlElement& element_;
    Origin origin_;
};

}  // namespace platform::screens
