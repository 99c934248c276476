#pragma once

#include "contents/displayPages/LinkItem.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class LightImage;
class TitleText;
}

namespace post::ui::linkItem {

// One row of the side menu: its caption and icon. Frame 2 is the row without
// an icon. Rows stand 100 apart whatever is drawn. Signing out, starting an
// order and the start presentation do their part before the page change.
class SliderMenuLinkItem : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    static constexpr double rowHeight = 100;

    Q_INVOKABLE SliderMenuLinkItem();

    void setUp(const contents::LinkData& linkData) override;
    double height() const override { return rowHeight; }
    QString linkId() const { return myLinkData ? myLinkData->id : QString(); }

protected:
    void activateClick() override;

private:
    void askToSignOut();

    QPointer<appManager::displayContentElemets::TitleText> caption;
    QPointer<appManager::displayContentElemets::LightImage> icon;
};

} // namespace post::ui::linkItem
