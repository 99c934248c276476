#include "com/velqorapp/ModelWriter.h"

#include "ServerDate.h"
#include "com/velqorapp/MappingRules.h"
#include "platform/data/EcmaNumber.h"
#include "platform/data/Json.h"

#include <cmath>

namespace com::velqorapp {

using platform::data::EcmaNumber;
using platform::data::Json;
using platform::data::Member;
using platform::data::MemberKind;
using platform::data::ModelClass;
using platform::data::Value;

namespace {

void writeReal(double d, QString& out)
{
    out.append(std::isfinite(d) ? EcmaNumber::toText(d) : QStringLiteral("null"));
}

}  // namespace

void ModelWriter::write(const QVariant& value, QString& out) const
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: out.append(u"null"); return;
    case QMetaType::QString: writeText(value.toString(), out); return;
    case QMetaType::Bool: out.append(value.toBool() ? u"true" : u"false"); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: out.append(QString::number(value.toLongLong())); return;
    case QMetaType::Double:
    case QMetaType::Float: writeReal(value.toDouble(), out); return;
    case QMetaType::QDateTime: writeDate(value.toDateTime(), out); return;
    case QMetaType::QVariantList: {
        out.append(u'[');
        bool first = true;
        for (const QVariant& item : value.toList()) {
            if (!std::exchange(first, false))
                out.append(u',');
            write(item, out);
        }
        out.append(u']');
        return;
    }
    case QMetaType::QVariantMap: {
        out.append(u'{');
        bool first = true;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!std::exchange(first, false))
                out.append(u',');
            Json::writeText(it.key(), out);
            out.append(u':');
            write(it.value(), out);
        }
        out.append(u'}');
        return;
    }
    default: break;
    }
    if (value.metaType() == QMetaType::fromType<Value>()) {
        const QTimeZone zone = zone_;
        out.append(Json::write(value.value<Value>(), [&zone](Value& v) { mapping::writeDates(v, zone); }));
    } else if (const auto cls = ModelClass::of(value.metaType())) {
        writeModel(value.constData(), *cls, out);
    } else if (ModelClass::listAccessOf(value.metaType())) {
        writeList(value.constData(), value.metaType(), out);
    } else {
        out.append(u"null");
    }
}

void ModelWriter::writeModel(const void* instance, const ModelClass& cls, QString& out) const
{
    out.append(u'{');
    bool first = true;
    for (const Member& member : cls.membersByName()) {
        if (!std::exchange(first, false))
            out.append(u',');
        Json::writeText(member.name, out);
        out.append(u':');
        writeMember(instance, member, out);
    }
    out.append(u'}');
}

// Members of the common kinds are read as what they are declared, without a variant.
void ModelWriter::writeMember(const void* instance, const Member& member, QString& out) const
{
    const auto as = [&](auto value) {
        ModelClass::read(instance, member, &value);
        return value;
    };
    switch (member.kind) {
    case MemberKind::Text: writeText(as(QString()), out); return;
    case MemberKind::Real: writeReal(as(0.0), out); return;
    case MemberKind::Integer: out.append(QString::number(as(qint32(0)))); return;
    case MemberKind::Unsigned: out.append(QString::number(as(quint32(0)))); return;
    case MemberKind::Boolean: out.append(as(false) ? u"true" : u"false"); return;
    case MemberKind::Date: writeDate(as(QDateTime()), out); return;
    case MemberKind::Model:
    case MemberKind::TypedList: {
        QVariant held(member.type);
        ModelClass::read(instance, member, held.data());
        if (member.kind == MemberKind::Model)
            writeModel(held.constData(), *ModelClass::of(member.type), out);
        else
            writeList(held.constData(), member.type, out);
        return;
    }
    default: write(ModelClass::get(instance, member), out); return;
    }
}

void ModelWriter::writeList(const void* list, QMetaType listType, QString& out) const
{
    const platform::data::ListAccess* access = ModelClass::listAccessOf(listType);
    const ModelClass element = *ModelClass::elementOf(listType);
    out.append(u'[');
    for (qsizetype i = 0; i < access->size(list); ++i) {
        if (i > 0)
            out.append(u',');
        writeModel(access->at(list, i), element, out);
    }
    out.append(u']');
}

void ModelWriter::writeText(const QString& text, QString& out) const
{
    if (text.isNull()) {
        out.append(u"null");
        return;
    }
    Value value(text);
    mapping::writeDates(value, zone_);
    Json::writeText(value.isText() ? value.toText() : text, out);
}

void ModelWriter::writeDate(const QDateTime& date, QString& out) const
{
    if (!date.isValid()) {
        out.append(u"null");
        return;
    }
    Json::writeText(ServerDate::dateToServerDate2(date, true, zone_), out);
}

}  // namespace com::velqorapp
