#include "platform/data/ModelClass.h"

#include <QDateTime>
#include <QHash>
#include <QMetaProperty>

namespace platform::data {

namespace {

struct Registered {
    QString name;
    QMetaType type;
    QMetaType listType;
    QMetaSequence sequence;
};

struct Registry {
    QHash<QString, Registered> byName;
    QHash<int, QString> byType;
    QHash<int, QString> byListType;
    int registrations = 0; // what a member's kind means changes with each one
};

Registry& registry()
{
    static Registry r;
    return r;
}

const Registered* registeredList(QMetaType listType)
{
    const QString name = registry().byListType.value(listType.id());
    return name.isEmpty() ? nullptr : &registry().byName[name];
}

// Mapping an answer looks the same few members up thousands of times, and the
// meta-object compares names one by one. Only members found are kept, so
// names an answer makes up cannot grow the table.
std::optional<QMetaProperty> property(QMetaType type, const QString& name)
{
    const QMetaObject* meta = type.metaObject();
    if (!meta)
        return std::nullopt;
    thread_local QHash<const QMetaObject*, QHash<QString, QMetaProperty>> known;
    QHash<QString, QMetaProperty>& properties = known[meta];
    if (const auto it = properties.constFind(name); it != properties.cend())
        return *it;
    const int index = meta->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return std::nullopt;
    return *properties.insert(name, meta->property(index));
}

} // namespace

ModelClass ModelClass::add(const QString& name, QMetaType type, QMetaType listType, QMetaSequence sequence)
{
    Registry& r = registry();
    r.byName.insert(name, {name, type, listType, sequence});
    r.byType.insert(type.id(), name);
    r.byListType.insert(listType.id(), name);
    ++r.registrations;
    return ModelClass(type);
}

std::optional<ModelClass> ModelClass::byName(const QString& qualifiedName)
{
    const auto it = registry().byName.constFind(qualifiedName);
    if (it == registry().byName.cend())
        return std::nullopt;
    return ModelClass(it->type);
}

std::optional<ModelClass> ModelClass::of(QMetaType type)
{
    if (!type.isValid() || !registry().byType.contains(type.id()))
        return std::nullopt;
    return ModelClass(type);
}

std::optional<ModelClass> ModelClass::elementOf(QMetaType listType)
{
    if (const Registered* r = registeredList(listType))
        return ModelClass(r->type);
    return std::nullopt;
}

QString ModelClass::name() const { return registry().byType.value(type_.id()); }

MemberKind ModelClass::kindOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::QString: return MemberKind::Text;
    case QMetaType::Double: return MemberKind::Real;
    case QMetaType::Int: return MemberKind::Integer;
    case QMetaType::UInt: return MemberKind::Unsigned;
    case QMetaType::Bool: return MemberKind::Boolean;
    case QMetaType::QDateTime: return MemberKind::Date;
    case QMetaType::QVariant: return MemberKind::Any;
    case QMetaType::QVariantList: return MemberKind::PlainList;
    default: break;
    }
    if (registeredList(type))
        return MemberKind::TypedList;
    if (of(type))
        return MemberKind::Model;
    return MemberKind::Other;
}

// Writing an answer lists the members of every instance, so each class's
// list is made once, and again only when a registration may have changed the
// kind of a member.
QList<Member> ModelClass::members() const
{
    thread_local QHash<int, QList<Member>> known;
    thread_local int knownAt = 0;
    if (knownAt != registry().registrations) {
        known.clear();
        knownAt = registry().registrations;
    }
    if (const auto it = known.constFind(type_.id()); it != known.cend())
        return *it;
    QList<Member> found;
    const QMetaObject* meta = type_.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        found.append({QString::fromUtf8(p.name()), kindOf(p.metaType()), p.isWritable(), p.metaType()});
    }
    return known.insert(type_.id(), found).value();
}

std::optional<Member> ModelClass::member(const QString& name) const
{
    const auto p = property(type_, name);
    if (!p)
        return std::nullopt;
    return Member{name, kindOf(p->metaType()), p->isWritable(), p->metaType()};
}

QVariant ModelClass::create() const { return QVariant(type_, nullptr); }

QVariant ModelRef::get(const QString& member) const
{
    const auto p = property(instance_.metaType(), member);
    return p ? p->readOnGadget(instance_.constData()) : QVariant();
}

bool ModelRef::set(const QString& member, const QVariant& value)
{
    const auto p = property(instance_.metaType(), member);
    if (!p || !p->isWritable())
        return false;
    // A member declared as any value takes the value as it is; there is no
    // conversion to its declared type to make.
    const bool anyValue = p->metaType() == QMetaType::fromType<QVariant>();
    QVariant converted = value;
    if (!anyValue && converted.metaType() != p->metaType() && !converted.convert(p->metaType()))
        return false;
    return p->writeOnGadget(instance_.data(), converted);
}

TypedList::TypedList(QVariant& list) : list_(list)
{
    if (const Registered* r = registeredList(list.metaType())) {
        element_ = ModelClass::of(r->type);
        sequence_ = r->sequence;
    }
}

qsizetype TypedList::size() const { return isValid() ? sequence_.size(list_.constData()) : 0; }

QVariant TypedList::at(qsizetype index) const
{
    if (index < 0 || index >= size())
        return {};
    QVariant item(element_->type(), nullptr);
    sequence_.valueAtIndex(list_.constData(), index, item.data());
    return item;
}

void TypedList::append(const QVariant& item)
{
    if (isValid() && item.metaType() == element_->type())
        sequence_.addValueAtEnd(list_.data(), item.constData());
}

void TypedList::clear()
{
    if (isValid())
        sequence_.clear(list_.data());
}

} // namespace platform::data
