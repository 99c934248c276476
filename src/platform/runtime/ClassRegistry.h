#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>

namespace platform::runtime {

// Classes by their fully qualified names, with the package written with dots
// ("post.ui.pages.ServiceTableUi" for post::ui::pages::ServiceTableUi).
// A class takes part through Qt's meta-object system: it derives from QObject,
// declares Q_OBJECT, and, to be created by name, has a Q_INVOKABLE constructor
// without arguments. It is registered with PLATFORM_REGISTER_CLASS in its .cpp
// (the libraries are linked whole, so these registrations are always kept).
class ClassRegistry {
public:
    // Registers a class; returns true, so it can run as a static initialiser.
    static bool add(const QMetaObject* meta);

    // The registered class of that name, or none. Never throws.
    static const QMetaObject* find(const QString& qualifiedName);

    // A new object of the named class; none when no class has that name or it
    // cannot be made without arguments. What its constructor throws goes on.
    static std::shared_ptr<QObject> create(const QString& qualifiedName);
    template <class T>
    static std::shared_ptr<T> create(const QString& qualifiedName)
    {
        std::shared_ptr<QObject> o = create(qualifiedName);
        T* typed = qobject_cast<T*>(o.get());
        return typed != nullptr ? std::shared_ptr<T>(o, typed) : nullptr;
    }
    // A new object of the class of `object` (the most derived one); a copy of
    // a clip built from a screen symbol is built from the same symbol.
    static std::shared_ptr<QObject> newInstanceOf(const QObject* object);
    // A display object made with a symbol named is built from that symbol
    // rather than from the one linked to its class.
    static std::shared_ptr<QObject> newInstance(const QMetaObject* meta, const QString& symbol = {});

    static QString qualifiedName(const QMetaObject* meta);
    static QString qualifiedName(const QObject* object);

    // Whether the object is of the named class or of a class derived from it.
    static bool isOfClass(const QObject* object, const QString& qualifiedName);
};

}  // namespace platform::runtime

#define PLATFORM_REGISTER_CLASS_JOIN2(a, b) a##b
#define PLATFORM_REGISTER_CLASS_JOIN(a, b) PLATFORM_REGISTER_CLASS_JOIN2(a, b)
// Registers a class by its qualified name; write it once in the class's .cpp.
#define PLATFORM_REGISTER_CLASS(Class)                                                            \
    namespace {                                                                                   \
    [[maybe_unused]] const bool PLATFORM_REGISTER_CLASS_JOIN(registered_, __LINE__) =             \
        ::platform::runtime::ClassRegistry::add(&Class::staticMetaObject);                        \
    }
