/*
 * Turns the nine texts of a complaint into one request map. Each passes through one of two
 * helpers, so a blank text goes out as an empty string and a blank service or region as "0".
 */
#include "post/webservice/service/SaveNewQvr.h"

namespace post::webservice::service {

namespace {
// A null QString equals an empty one but still differs in isNull; after this step it no longer
// matters which of the two the caller passed.
QString textOrEmpty(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
// isEmpty holds for null too, so both kinds of blank give "0", while "12" passes unchanged.
QString chosenId(const QString& id) { return id.isEmpty() ? QStringLiteral("0") : id; }
} // namespace

SaveNewQvr::SaveNewQvr(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/SaveNewQvr"), QVariant::fromValue(type::SaveNewQvrRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData)
{
    // Offline data is allowed by default in this constructor, so the cache has to be ruled out
    // here.
    neverCacheAnswers();
}

void SaveNewQvr::load(const QString& Code_Meli, const QString& ComplaintType, const QString& FirstName,
                      const QString& LastName, const QString& Mobile, const QString& Serial_No,
                      const QString& ServiceId, const QString& Title, const QString& To_Org_Id)
{
    // ComplaintType is an id as well but has no "0" fallback: left blank, it goes out empty.
    loadParam(QVariantMap{
        {QStringLiteral("Code_Meli"), textOrEmpty(Code_Meli)},
        {QStringLiteral("ComplaintType"), textOrEmpty(ComplaintType)},
        {QStringLiteral("FirstName"), textOrEmpty(FirstName)},
        {QStringLiteral("LastName"), textOrEmpty(LastName)},
        {QStringLiteral("Mobile"), textOrEmpty(Mobile)},
        {QStringLiteral("Serial_No"), textOrEmpty(Serial_No)},
        {QStringLiteral("ServiceId"), chosenId(ServiceId)},
        {QStringLiteral("Title"), textOrEmpty(Title)},
        {QStringLiteral("To_Org_Id"), chosenId(To_Org_Id)},
    });
}

} // namespace post::webservice::service
