/*
 * Adds the session token to requests and turns answers into pages of rows. The four page methods
 * differ in where they find the list: in Result, in the Table within Result, or in the answer
 * itself, forwards or backwards. All of them go through elementsOf and pageOfRows, so typed and
 * plain lists give the same kind of page.
 */
#include "post/webservice/service/BaseCaller.h"

#include "TamriskLogger.h"
#include "platform/data/ModelClass.h"
#include "post/core/SessionLink.h"
#include "post/webservice/type/BaseResult.h"

#include <algorithm>

namespace post::webservice::service {

using platform::data::ModelRef;
using platform::data::TypedList;
using post::webservice::type::BaseResult;

namespace {

// The elements of a typed list, or of a plain list.
QVariantList elementsOf(QVariant list)
{
    TypedList typed(list);
    if (!typed.isValid())
        return list.toList();
    QVariantList elements;
    for (qsizetype i = 0; i < typed.size(); ++i)
        elements.append(typed.at(i));
    return elements;
}

contents::PageData pageOfRows(const QVariantList& rows)
{
    contents::PageData page;
    for (const QVariant& row : rows) {
        // An element that is no row is logged and left out while the rest go on, so the page can
        // have fewer links than the list has elements.
        if (!BaseResult::isRow(row)) {
            TamriskLogger::log(QStringLiteral("A list element is not a row model: ") + QString::fromUtf8(row.typeName()));
            continue;
        }
        page.links1.append(BaseResult::linkData(row));
    }
    return page;
}

QVariant memberOf(QVariant model, const QString& name)
{
    // A registered model is read by its member, anything else as a map. A name missing from the
    // map gives an invalid value.
    if (platform::data::ModelClass::of(model.metaType()))
        return ModelRef(model).get(name);
    return model.toMap().value(name);
}

} // namespace

BaseCaller::BaseCaller(const QString& myWebServiceLocation, const QVariant& RequestedData, bool offlineDataIsOK_v,
                       bool instantOfflineData_v, const QDateTime& maximomOfflineData, bool useGetMethod,
                       [[maybe_unused]] bool parse_p)
    : RestPymServiceCaller(myWebServiceLocation, RequestedData, offlineDataIsOK_v, instantOfflineData_v,
                           maximomOfflineData, useGetMethod)
{
}

void BaseCaller::addHeader()
{
    RestPymServiceCaller::addHeader();
    // The login request goes without a token. For others the header is added even when no token
    // source is set, then with an empty text.
    if (id != LoginServiceId)
        headerList.append({QStringLiteral("Token"), post::core::SessionLink::token ? post::core::SessionLink::token() : QString()});
}

contents::PageData BaseCaller::pageDataResult(const QString&)
{
    return pageOfRows(elementsOf(memberOf(requestedData, QStringLiteral("Result"))));
}

contents::PageData BaseCaller::pageDataTable(const QString&)
{
    // Two steps down: first the answer's Result, then the Table inside it.
    const QVariant result = memberOf(requestedData, QStringLiteral("Result"));
    return pageOfRows(elementsOf(memberOf(result, QStringLiteral("Table"))));
}

contents::PageData BaseCaller::pageData()
{
    return pageOfRows(elementsOf(requestedData));
}

contents::PageData BaseCaller::pageDataRevers()
{
    // The order is turned in a copy, so requestedData keeps its own and a later pageData still
    // runs forwards.
    QVariantList rows = elementsOf(requestedData);
    std::reverse(rows.begin(), rows.end());
    return pageOfRows(rows);
}

} // namespace post::webservice::service
