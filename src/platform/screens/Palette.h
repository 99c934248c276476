#pragma once

#include "platform/data/XmlElement.h"
#include "platform/screens/Symbol.h"

#include <QHash>
#include <QString>

namespace platform::screens {

// The one look of the screens, named once: colours, type sizes, corner radii
// and spacings under fixed names ("primary", "title", "card", "space2"), read
// from the <palette> file. A colour, size, radius or length attribute of a
// screen file may give a name in place of a value.
class Palette {
public:
    enum class Kind { Colour, TypeSize, Radius, Spacing };
    struct Entry {
        Kind kind;
        double value;  // a colour as 0xRRGGBB
        Origin origin;
    };

    // Takes the names of a <palette> document. A fault (an unknown element or
    // attribute, a value that does not read, a name given twice, here or
    // before) throws a ReadError naming the file and line, and no name of the
    // document is taken.
    void read(const data::XmlElement& root, const QString& file);

    // None when the palette has no such name.
    const Entry* find(const QString& name) const;
    bool isEmpty() const { return entries_.isEmpty(); }

    // "colour", "type size", "radius", "spacing": for messages.
    static QString kindName(Kind kind);

private:
    QHash<QString, Entry> entries_;
};

}  // namespace platform::screens
