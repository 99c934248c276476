#pragma once

#include "post/webservice/type/OrderPostAddressRespondResultModel.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// One page of the branches that take counter appointments.
struct OrderPostAddressRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QVariant ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::OrderPostAddressRespondResultModel> Result MEMBER Result)
public:
    static constexpr int pageSize = 20;

    double ErrorId = std::nan("");
    QVariant ErrorTitle;
    QList<OrderPostAddressRespondResultModel> Result;

    // The branch list takes only a clean page; any other shows the title.
    bool accepted() const { return ErrorId == 0; }
    // A full page lets the list ask for the next one; a shorter page is the last.
    bool hasNextPage() const { return Result.size() >= pageSize; }
};

} // namespace post::webservice::type
