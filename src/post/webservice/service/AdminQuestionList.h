#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/AdminQuestionListRespond.h"

namespace post::webservice::service {

// The questions of the open survey: forOrder "0" for the general survey, "1" for a survey about an order.
class AdminQuestionList : public BaseCaller {
    Q_OBJECT
public:
    explicit AdminQuestionList(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                               const QDateTime& maximomOfflineData = QDateTime());

    type::AdminQuestionListRespond& data() { return dataAs<type::AdminQuestionListRespond>(); }
    void load(const QString& forOrder);
};

} // namespace post::webservice::service
