#include "platform/screens/Library.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Attributes.h"
#include "platform/screens/SymbolReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace platform::screens {

Q_DECLARE_LOGGING_CATEGORY(screensLog)

namespace {

using display::Clip;
using display::DisplayObject;
using display::Ref;

Library* activeLibrary = nullptr;
// How deep symbols are being built inside each other, to stop one that holds itself.
int buildDepth = 0;
constexpr int deepestBuild = 64;

[[noreturn]] void layoutFault(const Origin& origin, const QString& message)
{
    throw origin.file.isEmpty() ? message : origin.text() + QStringLiteral(": ") + message;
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
    if (t.html)
        e.setHtml(t.content);
    else
        e.setText(t.content);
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

// Clips made as a class take their linked symbol's content.
[[maybe_unused]] const bool builderInstalled = [] {
    Clip::setClassBuilder([](Clip& clip, const QMetaObject& madeAs) {
        if (&madeAs == &Clip::staticMetaObject)
            return;
        const Library& library = Library::active();
        if (const Symbol* s = library.symbolOfClass(runtime::ClassRegistry::qualifiedName(&madeAs)))
            library.build(clip, *s);
    });
    return true;
}();

}  // namespace

Library::Library(const QString& dataFolder) : dataFolder_(dataFolder)
{
    const QDir screens(QDir(dataFolder).filePath(QStringLiteral("screens")));
    for (const QString& name : screens.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        addFile(screens.filePath(name));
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
    return std::exchange(activeLibrary, library);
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
    std::vector<Symbol> read;
    try {
        const QString folder = dataFolder_.isEmpty() ? QFileInfo(fileName).absolutePath() : dataFolder_;
        read = readSymbols(document, fileName, folder);
    } catch (const ReadError& e) {
        qCCritical(screensLog).noquote() << e.what();
        return false;
    }
    for (Symbol& s : read) {
        const auto known = byName_.constFind(s.name);
        const std::size_t index = known != byName_.constEnd() ? *known : symbols_.size();
        if (index == symbols_.size()) {
            symbols_.push_back(std::move(s));
        } else {
            byClass_.remove(symbols_[index].linkage);
            symbols_[index] = std::move(s);
        }
        byName_.insert(symbols_[index].name, index);
        if (!symbols_[index].linkage.isEmpty())
            byClass_.insert(symbols_[index].linkage, index);
    }
    return true;
}

const Symbol* Library::symbol(const QString& name) const
{
    const auto found = byName_.constFind(name);
    return found != byName_.constEnd() ? &symbols_[*found] : nullptr;
}

const Symbol* Library::symbolOfClass(const QString& qualifiedName) const
{
    const auto found = byClass_.constFind(qualifiedName);
    return found != byClass_.constEnd() ? &symbols_[*found] : nullptr;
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
    if (s->linkage.isEmpty()) {
        Ref<Clip> clip = display::make<Clip>();
        build(*clip, *s);
        return clip;
    }
    if (runtime::ClassRegistry::find(s->linkage) == nullptr)
        layoutFault(s->origin, QStringLiteral("symbol \"%1\" is linked to the class %2, which is not registered")
                                   .arg(s->name, s->linkage));
    // The class's clip is built from the active library: this one, meanwhile.
    struct Activate {
        Library* before;
        ~Activate() { setActive(before); }
    } activate{setActive(const_cast<Library*>(this))};
    Ref<Clip> made = runtime::ClassRegistry::create<Clip>(s->linkage);
    if (!made)
        layoutFault(s->origin, QStringLiteral("symbol \"%1\" is linked to the class %2, which is not a clip "
                                              "made without arguments")
                                   .arg(s->name, s->linkage));
    return made;
}

void Library::build(Clip& clip, const Symbol& symbol) const
{
    if (buildDepth >= deepestBuild)
        layoutFault(symbol.origin, QStringLiteral("symbol \"%1\" holds itself").arg(symbol.name));
    ++buildDepth;
    struct Leave {
        ~Leave() { --buildDepth; }
    } leave;

    clip.setTotalFrames(symbol.frames);
    for (const display::FrameLabel& l : symbol.labels)
        clip.addFrameLabel(l.name, l.frame);
    std::vector<Ref<DisplayObject>> made;
    for (const Part& part : symbol.parts) {
        Ref<DisplayObject> node = makePart(part);
        made.push_back(node);
        Clip::Track& track = clip.place(node, part.firstFrame, part.lastFrame);
        if (!part.keys.empty() && part.keys.front().frame > part.firstFrame)
            track.key(part.firstFrame, part.pose);
        for (const Keyframe& k : part.keys)
            track.key(k.frame, k.pose, k.tween);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Part& part = symbol.parts[i];
        if (part.mask.isEmpty())
            continue;
        auto mask = std::find_if(made.begin(), made.end(), [&](const auto& n) { return n->name() == part.mask; });
        if (mask == made.end())
            layoutFault(part.origin, QStringLiteral("no part named \"%1\" to mask with").arg(part.mask));
        made[i]->setMask(mask->get(), part.maskMode);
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
        node = field;
        break;
    }
    case Part::Kind::Bitmap:
        node = display::make<display::Bitmap>(part.image, part.smoothing);
        break;
    }
    if (!part.name.isEmpty())
        node->setName(part.name);
    setPose(*node, part.pose);
    node->setVisible(part.visible);
    node->setFilters(part.filters);
    return node;
}

}  // namespace platform::screens
