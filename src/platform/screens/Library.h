#pragma once

#include "platform/display/Clip.h"
#include "platform/screens/Palette.h"
#include "platform/screens/Symbol.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace platform::display {
class TextField;
}

namespace platform::screens {

// The symbols of the screen files, by name and by the class they are linked
// to. Every clip made as a class (make<T>() or the class registry) is built
// from the active library: when a symbol is the class's own (class=), the
// clip has the symbol's timeline and parts before the class's own
// constructor runs, so that constructor finds its parts by instance name at
// once. A symbol with base= is one more look of a class: an instance of it,
// and a copy made of such an instance (ClassRegistry::newInstanceOf), is
// built from that symbol.
//
// Faults of a screen file are logged with its file and line, and none of the
// file's symbols is taken. Asking for a symbol that does not exist, a symbol
// linked to a class that is not registered, a mask that names no part or
// that would mask itself, or a build that makes too many parts, is a fault
// of the layout and throws a plain text (a QString).
class Library {
public:
    // The most parts that one build, with everything nested in it, may make:
    // symbols holding several instances of each other multiply.
    static constexpr int mostPartsInOneBuild = 100000;

    // An empty library; images of the documents added are found beside them.
    Library() = default;
    // The palette `dataFolder`/screens/palette.xml, then every other *.xml
    // under `dataFolder`/screens and its folders, in path order; images under
    // `dataFolder`.
    explicit Library(const QString& dataFolder);

    // The library of the Data folder beside the executable, read on first use.
    static Library& shared();
    // The library clips are built from: the shared one unless another is set.
    static Library& active();
    // Puts a library in place (none: the shared one); returns the one before.
    static Library* setActive(Library* library);

    // Adds one document: a <palette>, whose names the documents added after
    // it may use, or a <screens> file. False, and logged, when the document
    // is faulty; then nothing of it is taken.
    bool add(const QByteArray& document, const QString& fileName);
    bool addFile(const QString& path);

    // None when there is no such symbol.
    const Symbol* symbol(const QString& name) const;
    // The class's own symbol (class=), or none.
    const Symbol* symbolOfClass(const QString& qualifiedName) const;
    // Every symbol's name, in the order read.
    QStringList symbolNames() const;
    const Palette& palette() const { return palette_; }

    // A new object of a symbol: its linked class, built from it, or a plain
    // clip holding its timeline and parts.
    display::Ref<display::Clip> create(const QString& symbolName) const;
    // Gives a clip a symbol's timeline and parts.
    void build(display::Clip& clip, const Symbol& symbol) const;

    // Puts a text of a screen file into its field, set up with everything
    // else of its part: text in logical order of a script that must be
    // shaped goes through the hook that the framework installs; without one,
    // and for all other text, the field takes the text as written (html as
    // the fields' HTML). Returns the hook before.
    using TextHook = std::function<void(display::TextField& field, const QString& text, bool html)>;
    static TextHook setTextHook(TextHook hook);
    // Whether a text holds Arabic-script letters in their logical form, not
    // as presentation forms.
    static bool holdsLogicalArabic(const QString& text);

private:
    display::Ref<display::DisplayObject> makePart(const Part& part) const;
    // Masks each part that names a mask with the sibling of that name.
    static void setMasks(const Symbol& symbol, const std::vector<display::Ref<display::DisplayObject>>& made);
    display::Ref<display::Clip> createAt(const QString& symbolName, const Origin& from) const;
    void addSymbols(std::vector<Symbol> read);
    // Throws a ReadError when a symbol read clashes with one taken or read before it.
    void checkClashes(const std::vector<Symbol>& read) const;
    // One decoded copy per file, made when a part first shows it.
    QImage image(const Part& part) const;

    QString dataFolder_;
    Palette palette_;
    std::deque<Symbol> symbols_;
    QHash<QString, std::size_t> byName_;
    QHash<QString, std::size_t> byClass_;
    mutable QHash<QString, QImage> images_;
};

}  // namespace platform::screens
