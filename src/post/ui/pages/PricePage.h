#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/SubmitRequestManager.h"
#include "post/webservice/service/CalcPrice.h"
#include "post/webservice/type/CalcPriceRespondResultModel.h"
#include "post/webservice/type/UserRequestRespondResultModel.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace post::core {
class EventManager;
}

namespace post::ui::pages {

class PreLoader;

// What the pages that show a price share: the price call and its reply's
// check, the total (or the server's message, or the cannot-compute message
// and a step back), the details that open from frame 2, and the page that
// scrolls as a whole. Each page shows the cost components its own way.
class PricePage : public core::SubmitRequestManager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using Reply = webservice::type::CalcPriceRespondResultModel;
    using Row = webservice::type::UserRequestRespondResultModel;

    static inline const QString cannotCompute =
        QStringLiteral("سیتم قادر به محاسبه نرخ مرسوله نمی باشد لطفا اطلاعات ورودی را مجددا بررسی نمایید");
    static constexpr double pageWidth = 768;
    static constexpr double visibleHeight = 896.2;

    // The values after the first fourteen, at the price operation's defaults.
    struct Options {
        bool SendPlaceType = false;
        int Tls = -1;
        bool ServiceTable = false;
        bool IsCOT = false;
        bool ElectronicTwoReceiptant = false;
        bool SmsService = false;
        bool TwoReceiptant = false;
        bool IsBulkConsign = false;
        bool IsExpress = false;
        bool ElectronicDue = false;
        int ExtraTime = 0;
    };

    // An amount in Rials as the price pages show it: its decimal text, the
    // whole part in groups of three; an amount the reply lacks shows as 0.
    static void showAmount(appManager::displayContentElemets::TitleText& field, double amount);
    // The reply's amount of that name.
    static double amountOf(const Reply& reply, const char* field);
    // A text that should hold a whole number, as the price operation takes it: 0 when it holds none.
    static int wholeNumberOf(const QString& text);

protected:
    PricePage();

    // Cancels the page's earlier price call and makes a new one that answers the page.
    webservice::service::CalcPrice& newCall();
    // Sends an order row's first fourteen values, with its destination code given apart.
    void loadRow(const Row& row, int destinationCode, const Options& options);
    // The reply passed the check: the page shows its cost components.
    virtual void showAmounts(const Reply& reply) = 0;

    QPointer<platform::display::Clip> detailMovie_mc;

private:
    void result();
    void showTotal(const Reply& reply);
    void goBack();
    void openDetails();
    void showError(core::EventManager* event);
    void unload();

    QPointer<PreLoader> loader;
    QPointer<appManager::displayContentElemets::TitleText> OutTotalAmount_mc;
    QPointer<platform::display::Clip> details_mc;
    platform::runtime::LaterOwned<webservice::service::CalcPrice> caller;
};

} // namespace post::ui::pages
