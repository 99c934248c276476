#include "platform/data/ModelClass.h"

#include <QDateTime>
#include <QHash>
#include <QMetaProperty>

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace platform::data {

namespace {

struct Registered {
    QString name;
    QMetaType type;
    QMetaType listType;
    QMetaSequence sequence;
    ListAccess access;
};

// Answers are mapped on a worker too, while classes may still be registered
// on the application's thread: lookups share the lock, and an entry, once
// made, stays where it is, so what a lookup found stays valid.
struct Registry {
    std::shared_mutex lock;
    std::deque<Registered> entries;
    QHash<QString, const Registered*> byName;
    QHash<int, const Registered*> byType;
    QHash<int, const Registered*> byListType;
    std::atomic<int> registrations = 0; // what a member's kind means changes with each one
};

Registry& registry()
{
    static Registry r;
    return r;
}

const Registered* lookUp(const QHash<int, const Registered*>& index, QMetaType type)
{
    std::shared_lock hold(registry().lock);
    return index.value(type.id());
}

const Registered* registeredList(QMetaType listType) { return lookUp(registry().byListType, listType); }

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

// A class's members as the mapper looks them up, by a name read from the
// text without making a string of it, and as the writer lists them. Names
// are found in an open table of a power of two slots, by a hash of their
// length and three of their units: classes have tens of members, and this
// costs less than hashing whole names.
struct MemberTable {
    QList<Member> members;
    QList<Member> byName;
    std::vector<int> places;  // indexes into members, -1 for none
    std::size_t mask = 0;

    static std::size_t hash(QStringView name)
    {
        const std::size_t n = std::size_t(name.size());
        if (n == 0)
            return 0;
        return n * 31 + name[0].unicode() * 7 + name[n / 2].unicode() * 3 + name[n - 1].unicode();
    }

    void index()
    {
        std::size_t capacity = 8;
        while (capacity < std::size_t(members.size()) * 2)
            capacity *= 2;
        mask = capacity - 1;
        places.assign(capacity, -1);
        for (int i = 0; i < int(members.size()); ++i) {
            std::size_t at = hash(members[i].name) & mask;
            while (places[at] >= 0)
                at = (at + 1) & mask;
            places[at] = i;
        }
    }

    const Member* find(QStringView name) const
    {
        for (std::size_t at = hash(name) & mask; places[at] >= 0; at = (at + 1) & mask) {
            const Member& m = members[places[at]];
            if (m.name.size() == name.size() && QStringView(m.name) == name)
                return &m;
        }
        return nullptr;
    }
};

namespace {

// Made once per class, and again only when a registration may have changed
// the kind of a member.
std::shared_ptr<const MemberTable> tableOf(QMetaType type)
{
    thread_local QHash<int, std::shared_ptr<const MemberTable>> known;
    thread_local int knownAt = 0;
    if (knownAt != registry().registrations) {
        known.clear();
        knownAt = registry().registrations;
    }
    if (const auto it = known.constFind(type.id()); it != known.cend())
        return *it;
    auto table = std::make_shared<MemberTable>();
    const QMetaObject* meta = type.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        table->members.append({QString::fromUtf8(p.name()), ModelClass::kindOf(p.metaType()), p.isWritable(),
                               p.metaType(), p, p.enclosingMetaObject(), p.relativePropertyIndex(), i});
    }
    // A name declared again (by a derived class) counts once, as its last declaration.
    for (const Member& m : table->members) {
        const auto same = std::find_if(table->byName.begin(), table->byName.end(),
                                       [&m](const Member& n) { return n.name == m.name; });
        if (same != table->byName.end())
            *same = m;
        else
            table->byName.append(m);
    }
    std::sort(table->byName.begin(), table->byName.end(),
              [](const Member& a, const Member& b) { return a.name < b.name; });
    table->index();
    return *known.insert(type.id(), table);
}

// The class's own property call, which QMetaProperty makes for a gadget.
void propertyCall(const Member& member, QMetaObject::Call call, const void* instance, void* value)
{
    void* argv[] = {value, nullptr, nullptr, nullptr};
    int status = -1;
    int flags = 0;
    argv[2] = &status;
    argv[3] = &flags;
    member.owner->d.static_metacall(reinterpret_cast<QObject*>(const_cast<void*>(instance)), call, member.slot,
                                    argv);
}

} // namespace

ModelClass ModelClass::add(const QString& name, QMetaType type, QMetaType listType, QMetaSequence sequence,
                           ListAccess access)
{
    Registry& r = registry();
    {
        std::unique_lock hold(r.lock);
        const Registered* entry = &r.entries.emplace_back(Registered{name, type, listType, sequence, access});
        r.byName.insert(name, entry);
        r.byType.insert(type.id(), entry);
        r.byListType.insert(listType.id(), entry);
    }
    ++r.registrations;
    return ModelClass(type);
}

std::optional<ModelClass> ModelClass::byName(const QString& qualifiedName)
{
    std::shared_lock hold(registry().lock);
    const Registered* entry = registry().byName.value(qualifiedName);
    if (entry == nullptr)
        return std::nullopt;
    return ModelClass(entry->type);
}

std::optional<ModelClass> ModelClass::of(QMetaType type)
{
    if (!type.isValid() || lookUp(registry().byType, type) == nullptr)
        return std::nullopt;
    return ModelClass(type);
}

std::optional<ModelClass> ModelClass::elementOf(QMetaType listType)
{
    if (const Registered* r = registeredList(listType))
        return ModelClass(r->type);
    return std::nullopt;
}

const ListAccess* ModelClass::listAccessOf(QMetaType listType)
{
    const Registered* r = registeredList(listType);
    return r ? &r->access : nullptr;
}

QString ModelClass::name() const
{
    const Registered* entry = lookUp(registry().byType, type_);
    return entry ? entry->name : QString();
}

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

const MemberTable& ModelClass::table() const
{
    if (!table_ || tableAt_ != registry().registrations) {
        table_ = tableOf(type_);
        tableAt_ = registry().registrations;
    }
    return *table_;
}

QList<Member> ModelClass::members() const
{
    return table().members;
}

const QList<Member>& ModelClass::membersByName() const
{
    return table().byName;
}

const Member* ModelClass::find(QStringView name) const
{
    return table().find(name);
}

std::optional<Member> ModelClass::member(const QString& name) const
{
    const auto p = property(type_, name);
    if (!p)
        return std::nullopt;
    return Member{name, kindOf(p->metaType()), p->isWritable(), p->metaType(), *p, p->enclosingMetaObject(),
                  p->relativePropertyIndex(), p->propertyIndex()};
}

void ModelClass::read(const void* instance, const Member& member, void* value)
{
    propertyCall(member, QMetaObject::ReadProperty, instance, value);
}

void ModelClass::write(void* instance, const Member& member, const void* value)
{
    propertyCall(member, QMetaObject::WriteProperty, instance, const_cast<void*>(value));
}

QVariant ModelClass::get(const void* instance, const Member& member)
{
    return member.property.readOnGadget(instance);
}

bool ModelClass::set(void* instance, const Member& member, const QVariant& value)
{
    if (!member.writable)
        return false;
    // A member declared as any value takes the value as it is; there is no
    // conversion to its declared type to make.
    const bool anyValue = member.type == QMetaType::fromType<QVariant>();
    QVariant converted = value;
    if (!anyValue && converted.metaType() != member.type && !converted.convert(member.type))
        return false;
    return member.property.writeOnGadget(instance, converted);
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
    const Member declared{member,         MemberKind::Other, p ? p->isWritable() : false, p ? p->metaType() : QMetaType(),
                          p.value_or(QMetaProperty())};
    return p && ModelClass::set(instance_.data(), declared, value);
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
