#pragma once

#include "contents/displayPages/LinkItem.h"
#include "platform/runtime/LaterOwned.h"
#include "post/webservice/service/SubmitPorterageOrder.h"
#include "post/webservice/type/PorterageOrderRespondResultModel.h"

namespace post::ui::linkItem {

// One carrier's offer for an order: date, price, carrier, description and
// rating. An offer still open can be accepted (after a question); one whose
// work is done leads to the carrier's rating. The first three rows show
// the second look.
class PorterageOrderLinkItem : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    using Offer = webservice::type::PorterageOrderRespondResultModel;

    static inline const QString askAccept = QStringLiteral("از انتخاب این پیشنهاد اطمینان دارید؟");
    static constexpr int acceptableStatus = 0;
    static constexpr int ratableStatus = 4;
    static constexpr double rowGap = 10;
    static constexpr unsigned firstRows = 3;

    Q_INVOKABLE PorterageOrderLinkItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;
    double height() const override;

private:
    void fill();
    void askToAccept();
    void accept();
    void accepted();
    void openRating();
    void unload();

    Offer offer;
    platform::runtime::LaterOwned<webservice::service::SubmitPorterageOrder> caller;
};

} // namespace post::ui::linkItem
