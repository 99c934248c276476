#pragma once

#include "contents/PageData.h"
#include "googleAPI/service/PlacesCaller.h"
#include "googleAPI/type/AutocompleteResult.h"

namespace googleAPI::service {

// Place names completed from what the user typed, cities only unless asked
// otherwise. Cached answers are shown at once and fresh for 30 days.
class AutocompletePlaces : public PlacesCaller {
    Q_OBJECT
public:
    AutocompletePlaces();

    static constexpr int freshDays = 30;

    void load(const QString& input, bool onlyCities = true);
    type::AutocompleteResult& data() { return dataAs<type::AutocompleteResult>(); }
    // One link per prediction, in the answer's order.
    contents::PageData pageData();
};

} // namespace googleAPI::service
