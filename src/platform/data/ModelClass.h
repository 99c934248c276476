#pragma once

#include <QList>
#include <QMetaSequence>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace platform::data {

// What a member of a model holds, as its declared type says.
enum class MemberKind { Text, Real, Integer, Unsigned, Boolean, Date, Any, PlainList, TypedList, Model, Other };

struct Member {
    QString name;
    MemberKind kind = MemberKind::Other;
    bool writable = false;
    QMetaType type;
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
        return add(qualifiedName, QMetaType::fromType<T>(), QMetaType::fromType<QList<T>>(),
                   QMetaSequence::fromContainer<QList<T>>());
    }
    static std::optional<ModelClass> byName(const QString& qualifiedName);
    static std::optional<ModelClass> of(QMetaType type);
    // The element class of a typed list type (QList of a registered model).
    static std::optional<ModelClass> elementOf(QMetaType listType);

    QString name() const;
    QMetaType type() const { return type_; }
    QList<Member> members() const;
    std::optional<Member> member(const QString& name) const;
    QVariant create() const; // a new instance with its initial values

    static MemberKind kindOf(QMetaType type);

private:
    explicit ModelClass(QMetaType type) : type_(type) {}
    static ModelClass add(const QString& name, QMetaType type, QMetaType listType, QMetaSequence sequence);

    QMetaType type_;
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
