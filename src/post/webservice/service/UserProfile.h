#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/UserProfileRespond.h"

#include <QDateTime>

namespace post::webservice::service {

// Reads the user's profile (Id 0, every field none) or saves the edited form
// (Id 1); the answer holds the stored profile either way.
class UserProfile : public BaseCaller {
    Q_OBJECT
public:
    explicit UserProfile(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                         const QDateTime& maximomOfflineData = QDateTime());

    type::UserProfileRespond& data() { return dataAs<type::UserProfileRespond>(); }
    // ImageFile is the picture as Base64 text; Gender 1 is a man, 2 a woman.
    void load(const QString& EmailAddress = QString(), int Id = 0, const QString& ImageFile = QString(),
              const QString& FirstName = QString(), const QString& NationalCode = QString(),
              const QString& LastName = QString(), const QDateTime& BornDate = QDateTime(),
              const QString& Phone = QString(), const QString& GenderTitle = QString(), int Gender = 0);
};

} // namespace post::webservice::service
