#pragma once

#include "contents/displayPages/LinkItemChangeableSize.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/LaterOwned.h"
#include "post/webservice/type/UserRequestRespondResultModel.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

namespace post::webservice::service {
class CancelRequest;
class SetPostman;
}
namespace post::ui::pages {
class PreLoader;
}

namespace post::ui::linkItem {

// One of the user's orders on the my-orders page: a header, the parcel, the
// sender and the receiver that open below it, the status, and links to the
// order's price and, once it is done, its survey. During an order's first
// minutes the card asks the server for a postman by itself, again every few
// seconds while the server has none to give.
class UserRequestLinkItem : public contents::displayPages::LinkItemChangeableSize
{
    Q_OBJECT
public:
    using Order = post::webservice::type::UserRequestRespondResultModel;

    static constexpr double closedHeight = 238.5;
    static constexpr double rowGap = 15;
    // How far apart, in whole minutes, the order and the device clock may be
    // for the card to ask for a postman.
    static constexpr qint64 postmanWindowMinutes = 5;
    static constexpr qint64 recheckMs = 5000;
    // Grams; an order this heavy or heavier gets no automatic postman.
    static constexpr double heaviestForPostman = 20000;
    static constexpr int doneStatus = 6;
    static constexpr int messageStatus = 4;
    static constexpr int noPostmanStatus = 7;
    static inline const QString acceptedText = QStringLiteral("قبول مرسوله");
    static inline const QString cancelQuestion = QStringLiteral("آیا از لغو این درخواست اطمینان دارید؟");
    static inline const QString pricePageId = QStringLiteral("calcpriceUi");
    static inline const QString surveyPageId = QStringLiteral("SurvayPage");
    static inline const QString postmanPageId = QStringLiteral("requstpostmanUi");

    Q_INVOKABLE UserRequestLinkItem();
    // Taps always reach the card's own buttons, whatever the first flag says.
    explicit UserRequestLinkItem(bool mouseChildAccept, bool searchForElements = true);
    ~UserRequestLinkItem() override;

    void setUp(const contents::LinkData& linkData) override;
    // A tap on the card's body opens nothing: its buttons do.
    void imSelected(Event* event = nullptr) override;
    double height() const override;

    // Whether the order, placed at orderTime, still asks for a postman at now.
    static bool inPostmanWindow(const QDateTime& orderTime, const QDateTime& now);
    // The order's own conditions: no postman yet, not status 7, lighter than the limit.
    static bool mayAskForPostman(const Order& order);

    const Order& order() const { return order_; }
    platform::display::Clip* openButton() const { return openLinkItem_mc; }
    platform::display::Clip* openPart() const { return dynamicSizeLinkItem_mc; }
    platform::display::DisplayObject* blocks() const { return getSize_mc; }
    pages::PreLoader* preLoader() const { return preLoader_; }
    bool recheckPending() const { return recheckTimer != 0; }
    const post::webservice::service::SetPostman* postmanCaller() const { return postmanCall.get(); }

    // The two actions that no part of the card offers.
    void cancelSubmit_fun();
    void requestPostman_fun();

protected:
    void changeing(int SizePrecent_p) override;

private:
    void fill();
    void showStatus();
    void stackBlocks();
    void openLinkItem_fun();
    void calcPrice_fun();
    void gotoNazarSanji();
    void openWithOrder(const QString& pageId);
    void changeTo(const QString& pageId);
    void chekIsToSetPostManList();
    void setPostMan();
    void setPostManResult();
    void setPostConnectionError();
    void onDown();
    void onDownCancelRequest();
    void cancelResult();
    void cancelFailed();
    void cancelConnectionError();
    void dropPostmanCall();
    void dropCancelCall();
    void unload();

    QPointer<platform::display::Clip> Status_mc;
    QPointer<platform::display::Clip> openLinkItem_mc;
    QPointer<platform::display::Clip> dynamicSizeLinkItem_mc;
    QPointer<platform::display::Clip> nazarSanji_mc;
    QPointer<platform::display::Clip> cancelSubmit_mc;
    QPointer<platform::display::DisplayObject> getSize_mc;
    QPointer<pages::PreLoader> preLoader_;
    Order order_;
    platform::runtime::LaterOwned<post::webservice::service::SetPostman> postmanCall;
    platform::runtime::LaterOwned<post::webservice::service::CancelRequest> cancelCall;
    platform::runtime::Clock::TimerId recheckTimer = 0;
};

} // namespace post::ui::linkItem
