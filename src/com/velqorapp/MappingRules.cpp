#include "com/velqorapp/MappingRules.h"

#include "ServerDate.h"
#include "TamriskLogger.h"
#include "platform/data/EcmaNumber.h"
#include "platform/data/Json.h"
#include "platform/data/PlainCopy.h"
#include "platform/system/DateText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace com::velqorapp::mapping {

using platform::data::EcmaNumber;
using platform::data::Json;
using platform::data::Member;
using platform::data::MemberKind;
using platform::data::ModelClass;
using platform::data::TypedList;
using platform::data::Value;

namespace {
thread_local std::vector<QString>* capture = nullptr;
} // namespace

void note(const QString& text)
{
    if (capture)
        capture->push_back(text);
    else
        TamriskLogger::log(text);
}

NoteCapture::NoteCapture(std::vector<QString>& into) : previous_(capture)
{
    capture = &into;
}

NoteCapture::~NoteCapture()
{
    capture = previous_;
}

// ---- Dates -----------------------------------------------------------------

namespace {

// "/Date(1500000000000)/", optionally with "+hhmm" or "-hhmm" after the
// milliseconds; the offset does not move the instant.
QDateTime millisecondDate(const QString& text)
{
    QStringView number = QStringView(text).mid(6, text.size() - 8);
    const qsizetype offset = std::max(number.indexOf(u'+'), number.lastIndexOf(u'-'));
    if (offset > 0)
        number = number.left(offset);
    return ServerDate::fromMilliseconds(EcmaNumber::fromText(number));
}

bool mayBeServerDate(QStringView text)
{
    return text.size() >= 19 && text.size() <= 34 && text.contains(u'-') && text.contains(u'T')
        && text.contains(u':');
}

} // namespace

bool mayBeDate(QStringView text)
{
    return text.startsWith(u"/Date(") || mayBeServerDate(text);
}

void readDates(Value& value, const QTimeZone& zone)
{
    if (!value.isText())
        return;
    const QString text = value.toText();
    if (text.startsWith(u"/Date(")) {
        value = millisecondDate(text);
        return;
    }
    if (!mayBeServerDate(text))
        return;
    const QDateTime date = ServerDate::serverDateToDate2(text, zone);
    if (date.isValid())
        value = date;
}

namespace {

// Only a text that is wholly the platform's date text form counts as a date:
// anything else a user typed goes out as typed.
std::optional<QDateTime> dateOfDateText(const QString& text)
{
    // Looked at for every text written, so without making a list or a piece.
    static constexpr std::u16string_view weekdays[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
    const std::u16string_view start(reinterpret_cast<const char16_t*>(text.utf16()), std::min<qsizetype>(text.size(), 3));
    if (std::find(std::begin(weekdays), std::end(weekdays), start) == std::end(weekdays))
        return std::nullopt;
    return platform::system::DateText::parse(text);
}

} // namespace

void writeDates(Value& value, const QTimeZone& zone)
{
    if (value.isDate()) {
        value = ServerDate::dateToServerDate2(value.toDate(), true, zone);
        return;
    }
    if (!value.isText())
        return;
    if (const auto date = dateOfDateText(value.toText()))
        value = ServerDate::dateToServerDate2(*date, true, zone);
}

// ---- Values as the script runtime would read them --------------------------

namespace {

QString listText(const Value::Array& items)
{
    QStringList texts;
    for (const Value& item : items)
        texts += item.isNull() ? QString("") : scriptText(item);
    return texts.join(u',');
}

} // namespace

QString scriptText(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null: return QStringLiteral("null");
    case Value::Kind::Boolean: return value.toBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    case Value::Kind::Integer: return QString::number(value.toInteger());
    case Value::Kind::Real: return EcmaNumber::toText(value.toNumber());
    case Value::Kind::Text: return value.toText();
    case Value::Kind::Date: return platform::system::DateText::format(value.toDate());
    case Value::Kind::Array: return listText(value.toArray());
    case Value::Kind::Object: return QStringLiteral("[object Object]");
    }
    return QString();
}

double realOf(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null: return 0;
    case Value::Kind::Boolean: return value.toBoolean() ? 1 : 0;
    case Value::Kind::Integer:
    case Value::Kind::Real: return value.toNumber();
    case Value::Kind::Date: {
        const QDateTime date = value.toDate();
        return date.isValid() ? double(date.toMSecsSinceEpoch()) : std::nan("");
    }
    case Value::Kind::Object: return std::nan("");
    case Value::Kind::Text:
    case Value::Kind::Array: return EcmaNumber::fromText(scriptText(value));
    }
    return std::nan("");
}

// Truncated toward zero and wrapped modulo 2^32, as the script runtime stores
// a number in a 32-bit member; not-a-number and the infinities give 0.
quint32 wrapped32(const Value& value)
{
    if (value.isInteger())
        return quint32(value.toInteger());
    const double real = realOf(value);
    if (!std::isfinite(real))
        return 0;
    double wrapped = std::fmod(std::trunc(real), 4294967296.0);
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return quint32(wrapped);
}

// Ids of the servers are 64-bit: a 64-bit member takes them whole.
qint64 whole64(const Value& value)
{
    if (value.isInteger())
        return value.toInteger();
    const double real = realOf(value);
    return std::isfinite(real) ? qint64(std::trunc(real)) : 0;
}

bool booleanOf(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null: return false;
    case Value::Kind::Boolean: return value.toBoolean();
    case Value::Kind::Integer: return value.toInteger() != 0;
    case Value::Kind::Real: return value.toNumber() != 0 && !std::isnan(value.toNumber());
    case Value::Kind::Text: return !value.toText().isEmpty();
    default: return true;
    }
}

// ---- Filling -------------------------------------------------------------


namespace {

MemberKind kindHeld(const QVariant& held, const Member& declared)
{
    if (declared.kind != MemberKind::Any)
        return declared.kind;
    if (held.metaType().id() == QMetaType::QVariantMap)
        return MemberKind::Model;
    return ModelClass::kindOf(held.metaType());
}

} // namespace

Holds holdsOf(const QVariant& held, const Member& declared)
{
    switch (kindHeld(held, declared)) {
    case MemberKind::TypedList: return Holds::TypedList;
    case MemberKind::PlainList: return Holds::PlainList;
    case MemberKind::Model: return Holds::Object;
    case MemberKind::Date: return held.toDateTime().isValid() ? Holds::Date : Holds::Scalar;
    case MemberKind::Text: return held.toString().isNull() ? Holds::Scalar : Holds::Text;
    default: return Holds::Scalar;
    }
}

QString classNameHeld(const QVariant& held)
{
    switch (held.metaType().id()) {
    case QMetaType::UnknownType: return QStringLiteral("null");
    case QMetaType::QString: return held.toString().isNull() ? QStringLiteral("null") : QStringLiteral("String");
    case QMetaType::QDateTime: return held.toDateTime().isValid() ? QStringLiteral("Date") : QStringLiteral("null");
    case QMetaType::Bool: return QStringLiteral("Boolean");
    case QMetaType::QVariantList: return QStringLiteral("Array");
    case QMetaType::QVariantMap: return QStringLiteral("Object");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double: return QStringLiteral("Number");
    default: break;
    }
    if (const auto cls = ModelClass::of(held.metaType()))
        return cls->name();
    return QString::fromUtf8(held.metaType().name());
}

namespace {

// The value a member of a declared kind gets from a source value, when it
// holds a number, a boolean or nothing; none when that kind cannot take it.
std::optional<QVariant> converted(const Member& declared, const Value& source)
{
    switch (declared.kind) {
    case MemberKind::Real: return QVariant(realOf(source));
    case MemberKind::Integer: return QVariant(qint32(wrapped32(source)));
    case MemberKind::Unsigned: return QVariant(wrapped32(source));
    case MemberKind::Boolean: return QVariant(booleanOf(source));
    case MemberKind::Text: return QVariant(source.isNull() ? QString() : scriptText(source));
    case MemberKind::Any: return platform::data::PlainCopy::toVariant(source);
    case MemberKind::Date:
        if (source.isNull())
            return QVariant(QDateTime());
        if (source.isDate())
            return QVariant(source.toDate());
        return std::nullopt;
    case MemberKind::Other:
        if (declared.type.id() == QMetaType::LongLong)
            return QVariant(whole64(source));
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

namespace {

QVariant filledTypedList(const QVariant& held, const QString& name, const Value& source)
{
    QVariant list = held;
    TypedList items(list);
    items.clear();
    if (source.isArray()) {
        for (const Value& item : source.toArray()) {
            QVariant element = items.elementClass()->create();
            if (!item.isNull())
                fillObject(element, item);
            items.append(element);
        }
    } else if (!source.isNull()) {
        note(QStringLiteral("The parameter ") + name + QStringLiteral(" cannot pars on Vector"));
    }
    return list;
}

} // namespace

namespace {

std::optional<QVariant> filledPlainList(const QVariant& held, const QString& name, const Value& source)
{
    if (source.isNull())
        return std::nullopt;
    if (!source.isArray()) {
        note(QStringLiteral("The parameter ") + name + QStringLiteral(" cannot pars on Array"));
        return std::nullopt;
    }
    QVariantList items = held.toList();
    const Value::Array array = source.toArray();
    for (qsizetype k = 0; k < array.size(); ++k) {
        if (k < items.size())
            items[k] = platform::data::PlainCopy::toVariant(array[k]);
        else
            items.append(platform::data::PlainCopy::toVariant(array[k]));
    }
    return QVariant(items);
}

} // namespace

namespace {

QVariant emptiedObject(const QVariant& held)
{
    note(QStringLiteral("But the value is null"));
    if (const auto cls = ModelClass::of(held.metaType()))
        return cls->create();
    return QVariant();
}

} // namespace

Outcome outcomeFor(const QVariant& held, const Member& declared, const QString& name, const Value& source)
{
    switch (holdsOf(held, declared)) {
    case Holds::TypedList: return {Outcome::Store, filledTypedList(held, name, source)};
    case Holds::PlainList: {
        const auto items = filledPlainList(held, name, source);
        return items ? Outcome{Outcome::Store, *items} : Outcome{};
    }
    case Holds::Date:
        if (source.isDate())
            return {Outcome::Store, source.toDate()};
        note(QStringLiteral("Date value is wrong : ") + scriptText(source));
        return {};
    case Holds::Text: return {Outcome::Store, source.isText() ? source.toText() : Json::write(source)};
    case Holds::Scalar: {
        const auto value = converted(declared, source);
        return value ? Outcome{Outcome::Store, *value} : Outcome{Outcome::Fail, {}};
    }
    case Holds::Object: {
        if (source.isNull())
            return {Outcome::Store, emptiedObject(held)};
        QVariant object = held;
        fillObject(object, source);
        return {Outcome::Store, object};
    }
    }
    return {};
}

void logFailedStore(const QVariant& held)
{
    note(QStringLiteral("The parameter is readonly : ") + classNameHeld(held));
}

void fillMember(void* instance, const Member& declared, const Value& source)
{
    // A number or boolean member is filled alike whatever it holds, so its
    // value is read only to name it when the store fails.
    const bool scalar = declared.kind == MemberKind::Real || declared.kind == MemberKind::Integer
        || declared.kind == MemberKind::Unsigned || declared.kind == MemberKind::Boolean;
    const QVariant held = scalar ? QVariant() : ModelClass::get(instance, declared);
    const Outcome outcome = outcomeFor(held, declared, declared.name, source);
    if (outcome.what == Outcome::Keep)
        return;
    if (outcome.what == Outcome::Fail || !ModelClass::set(instance, declared, outcome.value))
        logFailedStore(scalar ? ModelClass::get(instance, declared) : held);
}

Member anyMember(const QString& name)
{
    return Member{name, MemberKind::Any, true, QMetaType::fromType<QVariant>(), {}};
}

namespace {

// A plain object declares the members it already has.
void fillPlainMember(QVariant& object, const QString& name, const Value& source)
{
    QVariantMap members = object.toMap();
    if (!members.contains(name))
        return;
    const Outcome outcome = outcomeFor(members.value(name), anyMember(name), name, source);
    if (outcome.what == Outcome::Store)
        members.insert(name, outcome.value);
    object = members;
}

} // namespace

// The object's class is found once, not for each of its members.
void fillObject(QVariant& object, const Value& source)
{
    const auto cls = ModelClass::of(object.metaType());
    if (!cls && object.metaType().id() != QMetaType::QVariantMap)
        return;
    const auto fillOne = [&](const QString& name, const Value& value) {
        if (!cls)
            fillPlainMember(object, name, value);
        else if (const Member* declared = cls->find(name))
            fillMember(object.data(), *declared, value);
    };
    if (source.isObject()) {
        const Value::Object members = source.toObject();
        for (auto it = members.cbegin(); it != members.cend(); ++it)
            fillOne(it.key(), it.value());
    } else if (source.isArray()) {
        const Value::Array items = source.toArray();
        for (qsizetype i = 0; i < items.size(); ++i)
            fillOne(QString::number(i), items[i]);
    }
}

Member memberHolding(const QVariant& target)
{
    if (target.metaType().id() == QMetaType::QVariantMap || !target.isValid())
        return anyMember(QStringLiteral("data"));
    return Member{QStringLiteral("data"), ModelClass::kindOf(target.metaType()), true, target.metaType(), {}};
}


} // namespace com::velqorapp::mapping
