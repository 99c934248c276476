#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/PostAdminQuestionRequest.h"
#include "post/webservice/type/PostAdminQuestionRespond.h"

#include <QList>

namespace post::webservice::service {

// Sends the answers of a survey: the body is a JSON array of one answer
// object per question, in the order of the list. Sending changes the
// server's state, so it is never answered from the offline cache.
class PostAdminQuestion : public BaseCaller {
    Q_OBJECT
public:
    explicit PostAdminQuestion(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                               const QDateTime& maximomOfflineData = QDateTime());

    type::PostAdminQuestionRespond& data() { return dataAs<type::PostAdminQuestionRespond>(); }
    void load(const QList<type::PostAdminQuestionRequest>& answers);
};

} // namespace post::webservice::service
