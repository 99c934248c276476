/*
 * Registers the unit-count reply and turns its loosely typed Result into display text.
 */
#include "post/webservice/type/GetIsicRecordRespond.h"

#include "platform/data/EcmaNumber.h"
#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registered =
    platform::data::ModelClass::registerModel<GetIsicRecordRespond>(QStringLiteral("post.webservice.type.GetIsicRecordRespond"));
} // namespace

QString GetIsicRecordRespond::units() const
{
    // Int 12 and double 12.0 both become the double 12 and so read alike; an invalid Result gives
    // an empty string.
    switch (Result.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return platform::data::EcmaNumber::toText(Result.toDouble());
    default: return Result.toString();
    }
}

} // namespace post::webservice::type
