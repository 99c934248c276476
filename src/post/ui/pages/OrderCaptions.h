#pragma once

#include <QString>

namespace post::ui::pages {

// How an order's coded choices read in the review and in the kept orders.
// Each gives the empty text for a code it has no caption for.
namespace orderCaptions {

// 1 envelope, 2 parcel; the registered service's forms 3 and 4 have none.
QString parcelType(int parcelType);
// The operator's name of the service line: 1, 2, 3 and 5.
QString serviceLine(int parcelServiceType);
// 1, 2, 3 and 5.
QString insuranceType(int insuranceType);

} // namespace orderCaptions

} // namespace post::ui::pages
