#pragma once

#include "contents/displayPages/LinkItem.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TitleText;
}

namespace post::ui::linkItem {

// One cost component of a price: its caption and its amount. A tap does nothing.
class CalcPriceUiMisKhedmatLinkItesm : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    Q_INVOKABLE CalcPriceUiMisKhedmatLinkItesm();

    // The link's name is the caption, its dynamic data the amount.
    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;

private:
    QPointer<appManager::displayContentElemets::TitleText> title_mc;
    QPointer<appManager::displayContentElemets::TitleText> value_mc;
};

} // namespace post::ui::linkItem
