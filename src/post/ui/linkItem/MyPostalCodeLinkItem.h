#pragma once

#include "contents/displayPages/LinkItem.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TitleText;
}

namespace post::ui::linkItem {

// One item of the postal box: its unique code and the role the searched
// code's owner had for it. A tap on it opens nothing.
class MyPostalCodeLinkItem : public contents::displayPages::LinkItem
{
    Q_OBJECT
public:
    Q_INVOKABLE MyPostalCodeLinkItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;

    // Receiver, sender, or both; none for any other value.
    static QString role(double ssnType);

private:
    QPointer<appManager::displayContentElemets::TitleText> barCode_mc;
    QPointer<appManager::displayContentElemets::TitleText> desc_mc;
};

} // namespace post::ui::linkItem
