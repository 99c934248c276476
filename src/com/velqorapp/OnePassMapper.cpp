#include "com/velqorapp/OnePassMapper.h"

#include "TamriskLogger.h"
#include "com/velqorapp/MappingRules.h"

#include <QVarLengthArray>

#include <algorithm>

namespace com::velqorapp {

using platform::data::Json;
using platform::data::ListAccess;
using platform::data::Member;
using platform::data::MemberKind;
using platform::data::ModelClass;
using platform::data::Value;

OnePassMapper::OnePassMapper(QStringView text, const QTimeZone& zone)
    : text_(text), cursor_(text), zone_(zone), revive_([this](Value& value) { mapping::readDates(value, zone_); })
{
}

OnePassMapper::Result OnePassMapper::map(QVariant& target)
{
    const std::optional<ModelClass> cls = ModelClass::of(target.metaType());
    const ListAccess* access = ModelClass::listAccessOf(target.metaType());
    Kind kind;
    if (!cursor_.kindAhead(kind))
        return Result::NotJSON;
    QVariant work;
    bool read = false;
    {
        mapping::NoteCapture capture(captured_);
        if (cls && kind == Kind::Object) {
            work = target;
            read = mapModel(work.data(), *cls);
        } else if (access && kind == Kind::Array) {
            // The list is emptied and filled again, as the value-tree mapper does.
            work = QVariant(target.metaType());
            read = mapList(work.data(), *access, *ModelClass::elementOf(target.metaType()));
        } else {
            return Result::TreeWay;
        }
        read = read && cursor_.finish();
        keepNotes();
    }
    if (!read)
        return treeWay_ ? Result::TreeWay : Result::NotJSON;
    logNotes();
    target = work;
    return Result::Mapped;
}

bool OnePassMapper::mapModel(void* instance, const ModelClass& cls)
{
    if (!cursor_.openObject())
        return false;
    const QMetaObject* meta = cls.type().metaObject();
    QVarLengthArray<bool, 128> named(meta->propertyCount(), false);
    // The objects of one class in an answer name their members in one order:
    // the member named at the same place last time is tried first.
    std::vector<const Member*>& order = orders_[meta];
    std::size_t place = 0;
    QStringView name;
    while (cursor_.nextMember(name)) {
        const Member* guess = place < order.size() ? order[place] : nullptr;
        const Member* member = guess && QStringView(guess->name) == name ? guess : cls.find(name);
        if (place < order.size())
            order[place] = member;
        else
            order.push_back(member);
        ++place;
        if (member == nullptr) {
            if (!cursor_.skipValue())
                return false;
            continue;
        }
        bool& once = named[member->order];
        if (once) {
            treeWay_ = true;
            return false;
        }
        once = true;
        enter(name);
        const bool mapped = mapMember(instance, *member);
        leave();
        if (!mapped)
            return false;
    }
    return !cursor_.failed();
}

bool OnePassMapper::mapMember(void* instance, const Member& member)
{
    Kind kind;
    if (!cursor_.kindAhead(kind))
        return false;
    if (!member.writable)
        return mapByTree(instance, member);
    if (member.kind == MemberKind::Model && kind == Kind::Object) {
        QVariant held(member.type);
        ModelClass::read(instance, member, held.data());
        if (!mapModel(held.data(), *ModelClass::of(member.type)))
            return false;
        ModelClass::write(instance, member, held.constData());
        return true;
    }
    if (member.kind == MemberKind::TypedList && kind == Kind::Array) {
        QVariant list(member.type);
        if (!mapList(list.data(), *ModelClass::listAccessOf(member.type), *ModelClass::elementOf(member.type)))
            return false;
        ModelClass::write(instance, member, list.constData());
        return true;
    }
    if (kind != Kind::Object && kind != Kind::Array)
        return mapScalar(instance, member);
    return mapByTree(instance, member);
}

// A member of a known kind given a number, a text, a boolean or null, as the
// value-tree rules fill it; other kinds by those rules themselves.
bool OnePassMapper::mapScalar(void* instance, const Member& member)
{
    const auto convertedBy = [&](auto convert) {
        Value source;
        if (!readSource(source))
            return false;
        const auto value = convert(source);
        ModelClass::write(instance, member, &value);
        return true;
    };
    switch (member.kind) {
    case MemberKind::Real: return convertedBy(mapping::realOf);
    case MemberKind::Integer: return convertedBy([](const Value& v) { return qint32(mapping::wrapped32(v)); });
    case MemberKind::Unsigned: return convertedBy(mapping::wrapped32);
    case MemberKind::Boolean: return convertedBy(mapping::booleanOf);
    case MemberKind::Text: {
        // A text that is no date is taken as it is, whatever the member holds.
        if (Kind kind; cursor_.kindAhead(kind) && kind == Kind::Text) {
            QString text;
            if (!cursor_.readText(text))
                return false;
            if (!mapping::mayBeDate(text)) {
                ModelClass::write(instance, member, &text);
                return true;
            }
            Value source(text);
            readDate(source);
            if (source.isText()) {
                ModelClass::write(instance, member, &text);
                return true;
            }
            QString held;
            ModelClass::read(instance, member, &held);
            const QString value = held.isNull() ? mapping::scriptText(source) : Json::write(source);
            ModelClass::write(instance, member, &value);
            return true;
        }
        QString held;
        ModelClass::read(instance, member, &held);
        // A member holding no text takes the value as the script runtime reads
        // it, one holding a text takes a text as it is and else its JSON.
        if (held.isNull())
            return convertedBy([](const Value& v) { return v.isNull() ? QString() : mapping::scriptText(v); });
        return convertedBy([](const Value& v) { return v.isText() ? v.toText() : Json::write(v); });
    }
    case MemberKind::Date: {
        QDateTime held;
        ModelClass::read(instance, member, &held);
        Value source;
        if (!readSource(source))
            return false;
        // A member holding a date takes only dates; one holding none also
        // takes null for none, and fails on anything else.
        if (source.isDate() || (source.isNull() && !held.isValid())) {
            const QDateTime date = source.toDate();
            ModelClass::write(instance, member, &date);
        } else if (held.isValid()) {
            mapping::note(QStringLiteral("Date value is wrong : ") + mapping::scriptText(source));
        } else {
            mapping::logFailedStore(QVariant(held));
        }
        return true;
    }
    case MemberKind::Other:
        if (member.type.id() == QMetaType::LongLong)
            return convertedBy(mapping::whole64);
        break;
    default: break;
    }
    return mapByTree(instance, member);
}

bool OnePassMapper::mapList(void* list, const ListAccess& access, const ModelClass& element)
{
    if (!cursor_.openArray())
        return false;
    qsizetype index = 0;
    while (cursor_.nextItem()) {
        Kind kind;
        if (!cursor_.kindAhead(kind))
            return false;
        enter(index++);
        void* item = access.appendNew(list);
        bool mapped = true;
        if (kind == Kind::Object) {
            mapped = mapModel(item, element);
        } else {
            // An array fills the item's members "0", "1", ...; null and
            // anything else leave it as it was made.
            Value source;
            mapped = cursor_.readValue(source, revive_);
            if (mapped && source.isArray()) {
                QVariant filled = element.create();
                mapping::fillObject(filled, source);
                element.type().destruct(item);
                element.type().construct(item, filled.constData());
            }
        }
        leave();
        if (!mapped)
            return false;
    }
    return !cursor_.failed();
}

bool OnePassMapper::mapByTree(void* instance, const Member& member)
{
    Value source;
    if (!cursor_.readValue(source, revive_))
        return false;
    mapping::fillMember(instance, member, source);
    return true;
}

// A scalar as the value tree holds it: a server's date text read as a date.
bool OnePassMapper::readSource(Value& source)
{
    Kind kind;
    if (!cursor_.kindAhead(kind))
        return false;
    if (kind != Kind::Text)
        return cursor_.readScalar(source);
    QString text;
    if (!cursor_.readText(text))
        return false;
    const bool date = mapping::mayBeDate(text);
    source = std::move(text);
    if (date)
        readDate(source);
    return true;
}

// The lists of an answer repeat their date texts (a day, the moment of an
// update), and reading one costs more than finding it: the last few texts
// that read as dates are kept with their dates for the rest of the answer.
// Millisecond dates seldom repeat and are not kept; texts that are no date
// are never kept, so that each one is reported as the value-tree way reports it.
void OnePassMapper::readDate(Value& source)
{
    const QString text = source.toText();
    if (text.startsWith(u'/')) {
        mapping::readDates(source, zone_);
        return;
    }
    for (const KeptDate& kept : dates_) {
        if (kept.text.size() == text.size() && kept.text == text) {
            source = kept.date;
            return;
        }
    }
    mapping::readDates(source, zone_);
    if (!source.isDate())
        return;
    dates_[nextKept_] = {text, source.toDate()};
    nextKept_ = (nextKept_ + 1) % dates_.size();
}

// ---- Notes in the value-tree mapper's order ----------------------------------

void OnePassMapper::enter(QStringView name)
{
    keepNotes();
    // A name with escapes is in the cursor's scratch, which the next name overwrites.
    const bool inText = name.data() >= text_.data() && name.data() < text_.data() + text_.size();
    if (!inText) {
        owned_.push_back(name.toString());
        name = owned_.back();
    }
    path_.push_back(Step{name, -1});
}

void OnePassMapper::enter(qsizetype index)
{
    keepNotes();
    path_.push_back(Step{{}, index});
}

void OnePassMapper::leave()
{
    keepNotes();
    path_.pop_back();
}

void OnePassMapper::tagNotes()
{
    for (QString& text : captured_)
        notes_.push_back({path_, std::move(text)});
    captured_.clear();
}

// The value-tree mapper fills the members of an object in the order of their
// names, and a member's own note follows those of what it holds: a note's
// place is its path, names by code units, items by number, and a path after
// every longer one it begins.
void OnePassMapper::logNotes()
{
    const auto comesFirst = [](const Note& a, const Note& b) {
        const std::size_t common = std::min(a.path.size(), b.path.size());
        for (std::size_t i = 0; i < common; ++i) {
            const Step& x = a.path[i];
            const Step& y = b.path[i];
            if (x.index != y.index)
                return x.index < y.index;
            if (const int order = x.name.compare(y.name); order != 0)
                return order < 0;
        }
        return a.path.size() > b.path.size();
    };
    std::stable_sort(notes_.begin(), notes_.end(), comesFirst);
    for (const Note& n : notes_)
        TamriskLogger::log(n.text);
    notes_.clear();
}

}  // namespace com::velqorapp
