// The calculator's form cache: each entry is written the moment it is made;
// the form built again restores itself from it (the steps of buildForm).

#include "post/ui/pages/GetCalcPriceUi.h"

#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/GetCitiesDropDownUi.h"

namespace post::ui::pages {

void GetCalcPriceUi::pageChanged(const QString& pageId)
{
    if (pageId != GetCalcPriceUi::pageId && pageId != breakdownPageId)
        cashObject = std::make_shared<QVariantMap>();
}

void GetCalcPriceUi::cache(const QString& key, const QVariant& value)
{
    if (cashObject == nullptr)
        cashObject = std::make_shared<QVariantMap>();
    cashObject->insert(key, value);
}

void GetCalcPriceUi::uncache(const QString& key)
{
    if (cashObject != nullptr)
        cashObject->remove(key);
}

QVariant GetCalcPriceUi::cached(const QString& key) const
{
    return cashObject != nullptr ? cashObject->value(key) : QVariant();
}

// All four ids as the boxes hold them at the moment of a pick.
void GetCalcPriceUi::cachePlaces()
{
    cache(QStringLiteral("group1_stateMc"), group1_state->Id());
    cache(QStringLiteral("group1_cityMc"), group1_city->Id());
    cache(QStringLiteral("group2_stateMc"), group2_state->Id());
    cache(QStringLiteral("group2_cityMc"), group2_city->Id());
}

void GetCalcPriceUi::cacheBoxes()
{
    if (Tls == -1)
        uncache(QStringLiteral("tls"));
    else
        cache(QStringLiteral("tls"), Tls);
    for (ChekButton* each : boxes)
        cache(each->name() + QStringLiteral("Mc"), each->status);
}

} // namespace post::ui::pages
