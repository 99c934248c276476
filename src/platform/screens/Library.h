#pragma once

#include "platform/display/Clip.h"
#include "platform/screens/Symbol.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace platform::screens {

// The symbols of the screen files, by name and by the class they are linked
// to. Every clip made as a class (make<T>() or the class registry) is built
// from the active library: when a symbol is linked to its class, the clip has
// the symbol's timeline and parts before the class's own constructor runs,
// so that constructor finds its parts by instance name at once.
//
// Faults of a screen file are logged with its file and line, and the file's
// symbols are left out. Asking for a symbol that does not exist, a symbol
// linked to a class that is not registered, or a mask that names no part, is
// a fault of the layout and throws a plain text (a QString).
class Library {
public:
    // An empty library; images of the documents added are found beside them.
    Library() = default;
    // Every *.xml of `dataFolder`/screens, in name order; images under `dataFolder`.
    explicit Library(const QString& dataFolder);

    // The library of the Data folder beside the executable, read on first use.
    static Library& shared();
    // The library clips are built from: the shared one unless another is set.
    static Library& active();
    // Puts a library in place (none: the shared one); returns the one before.
    static Library* setActive(Library* library);

    // Adds the symbols of one document (a later symbol of the same name
    // replaces the earlier). False, and logged, when the document is faulty.
    bool add(const QByteArray& document, const QString& fileName);
    bool addFile(const QString& path);

    // None when there is no such symbol.
    const Symbol* symbol(const QString& name) const;
    const Symbol* symbolOfClass(const QString& qualifiedName) const;

    // A new object of a symbol: its linked class, built from it, or a plain
    // clip holding its timeline and parts.
    display::Ref<display::Clip> create(const QString& symbolName) const;
    // Gives a clip a symbol's timeline and parts.
    void build(display::Clip& clip, const Symbol& symbol) const;

private:
    display::Ref<display::DisplayObject> makePart(const Part& part) const;
    display::Ref<display::Clip> createAt(const QString& symbolName, const Origin& from) const;

    QString dataFolder_;
    std::vector<Symbol> symbols_;
    QHash<QString, std::size_t> byName_;
    QHash<QString, std::size_t> byClass_;
};

}  // namespace platform::screens
