/*
 * Asks for completions of a typed text and turns the predictions received into a page of links.
 */
#include "googleAPI/service/AutocompletePlaces.h"

namespace googleAPI::service {

AutocompletePlaces::AutocompletePlaces()
    : PlacesCaller(QStringLiteral("/maps/api/place/autocomplete/json"), QVariant::fromValue(type::AutocompleteResult()),
                   true, true, freshDays)
{
}

void AutocompletePlaces::load(const QString& input, bool onlyCities)
{
    QVariantMap fields{{QStringLiteral("input"), input}};
    // Without this field the request is not limited to cities.
    if (onlyCities)
        fields.insert(QStringLiteral("types"), QStringLiteral("(cities)"));
    loadFields(fields);
}

// Builds a new page on each call from the current answer; no predictions give no links.
contents::PageData AutocompletePlaces::pageData()
{
    contents::PageData page;
    for (const type::predictionClass& prediction : data().predictions)
        page.links1.append(prediction.linkData());
    return page;
}

} // namespace googleAPI::service
