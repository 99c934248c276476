#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/SubmitRequestRespond.h"
#include "post/webservice/type/SubmitRequestRespondModel.h"

#include <QList>
#include <QVariantMap>

namespace post::webservice::service {

// Submits a batch of orders kept for later, never answered from the offline
// cache (see SubmitRequest).
class SubmitRequestList : public BaseCaller {
    Q_OBJECT
public:
    SubmitRequestList();

    type::SubmitRequestRespond& data() { return dataAs<type::SubmitRequestRespond>(); }
    // One object per order under "UserRequestViewModels", in the given order.
    void load(const QList<type::SubmitRequestRespondModel>& submitRequestList);
    // The request object that load sends.
    static QVariantMap batchOf(const QList<type::SubmitRequestRespondModel>& submitRequestList);
    // The same as JSON text, written into room made once for the photos.
    static QString batchText(const QList<type::SubmitRequestRespondModel>& submitRequestList);
};

} // namespace post::webservice::service
