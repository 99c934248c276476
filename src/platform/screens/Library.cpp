/*
 * Loads screen documents into a list of symbols and turns those symbols into live clips. Loading
 * runs from addFile() through add(), which parses, checks for clashes and stores last. Building
 * runs from a name through createAt() to build(), and from there through makePart() back to
 * createAt() for nested instances. A clip made as a class reaches build() through the class
 * builder, which asks the active library, so createAt() makes its own library the active one while
 * the registry constructs the object. The active library, the text hook and the build counters are
 * shared by all Library objects.
 */
#include "platform/screens/Library.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Attributes.h"
#include "platform/screens/SymbolReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

namespace platform::screens {

Q_DECLARE_LOGGING_CATEGORY(screensLog)

namespace {

using display::Clip;
using display::DisplayObject;
using display::Ref;

// Null stands for the shared library. The pointer does not own: whoever sets a library keeps it
// alive while it is in place.
Library* activeLibrary = nullptr;

Library::TextHook& textHook()
{
    static Library::TextHook hook;
    return hook;
}

[[noreturn]] void layoutFault(const Origin& origin, const QString& message)
{
    throw origin.file.isEmpty() ? message : origin.text() + QStringLiteral(": ") + message;
}

// One build with everything built inside it: how deep symbols are built in
// each other, to stop one that holds itself, and how many parts are made.
class BuildScope {
public:
    explicit BuildScope(const Symbol& symbol)
    {
        // Tested before depth goes up: a constructor that throws runs no destructor, so counting
        // first would leave depth too high for good. Depths 0 to 63 pass; the 65th build inside
        // the others throws.
        if (depth >= deepest)
            layoutFault(symbol.origin, QStringLiteral("symbol \"%1\" holds itself").arg(symbol.name));
        if (depth++ == 0) {
            parts = 0;
            outermost = symbol.name;
            outermostOrigin = symbol.origin;
        }
    }
    // Runs on unwinding too, so depth is back at 0 after a failed build and the next one starts a
    // new count.
    ~BuildScope() { --depth; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

    static void countPart()
    {
        // Counted before the part is made: part 100000 passes, the next one throws. Depth alone
        // would not catch this: ten levels of four instances each come to 4^10, over a million, at
        // the last level.
        if (++parts > Library::mostPartsInOneBuild)
            layoutFault(outermostOrigin, QStringLiteral("symbol \"%1\" makes more than %2 parts, with the symbols "
                                                        "inside it: nested instances multiply")
                                             .arg(outermost)
                                             .arg(Library::mostPartsInOneBuild));
    }

private:
    static constexpr int deepest = 64;
    static inline int depth = 0;
    static inline int parts = 0;
    static inline QString outermost;
    static inline Origin outermostOrigin;
};

void putText(display::TextField& field, const TextPart& t)
{
    const Library::TextHook& hook = textHook();
    if (hook && Library::holdsLogicalArabic(t.content))
        hook(field, t.content, t.html);
    else if (t.html)
        field.engine().setHtml(t.content);
    else
        field.engine().setText(t.content);
}

void setUp(display::TextField& field, const TextPart& t)
{
    text::TextEngine& e = field.engine();
    e.setDefaultFormat(t.format);
    e.setSize(t.width, t.height);
    e.setMultiline(t.multiline);
    e.setWordWrap(t.wordWrap);
    e.setEmbedFonts(t.embedded);
    e.setSelectable(t.selectable);
    e.setPassword(t.password);
    e.setBorder(t.border);
    e.setBorderColor(t.borderColor);
    e.setBackground(t.background);
    e.setBackgroundColor(t.backgroundColor);
    e.setMaxChars(t.maxChars);
    e.setRestrict(t.restrict);
    e.setType(t.type);
    e.setAutoSize(t.autoSize);
    // Comes last, so the hook finds a field that has its size, format and flags already.
    putText(field, t);
}

void setPose(DisplayObject& node, const display::Pose& pose)
{
    node.setX(pose.x);
    node.setY(pose.y);
    node.setScaleX(pose.scaleX);
    node.setScaleY(pose.scaleY);
    node.setRotation(pose.rotation);
    node.setAlpha(pose.alpha);
}

// Clips made as a class take their announced symbol, else the class's own.
[[maybe_unused]] const bool builderInstalled = [] {
    Clip::setClassBuilder([](Clip& clip, const QMetaObject& madeAs) {
        // A plain clip without an announced symbol stays empty. Leaving before active() also means
        // that making such a clip does not load the shared library.
        if (&madeAs == &Clip::staticMetaObject && clip.symbolName().isEmpty())
            return;
        const Library& library = Library::active();
        const QString announced = clip.symbolName();
        clip.setSymbolName({});
        const Symbol* s = library.symbol(announced);
        // An announced name wins, which is how a base= look is built; without a match the class's
        // own symbol is taken. A class with neither is left unbuilt.
        if (s == nullptr && &madeAs != &Clip::staticMetaObject)
            s = library.symbolOfClass(runtime::ClassRegistry::qualifiedName(&madeAs));
        if (s != nullptr)
            library.build(clip, *s);
    });
    return true;
}();

}  // namespace

Library::Library(const QString& dataFolder) : dataFolder_(dataFolder)
{
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("screens"));
    const QString palette = QDir(folder).filePath(QStringLiteral("palette.xml"));
    // Read first because attributes look palette names up while a screen file is being read; names
    // added later would come too late for it.
    if (QFile::exists(palette))
        addFile(palette);
    QStringList files;
    QDirIterator found(folder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        if (const QString file = found.next(); file != palette)
            files << file;
    // The iterator promises no order. Sorting fixes which of two clashing files is taken: the
    // first in path order wins and the later one is refused whole.
    files.sort();
    for (const QString& file : files)
        addFile(file);
}

Library& Library::shared()
{
    static Library library(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"));
    return library;
}

Library& Library::active()
{
    return activeLibrary != nullptr ? *activeLibrary : shared();
}

Library* Library::setActive(Library* library)
{
    // The result may be null, meaning the shared library was in use; passing it back here restores
    // that state.
    return std::exchange(activeLibrary, library);
}

Library::TextHook Library::setTextHook(TextHook hook)
{
    return std::exchange(textHook(), std::move(hook));
}

bool Library::holdsLogicalArabic(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        // U+0628 counts, being a letter in its logical form; U+FE8F, a shaped form of it, does
        // not. Digits and vowel marks are no letters, so a text of those alone gives false.
        const char16_t u = c.unicode();
        const bool presentationForm = (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
        return c.script() == QChar::Script_Arabic && c.isLetter() && !presentationForm;
    });
}

bool Library::addFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(screensLog).noquote() << "cannot read the screen file" << path;
        return false;
    }
    return add(file.readAll(), path);
}

bool Library::add(const QByteArray& document, const QString& fileName)
{
    // Everything that can throw a ReadError comes before addSymbols(), so a faulty document leaves
    // symbols_ and both indexes as they were.
    try {
        QString error;
        int line = 0;
        const std::optional<data::XmlElement> root = data::XmlElement::parse(document, &error, &line);
        if (!root)
            throw ReadError({fileName, line}, error);
        if (root->name() == QLatin1String("palette")) {
            palette_.read(*root, fileName);
            return true;
        }
        const QString folder = dataFolder_.isEmpty() ? QFileInfo(fileName).absolutePath() : dataFolder_;
        std::vector<Symbol> read = readSymbols(*root, fileName, folder, palette_);
        checkClashes(read);
        addSymbols(std::move(read));
        return true;
    } catch (const ReadError& e) {
        qCCritical(screensLog).noquote() << e.what();
        return false;
    }
}

void Library::checkClashes(const std::vector<Symbol>& read) const
{
    // Filled from symbols_ and then from the symbols just read, so a name repeated inside one
    // document is caught the same way as one taken before. The pointers hold because neither
    // container changes here.
    QHash<QString, const Symbol*> names;
    QHash<QString, const Symbol*> classes;
    for (const Symbol& s : symbols_) {
        names.insert(s.name, &s);
        if (s.ownsClass)
            classes.insert(s.linkage, &s);
    }
    for (const Symbol& s : read) {
        if (const Symbol* before = names.value(s.name))
            throw ReadError(s.origin, QStringLiteral("the symbol \"%1\" is defined already at %2")
                                          .arg(s.name, before->origin.text()));
        names.insert(s.name, &s);
        // A class may have many base= looks but one class= symbol: one class= and two base= for
        // the same class pass, a second class= throws.
        if (!s.ownsClass)
            continue;
        if (const Symbol* before = classes.value(s.linkage))
            throw ReadError(s.origin, QStringLiteral("the class %1 has its own symbol already, \"%2\" at %3; "
                                                     "one more look of a class takes base= in place of class=")
                                          .arg(s.linkage, before->name, before->origin.text()));
        classes.insert(s.linkage, &s);
    }
}

void Library::addSymbols(std::vector<Symbol> read)
{
    for (Symbol& s : read) {
        // The index is the place the symbol is about to take. Both hashes are filled before the
        // move, after which name and linkage can no longer be relied on.
        const std::size_t index = symbols_.size();
        byName_.insert(s.name, index);
        if (s.ownsClass)
            byClass_.insert(s.linkage, index);
        symbols_.push_back(std::move(s));
    }
}

const Symbol* Library::symbol(const QString& name) const
{
    // The pointer outlives later additions: symbols are only appended, and a deque keeps its
    // elements in place when it grows at the end.
    const auto found = byName_.constFind(name);
    return found != byName_.constEnd() ? &symbols_[*found] : nullptr;
}

const Symbol* Library::symbolOfClass(const QString& qualifiedName) const
{
    const auto found = byClass_.constFind(qualifiedName);
    return found != byClass_.constEnd() ? &symbols_[*found] : nullptr;
}

QStringList Library::symbolNames() const
{
    QStringList names;
    for (const Symbol& s : symbols_)
        names << s.name;
    return names;
}

Ref<Clip> Library::create(const QString& symbolName) const
{
    return createAt(symbolName, Origin{});
}

Ref<Clip> Library::createAt(const QString& symbolName, const Origin& from) const
{
    const Symbol* s = symbol(symbolName);
    if (s == nullptr)
        layoutFault(from, QStringLiteral("there is no symbol named \"%1\"").arg(symbolName));
    // The class builder leaves a plain clip without a name alone, so an unlinked symbol is built
    // here by hand.
    if (s->linkage.isEmpty()) {
        Ref<Clip> clip = display::make<Clip>();
        build(*clip, *s);
        return clip;
    }
    const QMetaObject* meta = runtime::ClassRegistry::find(s->linkage);
    if (meta == nullptr)
        layoutFault(s->origin, QStringLiteral("symbol \"%1\" is linked to the class %2, which is not registered")
                                   .arg(s->name, s->linkage));
    // The class's clip is built from the active library: this one, meanwhile.
    struct Activate {
        Library* before;
        // Restores the earlier library on a throw as well, for the constructor or a nested build
        // may fail.
        ~Activate() { setActive(before); }
    } activate{setActive(const_cast<Library*>(this))};
    // The symbol's name goes along so that the class builder finds this symbol and not the class's
    // own one, which matters for base=.
    const std::shared_ptr<QObject> object = runtime::ClassRegistry::newInstance(meta, s->name);
    auto* clip = qobject_cast<Clip*>(object.get());
    if (clip == nullptr)
        layoutFault(s->origin, QStringLiteral("symbol \"%1\" is linked to the class %2, which is not a clip "
                                              "made without arguments")
                                   .arg(s->name, s->linkage));
    return Ref<Clip>(object, clip);
}

void Library::build(Clip& clip, const Symbol& symbol) const
{
    const BuildScope scope(symbol);
    clip.setSymbolName(symbol.name);
    clip.setTotalFrames(symbol.frames);
    for (const display::FrameLabel& l : symbol.labels)
        clip.addFrameLabel(l.name, l.frame);
    // Entry i belongs to symbol.parts[i]; setMasks() relies on the two running in step.
    std::vector<Ref<DisplayObject>> made;
    made.reserve(symbol.parts.size());
    for (const Part& part : symbol.parts) {
        BuildScope::countPart();
        made.push_back(makePart(part));
        // A part on frames 3-20 whose first key is at 8 gets one more key at 3; with a first key
        // at 3 nothing is added.
        Clip::Track& track = clip.place(made.back(), part.firstFrame, part.lastFrame);
        // Before its first key the part stands as its own attributes say.
        if (!part.keys.empty() && part.keys.front().frame > part.firstFrame)
            track.key(part.firstFrame, part.pose);
        for (const Keyframe& k : part.keys)
            track.key(k.frame, k.pose, k.tween);
    }
    // Waits until the loop is done, as a mask may name a part further down the list.
    if (std::any_of(symbol.parts.begin(), symbol.parts.end(), [](const Part& p) { return !p.mask.isEmpty(); }))
        setMasks(symbol, made);
}

void Library::setMasks(const Symbol& symbol, const std::vector<Ref<DisplayObject>>& made)
{
    QHash<QString, DisplayObject*> byName;
    for (std::size_t i = 0; i < made.size(); ++i)
        if (!symbol.parts[i].name.isEmpty())
            byName.insert(symbol.parts[i].name, made[i].get());
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Part& part = symbol.parts[i];
        if (part.mask.isEmpty())
            continue;
        DisplayObject* mask = byName.value(part.mask);
        if (mask == nullptr)
            layoutFault(part.origin, QStringLiteral("no part named \"%1\" to mask with").arg(part.mask));
        // A cycle comes out of setMask() as std::invalid_argument, which carries no place in a
        // screen file; it is thrown on as a layout fault at the part.
        try {
            made[i]->setMask(mask, part.maskMode);
        } catch (const std::invalid_argument&) {
            layoutFault(part.origin, QStringLiteral("the mask \"%1\" of part \"%2\" is the part itself or is masked "
                                                    "by it: masks must not form a cycle")
                                         .arg(part.mask, made[i]->name()));
        }
    }
}

Ref<DisplayObject> Library::makePart(const Part& part) const
{
    Ref<DisplayObject> node;
    switch (part.kind) {
    case Part::Kind::Instance:
        node = createAt(part.symbol, part.origin);
        break;
    case Part::Kind::Shape: {
        auto shape = display::make<display::Shape>();
        shape->graphics() = part.drawing;
        node = shape;
        break;
    }
    case Part::Kind::Text: {
        auto field = display::make<display::TextField>();
        setUp(*field, part.text);
        field->engine().shareLook();
        node = field;
        break;
    }
    case Part::Kind::Bitmap:
        // An image that failed still gives a bitmap, with a null image, so its name can still be
        // found.
        node = display::make<display::Bitmap>(image(part), part.smoothing);
        break;
    }
    if (!part.name.isEmpty())
        node->setName(part.name);
    // Set whole after the class's constructor has run, so a position, scale, rotation or alpha
    // chosen there does not last; visibility does unless the attribute is given.
    setPose(*node, part.pose);
    if (part.visible)
        node->setVisible(*part.visible);
    node->setFilters(part.filters);
    return node;
}

QImage Library::image(const Part& part) const
{
    // Keyed by path and kept for the library's life, so a file changed on disk later is not read
    // again.
    const auto known = images_.constFind(part.imagePath);
    if (known != images_.constEnd())
        return *known;
    QImage decoded;
    QFile file(part.imagePath);
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(screensLog).noquote()
            << QStringLiteral("%1: cannot read the image %2").arg(part.origin.text(), part.imagePath);
    } else if (const std::optional<graphics::DecodedImage> d = graphics::decodeImage(file.readAll(), &error)) {
        decoded = graphics::oriented(d->image, d->orientation);
    } else {
        qCWarning(screensLog).noquote() << QStringLiteral("%1: the image %2 does not decode: %3")
                                               .arg(part.origin.text(), part.imagePath, error);
    }
    // A file that failed is not tried again for every part that shows it.
    images_.insert(part.imagePath, decoded);
    return decoded;
}

}  // namespace platform::screens
