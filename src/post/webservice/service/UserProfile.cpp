#include "post/webservice/service/UserProfile.h"

#include "ServerDate.h"

namespace post::webservice::service {

namespace {

QVariant serverDateOrNull(const QDateTime& date)
{
    return date.isValid() ? QVariant(ServerDate::dateToServerDate2(date)) : QVariant();
}

} // namespace

UserProfile::UserProfile(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("//api/mainapi/UserProfile"), QVariant::fromValue(type::UserProfileRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData)
{
    // The fresh answer after a saved one is the whole profile: a member it
    // sends as null (a removed picture) must not keep the saved answer's value.
    mapEachAnswerOntoInitialModel();
}

void UserProfile::load(const QString& EmailAddress, int Id, const QString& ImageFile, const QString& FirstName,
                       const QString& NationalCode, const QString& LastName, const QDateTime& BornDate,
                       const QString& Phone, const QString& GenderTitle, int Gender)
{
    // A save changes the stored profile: from then on nothing of this caller
    // is answered from or kept in the offline cache.
    if (Id != 0)
        neverCacheAnswers();
    onlyReads(Id == 0);
    loadParam(QVariantMap{
        {QStringLiteral("EmailAddress"), EmailAddress},
        {QStringLiteral("Id"), Id},
        {QStringLiteral("ImageFile"), ImageFile},
        {QStringLiteral("FirstName"), FirstName},
        {QStringLiteral("NationalCode"), NationalCode},
        {QStringLiteral("LastName"), LastName},
        {QStringLiteral("BornDate"), serverDateOrNull(BornDate)},
        {QStringLiteral("Phone"), Phone},
        {QStringLiteral("GenderTitle"), GenderTitle},
        {QStringLiteral("Gender"), Gender},
    });
}

} // namespace post::webservice::service
