#pragma once

#include "contents/displayPages/LinkItemChangeableSize.h"
#include "post/core/SubmitRequestManager.h"

#include <QPointer>

namespace post::ui::pages {
class ChekButton;
}

namespace post::ui::linkItem {

// A kept order: its title and, opened, the parcel, the sender and the
// receiver. The tick adds it to the batch (in ticking order); the edit
// button makes it the wizard's order. The row shows the kept record itself.
class SubmitRequestListLinkItem : public contents::displayPages::LinkItemChangeableSize
{
    Q_OBJECT
public:
    using OrderRef = post::core::SubmitRequestManager::OrderRef;

    static constexpr double closedHeight = 170;
    static constexpr double rowGap = 15;
    static inline const QString editPageId = QStringLiteral("submitrequest1");

    Q_INVOKABLE SubmitRequestListLinkItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;
    double height() const override;

    const OrderRef& order() const { return order_; }
    pages::ChekButton* tick() const { return selectItem; }
    platform::display::Clip* editButton() const { return editRequest_mc; }
    platform::display::Clip* openButton() const { return openLinkItem_mc; }
    platform::display::DisplayObject* openPart() const { return getSize_mc; }

protected:
    void changeing(int SizePrecent_p) override;

private:
    void showTexts();
    void openOrClose();
    void ticked();
    void edit();
    void setTitle(const QString& name, const QString& text, bool shaped = true);
    void setParagraph(const QString& name, const QString& text);
    // The first part of that name at any depth, or none: the Part names each
    // text only where it is drawn.
    platform::display::DisplayObject* find(const QString& name) const;
    platform::display::Clip* clip(const QString& name) const;

    QPointer<pages::ChekButton> selectItem;
    QPointer<platform::display::Clip> openLinkItem_mc;
    QPointer<platform::display::Clip> dynamicSizeLinkItem_mc;
    QPointer<platform::display::Clip> editRequest_mc;
    QPointer<platform::display::DisplayObject> getSize_mc;
    OrderRef order_;
};

} // namespace post::ui::linkItem
