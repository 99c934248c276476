/*
 * Converts the text fields and clips of the display to the current language. Parts arrive in two
 * ways: through the stage's ADDED listener, and through manageAll, which walks a container and
 * gives each field or container in it an ADDED notice, or calls convert directly where no other
 * listener could hear one. Both ways end in convert, which moves a clip to the frame listed for
 * its name and gives a field a format derived from the one TextManager recorded. walk_ holds the
 * part the walk is at, and handledIn_ the value of change_ for which a part was last done.
 */
#include "contents/multiLanguage/Language.h"

#include "TamriskLogger.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Error.h"

#include <QVarLengthArray>

#include <array>
#include <exception>
#include <utility>

// The conversion of the display to the current language.

namespace contents::multiLanguage {

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::TextField;
using platform::events::Event;
using platform::text::Align;
using platform::text::TextFormat;

namespace {

// What the walk needs to know of a part's class. A display has few classes,
// so the answer for each is kept rather than cast for every part.
struct Kind
{
    bool container = false;
    // A Clip is a Container too, so both flags are set for it.
    bool clip = false;
    bool field = false;
};

Kind kindOfClass(const QMetaObject* meta)
{
    return {meta->inherits(&Container::staticMetaObject), meta->inherits(&Clip::staticMetaObject),
            meta->inherits(&TextField::staticMetaObject)};
}

Kind kindOf(const DisplayObject& part)
{
    // Filled from the front and never emptied, so the first null slot ends the search. Once 32
    // classes are held, a further one is worked out anew at each call.
    static std::array<std::pair<const QMetaObject*, Kind>, 32> known{};
    const QMetaObject* meta = part.metaObject();
    for (auto& [seen, kind] : known) {
        if (seen == meta)
            return kind;
        if (seen == nullptr) {
            seen = meta;
            kind = kindOfClass(meta);
            return kind;
        }
    }
    return kindOfClass(meta);
}

} // namespace

void Language::listenToStage(platform::display::Stage* stage)
{
    // Taken off the old stage and the new one alike, so setting the same stage twice still leaves
    // a single listener.
    if (added_)
        for (platform::display::Stage* listened : {listenedStage_.data(), stage})
            if (listened)
                listened->removeEventListener(Event::ADDED, added_);
    listenedStage_ = stage;
    if (!stage)
        return;
    if (!added_)
        added_ = platform::events::Callback::bind(this, &Language::added);
    // Ahead of the listeners of the default priority, so they see converted parts.
    stage->addEventListener(Event::ADDED, added_, false, 1);
}

void Language::added(Event* event)
{
    if (walk_.at && event->target() == walk_.at)
        convert(*walk_.at);
    else if (auto* part = qobject_cast<DisplayObject*>(event->target()))
        convert(*part);
}

void Language::manageAll(Container& container)
{
    notifyChildren(container, onlyThisHears(container));
}

bool Language::onlyThisHears(const Container& container) const
{
    // Off the listened stage a notice would not reach this object, so a direct convert would do
    // more than the notice does.
    if (!listenedStage_ || !listenedStage_->contains(&container))
        return false;
    // On the stage one ADDED listener is allowed, this object's own; a second one there, or a
    // single one on any container on the way up, gives false.
    for (const platform::events::EventDispatcher* d = &container; d != nullptr; d = d->eventParent())
        if (d->countEventListeners(Event::ADDED) > (d == listenedStage_ ? 1 : 0))
            return false;
    return true;
}

void Language::notifyChildren(Container& container, bool onlyThisHearsAbove)
{
    // Put back at the end, because a listener may start another walk while this one is under way.
    const Walk before = walk_;
    // The children to notify, held: a notice may add or remove children.
    struct Notified
    {
        // Keeps the part alive for the raw pointers in inner and walk, which are used after its
        // own notice has run.
        platform::display::Ref<DisplayObject> held;
        Container* inner;
        Walk walk;
    };
    QVarLengthArray<Notified, 16> notified;
    for (const auto& child : container.children()) {
        const Kind kind = kindOf(*child);
        // Convert would do nothing with such a part, so the walk sends no notice for it.
        if (!kind.container && !kind.field)
            continue;
        auto* inner = kind.container ? static_cast<Container*>(child.get()) : nullptr;
        notified.append({child, inner,
                         {child.get(), kind.clip ? static_cast<Clip*>(child.get()) : nullptr,
                          kind.field ? static_cast<TextField*>(child.get()) : nullptr}});
    }
    Event notice(Event::ADDED, true);
    for (const Notified& child : notified) {
        walk_ = child.walk;
        // Where no other listener could hear the notice, this one takes it
        // without the trip through the display tree.
        const bool onlyThis = onlyThisHearsAbove && !child.held->hasEventListener(Event::ADDED);
        // An exception costs one part its notice: it is logged, and the walk goes on with that
        // part's children and its siblings.
        try {
            if (onlyThis)
                convert(*child.held);
            else
                child.held->dispatchEvent(notice);
        } catch (...) {
            TamriskLogger::log("manageAll Error", platform::runtime::describe(std::current_exception()).message);
        }
        // The children are listed after the parent's conversion, which may have moved it to
        // another frame. onlyThis already covers this child's own listeners, so the way up need
        // not be checked again.
        if (child.inner)
            notifyChildren(*child.inner, onlyThis);
    }
    walk_ = before;
}

// Converts one part outside any walk. With walk_ emptied, convertClip walks the children of a clip
// given here, even if an outer walk is at that clip.
void Language::MangeItem(DisplayObject& item)
{
    const Walk before = std::exchange(walk_, Walk{});
    convert(item);
    walk_ = before;
}

void Language::convert(DisplayObject& part)
{
    // Nothing is marked as handled here, so the part can still be converted once there is a stage.
    if (!stage_)
        return;
    // The walk has told the part's kind already.
    const bool walked = &part == walk_.at;
    if (Clip* clip = walked ? walk_.clip : qobject_cast<Clip*>(&part))
        convertClip(*clip);
    else if (TextField* field = walked ? walk_.field : qobject_cast<TextField*>(&part))
        convertField(*field);
}

void Language::convertClip(Clip& clip)
{
    const auto frames = clipFrames_.constFind(clip.name());
    if (frames != clipFrames_.cend()) {
        if (isHandled(clip))
            return;
        bool isNumber = false;
        const uint frame = frames->value(id_).toUInt(&isNumber);
        // An entry that does not read as a number leaves the clip at its frame, yet the clip
        // counts as handled.
        if (isNumber)
            clip.gotoAndStop(int(frame));
        markHandled(clip);
    }
    // A clip the walk is at has its children notified by the walk itself.
    if (walk_.at != &clip)
        manageAll(clip);
}

// Starts from the recorded first format, not the present one, so going through several languages
// does not pile up changes.
void Language::convertField(TextField& field)
{
    if (isHandled(field))
        return;
    bool switched = false;
    const TextFormat format = inCurrentLanguage(textManager_.addThis(field).format(), switched);
    // Marked before the engine is changed and the event sent, so a notice for this field raised by
    // either finds it handled.
    markHandled(field);
    platform::text::TextEngine& engine = field.engine();
    if (switched)
        engine.setEmbedFonts(true);
    // A field already in this format is left as it is, rich runs and all.
    if (format != engine.defaultFormat()) {
        engine.setDefaultFormat(format);
        if (engine.length() > 0)
            engine.setFormat(platform::text::FormatChange::of(format), 0, engine.length());
    }
    field.dispatchEvent(Event(EVENT_TEXT_RESIZED));
}

// Each entry is matched against the first-seen font and weight, so replacements do not chain: with
// entries from one font to a second and from the second to a third, a field in the first ends in
// the second. Where several entries match, the last decides the font.
TextFormat Language::inCurrentLanguage(TextFormat format, bool& switched) const
{
    const TextFormat firstSeen = format;
    // The entry's name is compared as it stands, so it must be in lower case to match.
    const QString firstFont = firstSeen.character.font.toLower();
    const QString firstBold = firstSeen.character.bold ? QStringLiteral("true") : QStringLiteral("false");
    for (const FontSwitch& entry : fontSwitches_.value(id_)) {
        if (entry.fromName != firstFont || entry.fromBold != firstBold)
            continue;
        // Alignment is mirrored only along with a font switch; a centred field, for example, keeps
        // its place.
        if (isArabic_ && firstSeen.paragraph.align == Align::Left)
            format.paragraph.align = Align::Right;
        else if (!isArabic_ && firstSeen.paragraph.align == Align::Right)
            format.paragraph.align = Align::Left;
        format.character.font = entry.toName;
        format.character.bold = entry.toBold;
        switched = true;
    }
    return format;
}

// A new value of change_ makes every part due again without the table being cleared.
bool Language::isHandled(const DisplayObject& part) const
{
    const auto found = handledIn_.constFind(&part);
    return found != handledIn_.cend() && *found == change_;
}

void Language::markHandled(DisplayObject& part)
{
    const auto found = handledIn_.find(&part);
    if (found != handledIn_.end()) {
        *found = change_;
        return;
    }
    handledIn_.insert(&part, change_);
    // Connected at the first insert only, so a part has one connection. It drops the address with
    // the part, or a later part at the same address would pass for handled.
    connect(&part, &QObject::destroyed, this, [this, key = &part] { handledIn_.remove(key); });
}

} // namespace contents::multiLanguage
