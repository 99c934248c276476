#pragma once

#include "platform/data/XmlElement.h"
#include "platform/screens/Palette.h"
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
// attribute. Colours and measures may name an entry of the palette.
class Attributes {
public:
    Attributes(const data::XmlElement& element, const QString& file, const Palette& palette)
        : element_(element), origin_{file, element.line()}, palette_(palette)
    {
    }

    const Origin& origin() const { return origin_; }
    // Refuses an attribute that is in none of the lists (a misspelt one would
    // otherwise pass unseen).
    using Names = std::initializer_list<const char*>;
    void allow(std::initializer_list<Names> lists) const;

    bool has(const QString& name) const { return element_.attribute(name).has_value(); }
    QString text(const QString& name, const QString& fallback = {}) const;
    // Fails when the attribute is missing or empty.
    QString required(const QString& name) const;
    double number(const QString& name, double fallback) const;
    // A number, or the name of a palette entry of that kind.
    double measure(const QString& name, double fallback, Palette::Kind kind) const;
    int integer(const QString& name, int fallback) const;
    bool flag(const QString& name, bool fallback) const;
    // "#" and up to six hex digits read as one number, as in the fields'
    // HTML ("#ff" is 0x0000FF), or the name of a palette colour.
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
    // The palette's value for a name of that kind; fails for another kind.
    std::optional<double> named(const QString& name, const QString& value, Palette::Kind kind) const;

    const data::XmlElement& element_;
    Origin origin_;
    const Palette& palette_;
};

}  // namespace platform::screens
