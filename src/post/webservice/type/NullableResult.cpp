/*
 * Converts between a typed model and a plain map of its members, using the member list ModelClass
 * keeps for the type.
 */
#include "post/webservice/type/NullableResult.h"

#include "TamriskLogger.h"
#include "com/velqorapp/JSONParser.h"
#include "platform/data/ModelClass.h"
#include "platform/data/PlainCopy.h"

#include <QVariantMap>

namespace post::webservice::type {

using platform::data::ModelClass;
using platform::data::ModelRef;

QVariant NullableResultMapping::plainOf(const QVariant& model)
{
    QVariant held = model;
    ModelRef ref(held);
    QVariantMap members;
    // A type without a registered class yields an empty map, which is still a value and not
    // "nothing".
    if (const auto cls = ModelClass::of(model.metaType()))
        for (const auto& member : cls->members())
            members.insert(member.name, ref.get(member.name));
    return members;
}

bool NullableResultMapping::fill(QVariant& model, const QVariant& plain)
{
    // On false the model is untouched, so setPlain keeps what it held before.
    if (plain.metaType().id() != QMetaType::QVariantMap) {
        TamriskLogger::log(QStringLiteral("A nested Result cannot take a ") + QString::fromUtf8(plain.typeName()));
        return false;
    }
    com::velqorapp::JSONParser::parsParams(platform::data::PlainCopy::of(plain), model);
    return true;
}

} // namespace post::webservice::type
