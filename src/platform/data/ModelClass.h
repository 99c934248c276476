#pragma once

#include <QList>
#include <QMetaProperty>
#include <QMetaSequence>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <memory>
#include <optional>

namespace platform::data {

// What a member of a model holds, as its declared type says.
enum class MemberKind { Text, Real, Integer, Unsigned, Boolean, Date, Any, PlainList, TypedList, Model, Other };

struct Member {
    QString name;
    MemberKind kind = MemberKind::Other;
    bool writable = false;
    QMetaType type;
    // The property itself; none for the stand-in members a mapper makes up.
    QMetaProperty property;
    // Where its class's own property calls find it, and its place among all
    // the class's properties.
    const QMetaObject* owner = nullptr;
    int slot = -1;
    int order = -1;
};

struct MemberTable;

// A typed list of a registered model, reached without copying its items.
struct ListAccess {
    void (*clear)(void* list);
    // A new item at the end with the model's initial values, to be filled in place.
    void* (*appendNew)(void* list);
    qsizetype (*size)(const void* list);
    const void* (*at)(const void* list, qsizetype index);
};

// A typed model: a Q_GADGET whose data members are its Q_PROPERTYs (QString,
// double, int, uint, bool, QDateTime, QVariant, QVariantList, a QList of a
// registered model, or a registered model), found by its qualified class name
// once registered. Instances are held in QVariants.
class ModelClass {
public:
    template <class T>
    static ModelClass registerModel(const QString& qualifiedName)
    {
        const ListAccess access{
            [](void* list) { static_cast<QList<T>*>(list)->clear(); },
            [](void* list) -> void* { return &static_cast<QList<T>*>(list)->emplaceBack(); },
            [](const void* list) { return static_cast<const QList<T>*>(list)->size(); },
            [](const void* list, qsizetype i) -> const void* { return &static_cast<const QList<T>*>(list)->at(i); }};
        return add(qualifiedName, QMetaType::fromType<T>(), QMetaType::fromType<QList<T>>(),
                   QMetaSequence::fromContainer<QList<T>>(), access);
    }
    static std::optional<ModelClass> byName(const QString& qualifiedName);
    static std::optional<ModelClass> of(QMetaType type);
    // The element class of a typed list type (QList of a registered model).
    static std::optional<ModelClass> elementOf(QMetaType listType);

    // The access to a typed list type's items (QList of a registered model).
    static const ListAccess* listAccessOf(QMetaType listType);

    QString name() const;
    QMetaType type() const { return type_; }
    QList<Member> members() const;
    // The members in the order of their names, as they are written out.
    const QList<Member>& membersByName() const;
    std::optional<Member> member(const QString& name) const;
    // The member of that name in the class's member table, kept per class;
    // none when there is no such member.
    const Member* find(QStringView name) const;
    QVariant create() const; // a new instance with its initial values

    static MemberKind kindOf(QMetaType type);

    // A member of an instance (its class's data, as QVariant::data() gives
    // it) read and written through the class's own property calls, with no
    // variant on the way: `value` points to a value of the member's declared
    // type. Writing needs a writable member.
    static void read(const void* instance, const Member& member, void* value);
    static void write(void* instance, const Member& member, const void* value);
    // The same by variant: false when the member is read-only or cannot take
    // the value (a member declared as any value takes it as it is).
    static QVariant get(const void* instance, const Member& member);
    static bool set(void* instance, const Member& member, const QVariant& value);

private:
    explicit ModelClass(QMetaType type) : type_(type) {}
    const MemberTable& table() const;
    static ModelClass add(const QString& name, QMetaType type, QMetaType listType, QMetaSequence sequence,
                          ListAccess access);

    QMetaType type_;
    // The member table, held here once looked up: a mapper asks for it for
    // every member it reads. `tableAt_` is the registration it was made at.
    mutable std::shared_ptr<const MemberTable> table_;
    mutable int tableAt_ = -1;
};

// A model instance, read and written by member name. Changes go to the
// instance inside the variant.
class ModelRef {
public:
    explicit ModelRef(QVariant& instance) : instance_(instance) {}

    std::optional<ModelClass> modelClass() const { return ModelClass::of(instance_.metaType()); }
    QVariant get(const QString& member) const; // invalid when there is no such member
    // False when the member is missing or read-only, or cannot take the value.
    bool set(const QString& member, const QVariant& value);

private:
    QVariant& instance_;
};

// A typed list held in a variant.
class TypedList {
public:
    explicit TypedList(QVariant& list);

    bool isValid() const { return element_.has_value(); }
    std::optional<ModelClass> elementClass() const { return element_; }
    qsizetype size() const;
    QVariant at(qsizetype index) const;
    void append(const QVariant& item); // an item of the element class
    void clear();

private:
    QVariant& list_;
    std::optional<ModelClass> element_;
    QMetaSequence sequence_;
};

} // namespace platform::data
