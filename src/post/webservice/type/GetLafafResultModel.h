/*
 * Holds the decoded packing sizes as two separate lists, both empty until they are filled.
 */
#pragma once

#include "post/webservice/type/GetLafafResultModelBoxModel.h"
#include "post/webservice/type/GetLafafResultModelPocketModel.h"

#include <QList>
#include <QObject>

namespace post::webservice::type {

// The packing sizes, envelopes and boxes, each in the server's order.
struct GetLafafResultModel {
    Q_GADGET
    Q_PROPERTY(QList<post::webservice::type::GetLafafResultModelBoxModel> Box MEMBER Box)
    Q_PROPERTY(QList<post::webservice::type::GetLafafResultModelPocketModel> Pocket MEMBER Pocket)
public:
    QList<GetLafafResultModelBoxModel> Box;
    QList<GetLafafResultModelPocketModel> Pocket;

    // Lists compare element by element, so the same sizes in another order count as different.
    friend bool operator==(const GetLafafResultModel&, const GetLafafResultModel&) = default;
};

} // namespace post::webservice::type
