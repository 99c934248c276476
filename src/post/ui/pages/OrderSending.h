#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/SubmitRequestManager.h"

#include <QPointer>
#include <QString>

namespace restPymService {
class RestPymEvent;
}

namespace post::webservice::service {
class CalcPrice;
class SubmitRequest;
} // namespace post::webservice::service

namespace post::ui::pages {

class SubmitRequestUi;

// One run of the review page's buttons: the price, then the submission or
// the keeping for later. Only one runs at a time, and it lives on its own,
// so that an answer that comes after the review page is gone still finishes
// the order; the review page shown meanwhile only shows the run.
class OrderSending : public post::core::SubmitRequestManager
{
    Q_OBJECT
public:
    static inline const QString noPriceText =
        QStringLiteral("سیتم قادر به محاسبه نرخ مرسوله نمی باشد لطفا اطلاعات ورودی را مجددا بررسی نمایید");
    static inline const QString photoNotKeptText =
        QStringLiteral("تصویر مرسوله خوانده نشد و سفارش ذخیره نشد. لطفا دوباره تلاش نمایید.");
    static inline const QString keptTextKey = QStringLiteral("submitLaterTitle");
    static constexpr long long keptTextMs = 216000000;
    static inline const QString afterSubmitPage = QStringLiteral("userrequestUi");

    // Starts pricing the current order, unless a run is under way.
    static void start(SubmitRequestUi* page, bool keepForLater);
    // A new review page takes over the look of a run under way.
    static void attach(SubmitRequestUi* page);
    static bool isRunning();

    // The price request's number fields as the server reads them: the whole
    // part of the number the text spells, 0 when it spells none.
    static double wholeNumberOf(const QString& text);

private:
    void price();
    void priced();
    void send();
    void sendNow();
    void keep();
    void submitted();
    void submitLost(restPymService::RestPymEvent* event);
    void unreadable(restPymService::RestPymEvent* event);
    void stop();
    void goTo(const QString& pageId, int level);
    bool orderIsCurrent() const { return DataSubmitRequest == order_; }

    static inline platform::display::Ref<OrderSending> current_;

    QPointer<SubmitRequestUi> page_;
    OrderRef order_;
    bool keepForLater_ = false;
    bool running_ = false;
    platform::runtime::LaterOwned<post::webservice::service::CalcPrice> priceCall;
    platform::runtime::LaterOwned<post::webservice::service::SubmitRequest> submitCall;
};

} // namespace post::ui::pages
