/*
 * Registers the autocomplete reply types under dotted names during static initialisation, and
 * makes list links from predictions.
 */
#include "googleAPI/type/AutocompleteResult.h"

#include "platform/data/ModelClass.h"

namespace googleAPI::type {

namespace {
using platform::data::ModelClass;
// The constants exist for the effect of their initialisers, which run in the order written, parts
// before the types that hold them.
const auto registeredMatch =
    ModelClass::registerModel<matched_substringsClass>(QStringLiteral("googleAPI.type.matched_substringsClass"));
const auto registeredFormatting =
    ModelClass::registerModel<structured_formattingClass>(QStringLiteral("googleAPI.type.structured_formattingClass"));
const auto registeredTerm = ModelClass::registerModel<termsClass>(QStringLiteral("googleAPI.type.termsClass"));
const auto registeredPrediction =
    ModelClass::registerModel<predictionClass>(QStringLiteral("googleAPI.type.predictionClass"));
const auto registeredResult =
    ModelClass::registerModel<AutocompleteResult>(QStringLiteral("googleAPI.type.AutocompleteResult"));
} // namespace

contents::LinkData predictionClass::linkData() const
{
    contents::LinkData link;
    link.name = description;
    // The variant holds a copy of the whole prediction, so place_id stays readable from the link
    // after the answer is replaced.
    link.dynamicData = QVariant::fromValue(*this);
    return link;
}

} // namespace googleAPI::type
