/*
 * Reads the named colours and lengths of a palette element into a table and looks names up in it.
 * read() gathers a document's entries in a local table and merges them at the very end, so a throw
 * leaves the names from earlier documents as they were.
 */
#include "platform/screens/Palette.h"

#include "platform/screens/Attributes.h"

#include <algorithm>
#include <iterator>

namespace platform::screens {

namespace {

struct KindElement {
    const char* element;
    Palette::Kind kind;
};
constexpr KindElement kindElements[] = {
    {"color", Palette::Kind::Colour},
    {"size", Palette::Kind::TypeSize},
    {"radius", Palette::Kind::Radius},
    {"space", Palette::Kind::Spacing},
};

}  // namespace

QString Palette::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Colour:
        return QStringLiteral("colour");
    case Kind::TypeSize:
        return QStringLiteral("type size");
    case Kind::Radius:
        return QStringLiteral("radius");
    case Kind::Spacing:
        break;
    }
    return QStringLiteral("spacing");
}

void Palette::read(const data::XmlElement& root, const QString& file)
{
    // Values are read against an empty palette, so one palette entry cannot be given in terms of
    // another.
    const Palette none;
    Attributes(root, file, none).allow({});
    QHash<QString, Entry> read;
    for (const data::XmlElement& e : root.children()) {
        const Attributes a(e, file, none);
        const auto* kind = std::find_if(std::begin(kindElements), std::end(kindElements),
                                        [&](const KindElement& k) { return e.name() == QLatin1String(k.element); });
        if (kind == std::end(kindElements) || e.hasChildren())
            throw ReadError(a.origin(), QStringLiteral("<palette> holds only <color>, <size>, <radius> and <space> "
                                                       "elements without children, not <%1>")
                                            .arg(e.name()));
        a.allow({{"name", "value"}});
        const QString name = a.required(QStringLiteral("name"));
        const auto earlier = read.constFind(name);
        // Looks in this document first, then among the names taken before, so a repeat in either
        // is a fault.
        const Entry* before = earlier != read.constEnd() ? &*earlier : find(name);
        if (before != nullptr)
            throw ReadError(a.origin(), QStringLiteral("the palette name \"%1\" is given already at %2")
                                            .arg(name, before->origin.text()));
        // Called for its check alone: color() and number() below take 0 for a missing value, which
        // would pass.
        a.required(QStringLiteral("value"));
        const double value = kind->kind == Kind::Colour ? double(a.color(QStringLiteral("value"), 0))
                                                        : a.number(QStringLiteral("value"), 0);
        if (value < 0)
            a.fail(QStringLiteral("value"), a.text(QStringLiteral("value")), QStringLiteral("must not be negative"));
        read.insert(name, Entry{kind->kind, value, a.origin()});
    }
    entries_.insert(read);
}

const Palette::Entry* Palette::find(const QString& name) const
{
    // The pointer is good until the next read(), as a QHash may move its entries when it grows.
    const auto found = entries_.constFind(name);
    return found != entries_.constEnd() ? &*found : nullptr;
}

}  // namespace platform::screens
