/*
 * Wraps row models into links and recognises them at run time.
 */
#include "post/webservice/type/BaseResult.h"

#include <QMetaObject>

namespace post::webservice::type {

contents::LinkData BaseResult::linkData(const QVariant& row, const QString& pageId)
{
    contents::LinkData link;
    link.dynamicData = row;
    if (!pageId.isNull())
        link.name = pageId;
    return link;
}

bool BaseResult::isRow(const QVariant& value)
{
    // Types without a meta-object, such as int or QString, give null here and are no rows.
    const QMetaObject* meta = value.metaType().metaObject();
    return meta && meta->inherits(&BaseResult::staticMetaObject);
}

} // namespace post::webservice::type
