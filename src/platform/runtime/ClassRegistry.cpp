/*
 * Maps dotted class names to Qt meta-objects and makes objects from them. Registration fills one
 * shared table, find reads it, and creation by name or from an existing object ends in
 * newInstance, which checks for a usable constructor, announces display objects and wraps the
 * result in a shared pointer. Failures to find or make a class come back as null.
 */
#include "platform/runtime/ClassRegistry.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/NativeView.h"
#include "platform/display/Shape.h"

#include <QHash>
#include <QMetaMethod>

namespace platform::runtime {

namespace {

// The table is a local static, built on first use: registrations run as static initialisers of
// other source files, in no fixed order between them, and the first one must already find it
// ready.
QHash<QString, const QMetaObject*>& classes()
{
    // The runtime's own classes are here from the start.
    static QHash<QString, const QMetaObject*> table = [] {
        QHash<QString, const QMetaObject*> t;
        for (const QMetaObject* m : {&events::EventDispatcher::staticMetaObject,
                                     &display::DisplayObject::staticMetaObject,
                                     &display::InteractiveObject::staticMetaObject,
                                     &display::Container::staticMetaObject, &display::Clip::staticMetaObject,
                                     &display::Shape::staticMetaObject, &display::Bitmap::staticMetaObject,
                                     &display::NativeView::staticMetaObject})
            t.insert(ClassRegistry::qualifiedName(m), m);
        return t;
    }();
    return table;
}

}  // namespace

QString ClassRegistry::qualifiedName(const QMetaObject* meta)
{
    // Table keys and lookups share this form: platform::display::Clip becomes
    // "platform.display.Clip".
    return meta == nullptr ? QString() : QString::fromLatin1(meta->className()).replace(QLatin1String("::"), QLatin1String("."));
}

QString ClassRegistry::qualifiedName(const QObject* object)
{
    return object == nullptr ? QString() : qualifiedName(object->metaObject());
}

bool ClassRegistry::add(const QMetaObject* meta)
{
    // A second class with the same name replaces the first.
    classes().insert(qualifiedName(meta), meta);
    return true;
}

const QMetaObject* ClassRegistry::find(const QString& qualifiedName)
{
    return classes().value(qualifiedName, nullptr);
}

std::shared_ptr<QObject> ClassRegistry::newInstance(const QMetaObject* meta, const QString& symbol)
{
    if (meta == nullptr)
        return nullptr;
    bool constructible = false;
    // Qt lists only constructors marked Q_INVOKABLE here. Checking first means nothing is
    // announced for a class that cannot be made.
    for (int i = 0; i < meta->constructorCount() && !constructible; ++i)
        constructible = meta->constructor(i).parameterCount() == 0;
    if (!constructible)
        return nullptr;
    // Must come before newInstance: the constructor runs inside that call and takes no arguments,
    // so the symbol cannot be passed to it directly.
    if (meta->inherits(&display::DisplayObject::staticMetaObject))
        display::announceConstruction(meta, symbol);
    QObject* made = meta->newInstance();
    if (made == nullptr)
        return nullptr;
    // A display object must be owned through its own type, so that it can hand
    // out shared references to itself.
    if (auto* d = qobject_cast<display::DisplayObject*>(made)) {
        std::shared_ptr<display::DisplayObject> owned(d);
        // Shares ownership with `owned` while pointing at the QObject, so the object is deleted
        // once, through its DisplayObject pointer.
        return std::shared_ptr<QObject>(owned, made);
    }
    return std::shared_ptr<QObject>(made);
}

std::shared_ptr<QObject> ClassRegistry::create(const QString& qualifiedName)
{
    return newInstance(find(qualifiedName));
}

std::shared_ptr<QObject> ClassRegistry::newInstanceOf(const QObject* object)
{
    if (object == nullptr)
        return nullptr;
    const auto* clip = qobject_cast<const display::Clip*>(object);
    return newInstance(object->metaObject(), clip != nullptr ? clip->symbolName() : QString());
}

bool ClassRegistry::isOfClass(const QObject* object, const QString& qualifiedName)
{
    if (object == nullptr)
        return false;
    // Compares names up the inheritance chain without using the table, so unregistered classes
    // match too.
    for (const QMetaObject* m = object->metaObject(); m != nullptr; m = m->superClass())
        if (ClassRegistry::qualifiedName(m) == qualifiedName)
            return true;
    return false;
}

}  // namespace platform::runtime
