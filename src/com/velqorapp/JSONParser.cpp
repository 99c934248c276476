#include "com/velqorapp/JSONParser.h"

#include "TamriskLogger.h"
#include "com/velqorapp/MappingRules.h"
#include "com/velqorapp/ModelWriter.h"
#include "com/velqorapp/OnePassMapper.h"
#include "platform/data/Json.h"
#include "platform/data/ModelClass.h"
#include "platform/system/DeviceZone.h"

namespace com::velqorapp {

using platform::data::Json;
using platform::data::Member;
using platform::data::ModelClass;
using platform::data::Value;

namespace {

[[noreturn]] void notJSON(const Json::Error& error)
{
    throw JSONParser::NotJSON(
        QStringLiteral("JSON text is not valid at %1: %2").arg(error.offset).arg(error.message).toStdString());
}

} // namespace

QVariant& JSONParser::parse(const QString& json, QVariant& target)
{
    return parse(json, target, platform::system::DeviceZone::current());
}

QVariant& JSONParser::parse(const QString& json, QVariant& target, const QTimeZone& zone)
{
    OnePassMapper mapper(json, zone);
    switch (mapper.map(target)) {
    case OnePassMapper::Result::Mapped: return target;
    case OnePassMapper::Result::NotJSON: notJSON(mapper.error());
    case OnePassMapper::Result::TreeWay: break;
    }
    Json::Error error;
    const std::optional<Value> tree =
        Json::parse(json, [&zone](Value& value) { mapping::readDates(value, zone); }, &error);
    if (!tree)
        notJSON(error);
    parsParams(*tree, target);
    return target;
}

void JSONParser::parsParams(const Value& source, QVariant& target)
{
    // The target is filled as the member of a wrapper, so that the rules
    // apply to the target itself first: a typed list is emptied and refilled,
    // while null only empties the wrapper and leaves a model as it was.
    const Member declared = mapping::memberHolding(target);
    if (source.isNull() && mapping::holdsOf(target, declared) == mapping::Holds::Object) {
        TamriskLogger::log(QStringLiteral("But the value is null"));
        return;
    }
    const mapping::Outcome outcome = mapping::outcomeFor(target, declared, QStringLiteral("data"), source);
    if (outcome.what == mapping::Outcome::Fail)
        mapping::logFailedStore(target);
    else if (outcome.what == mapping::Outcome::Store)
        target = outcome.value;
}

QString JSONParser::stringify(const QVariant& object)
{
    return stringify(object, 0);
}

QString JSONParser::stringify(const QVariant& object, qsizetype expectedSize)
{
    QString text;
    if (expectedSize > 0)
        text.reserve(expectedSize);
    ModelWriter(platform::system::DeviceZone::current()).write(object, text);
    text.replace(mapping::dateBeginMarker, QStringLiteral("\\/Date("));
    text.replace(mapping::dateEndMarker, QStringLiteral(")\\/"));
    return text;
}

QVariant JSONParser::makeCopy(const QVariant& model)
{
    TamriskLogger::log(QStringLiteral("Clone created by JSONParser"));
    const auto cls = ModelClass::of(model.metaType());
    QVariant copy = cls ? cls->create() : QVariant();
    return parse(stringify(model), copy);
}

} // namespace com::velqorapp
