/*
 * Searches, changes and describes the tree of display objects. The searches differ in reach
 * (direct children, nested clips, or all nested containers) and in order (level by level or branch
 * by branch), so one cannot simply stand in for another. They take a const tree yet return plain
 * non-const pointers, which do not keep the object alive. Where a walk removes children or runs
 * listeners, it goes over a copy of the child list.
 */
#include "Obj.h"

#include "DevicePrefrence.h"
#include "platform/data/PlainCopy.h"
#include "platform/display/Stage.h"
#include "platform/runtime/ClassRegistry.h"

#include <QStringList>

#include <algorithm>
#include <deque>

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::runtime::ClassRegistry;

namespace {

const Container* asContainer(const DisplayObject* object)
{
    // The cast gives null for a null object as well as for one that is no Container, so one test
    // in the callers covers both.
    return qobject_cast<const Container*>(object);
}

bool isOf(const QMetaObject* ofClass, const DisplayObject* object)
{
    // Subclasses count too. The const_cast only serves the question; the object is not changed.
    return ofClass->cast(const_cast<DisplayObject*>(object)) != nullptr;
}

void clipsNamed(const QString& name, const Container* container, std::vector<Clip*>& found)
{
    for (const auto& child : container->children()) {
        // Only clips are entered, so a matching clip inside a plain container is not found. A
        // match is searched further and stands before the matches inside it.
        auto* clip = qobject_cast<Clip*>(child.get());
        if (clip == nullptr)
            continue;
        if (clip->name() == name)
            found.push_back(clip);
        clipsNamed(name, clip, found);
    }
}

// Goes branch by branch: a match deep in the first child wins over a later direct child.
DisplayObject* firstNameContaining(const QString& text, const Container* container)
{
    for (const auto& child : container->children()) {
        if (child->name().contains(text))
            return child.get();
        if (const Container* inner = asContainer(child.get()))
            if (DisplayObject* found = firstNameContaining(text, inner))
                return found;
    }
    return nullptr;
}

void allOfClass(const QMetaObject* ofClass, const Container* container, std::vector<DisplayObject*>& found)
{
    for (const auto& child : container->children()) {
        if (isOf(ofClass, child.get()))
            found.push_back(child.get());
        if (const Container* inner = asContainer(child.get()))
            allOfClass(ofClass, inner, found);
    }
}

// Runs `step` on the clip and on every clip nested in it, depth first.
template <class Step>
void forEachClip(Clip* clip, const Step& step)
{
    step(clip);
    for (const auto& child : clip->children())
        if (auto* inner = qobject_cast<Clip*>(child.get()))
            forEachClip(inner, step);
}

QString rectText(const QRectF& r)
{
    // Numbers get six significant digits: a width of 1234.567 reads 1234.57.
    return QStringLiteral("(x=%1, y=%2, w=%3, h=%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

DisplayObject* Obj::get(const QString& name, const DisplayObject* container, const QMetaObject* ofClass)
{
    const Container* parent = asContainer(container);
    if (parent == nullptr)
        return nullptr;
    // The first child with the name decides: when it is of another class the answer is null, even
    // if a later child has the same name and the right class.
    for (const auto& child : parent->children())
        if (child->name() == name)
            return ofClass == nullptr || isOf(ofClass, child.get()) ? child.get() : nullptr;
    return nullptr;
}

std::vector<DisplayObject*> Obj::getAllChilds(const QString& name, const DisplayObject* container, bool onlyFirst)
{
    if (container == nullptr)
        throw QString("whattt???");
    std::vector<DisplayObject*> found;
    // The queue makes the search go level by level, so with onlyFirst the match nearest to the
    // container is returned. The container itself is not a match.
    std::deque<const DisplayObject*> work{container};
    while (!work.empty()) {
        const DisplayObject* entry = work.front();
        work.pop_front();
        if (entry != container && entry->name() == name) {
            found.push_back(const_cast<DisplayObject*>(entry));
            if (onlyFirst)
                return found;
        }
        if (const Container* inner = asContainer(entry))
            for (const auto& child : inner->children())
                work.push_back(child.get());
    }
    // No match gives one null element, not an empty vector: callers may read the first element but
    // must test it. getChildIn, in contrast, gives an empty vector.
    if (found.empty())
        found.push_back(nullptr);
    return found;
}

std::vector<Clip*> Obj::getChildIn(const QString& name, const DisplayObject* container)
{
    std::vector<Clip*> found;
    if (const Container* parent = asContainer(container))
        clipsNamed(name, parent, found);
    return found;
}

DisplayObject* Obj::getSameTo(const QString& text, const DisplayObject* container)
{
    const Container* parent = asContainer(container);
    return parent == nullptr ? nullptr : firstNameContaining(text, parent);
}

DisplayObject* Obj::findThisClass(const QMetaObject* ofClass, const DisplayObject* container, bool deep)
{
    const Container* parent = asContainer(container);
    if (parent == nullptr)
        return nullptr;
    for (const auto& child : parent->children()) {
        if (isOf(ofClass, child.get()))
            return child.get();
        // Goes down through clips only, where findAllClass enters each nested container, so an
        // object inside a container that is no clip may be found there and not here.
        if (deep && qobject_cast<const Clip*>(child.get()) != nullptr)
            if (DisplayObject* found = findThisClass(ofClass, child.get(), true))
                return found;
    }
    return nullptr;
}

std::vector<DisplayObject*> Obj::findAllClass(const QMetaObject* ofClass, const DisplayObject* container)
{
    std::vector<DisplayObject*> found;
    if (const Container* parent = asContainer(container))
        allOfClass(ofClass, parent, found);
    return found;
}

const QMetaObject* Obj::generateClass(const QString& qualifiedName)
{
    return ClassRegistry::find(qualifiedName);
}

const QMetaObject* Obj::getObjectClass(const QObject* object)
{
    return object == nullptr ? nullptr : generateClass(ClassRegistry::qualifiedName(object));
}

platform::data::Value Obj::createReadAbleObject(const QVariant& object)
{
    return platform::data::PlainCopy::of(object);
}

// A single hidden ancestor is enough for false. Being on a stage is not asked: a detached object
// whose flag is set counts as visible. Null gives false.
bool Obj::getVisible(const DisplayObject* object)
{
    for (const DisplayObject* node = object; node != nullptr; node = node->parent())
        if (!node->visible())
            return false;
    return object != nullptr;
}

bool Obj::imInStage(const DisplayObject* object)
{
    return object != nullptr && object->stage() != nullptr;
}

// Multiplies the object's own scale with that of its ancestors: 0.5 inside a parent of 2 gives 1.
// Null gives 1 too.
double Obj::getScale(const DisplayObject* object, bool horizontal)
{
    double scale = 1;
    for (const DisplayObject* node = object; node != nullptr; node = node->parent())
        scale *= horizontal ? node->scaleX() : node->scaleY();
    return scale;
}

void Obj::remove(DisplayObject* object)
{
    if (object == nullptr)
        return;
    // Stopped first, with the clips nested in it, because the parent may hold the last reference
    // and the pointer need not be good after removeChild.
    if (auto* clip = qobject_cast<Clip*>(object))
        stopAll(clip);
    if (Container* parent = object->parent())
        parent->removeChild(object);
}

void Obj::removeAllChildBut(Container* container, const std::vector<DisplayObject*>& keep)
{
    if (container == nullptr)
        return;
    // A copy, since removeChild changes the container's own list. The parent test below skips a
    // child that an earlier removal has already taken away as a side effect.
    const auto children = container->children();
    for (const auto& child : children)
        if (std::find(keep.begin(), keep.end(), child.get()) == keep.end() && child->parent() == container)
            container->removeChild(child.get());
}

void Obj::moveFront(DisplayObject* object)
{
    if (object != nullptr && object->parent() != nullptr)
        object->parent()->addChild(object);
}

void Obj::moveToFront(DisplayObject* clip)
{
    Container* parent = clip == nullptr ? nullptr : clip->parent();
    if (parent == nullptr)
        return;
    // Only two children trade places: of a, b, c, d, moving b gives a, d, c, b. The parent has at
    // least this child, so the last index is valid.
    parent->swapChildren(clip, parent->getChildAt(parent->numChildren() - 1));
}

// The object must not be null here, unlike in the functions around it.
void Obj::setPosition(DisplayObject* object, QPointF point)
{
    object->setX(point.x());
    object->setY(point.y());
}

void Obj::playAll(Clip* clip)
{
    if (clip != nullptr)
        forEachClip(clip, [](Clip* c) { c->play(); });
}

void Obj::stopAll(Clip* clip)
{
    if (clip != nullptr)
        forEachClip(clip, [](Clip* c) { c->stop(); });
}

// Sends the event downwards, a container before those inside it; the container passed in does not
// get it. The same event object goes to each, so later listeners see what an earlier one changed
// on it. The copied list lets listeners add or remove children: one removed meanwhile still gets
// the event, one added does not.
void Obj::dispatchReverse(Container* container, platform::events::Event& event)
{
    if (container == nullptr)
        return;
    const auto children = container->children();
    for (const auto& child : children) {
        auto* inner = qobject_cast<Container*>(child.get());
        if (inner == nullptr)
            continue;
        inner->dispatchEvent(event);
        dispatchReverse(inner, event);
    }
}

platform::display::Ref<platform::display::TextField> Obj::copyTextField(const platform::display::TextField& field,
                                                                      bool)
{
    // Takes over settings and size only: text, position and name stay as a new field has them.
    auto copy = platform::display::make<platform::display::TextField>();
    const auto& from = field.engine();
    auto& to = copy->engine();
    to.setDefaultFormat(from.defaultFormat());
    to.setMaxChars(from.maxChars());
    to.setMultiline(from.multiline());
    to.setSelectable(from.selectable());
    to.setSharpness(from.sharpness());
    to.setThickness(from.thickness());
    to.setType(from.type());
    to.setWordWrap(from.wordWrap());
    to.setEmbedFonts(from.embedFonts());
    copy->setWidth(field.width());
    copy->setHeight(field.height());
    return copy;
}

QString Obj::displayObjectInfo(const DisplayObject* object)
{
    if (object == nullptr || !DevicePrefrence::isDebuggingMode())
        return QString("");
    QStringList lines{QStringLiteral("\tName: ") + object->name(),
                      QStringLiteral("\tType: ") + ClassRegistry::qualifiedName(object)};
    if (const auto* stage = object->stage())
        lines << QStringLiteral("\tArea on : ") + rectText(object->getBounds(stage));
    QString location;
    // Walks upwards and prepends, so the outermost name comes first: "root.menu.btn.", with a dot
    // after the last name too.
    for (const DisplayObject* node = object; node != nullptr; node = node->parent())
        location.prepend(node->name() + QLatin1Char('.'));
    lines << QStringLiteral("\tLocation: ") + location;
    return lines.join(QLatin1Char('\n'));
}
