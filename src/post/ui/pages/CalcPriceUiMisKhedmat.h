#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/SubmitRequestManager.h"
#include "post/webservice/service/CalcPrice.h"
#include "post/webservice/type/UserRequestRespondResultModel.h"

#include <QPointer>
#include <QStringList>

#include <optional>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace contents::displayPages {
class DynamicLinks;
}
namespace post::core {
class EventManager;
}

namespace post::ui::pages {

class PreLoader;

// The price calculator's result: it asks the server to price the form's
// model and lists the cost components that the form's flags allow, under
// the total. A reply without a price sends the user back to the form.
class CalcPriceUiMisKhedmat : public core::SubmitRequestManager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using Model = webservice::type::UserRequestRespondResultModel;

    static inline const QString cannotCompute =
        QStringLiteral("سیتم قادر به محاسبه نرخ مرسوله نمی باشد لطفا اطلاعات ورودی را مجددا بررسی نمایید");
    static constexpr double pageWidth = 768;
    static constexpr double visibleHeight = 896.2;

    // One component of the price: the reply's field (none for an entry that
    // never makes a row) and its caption.
    struct Component {
        const char* field;
        const char* caption;
    };
    static const std::vector<Component>& components();

    Q_INVOKABLE CalcPriceUiMisKhedmat();

    void setUp(const contents::PageData& pageData) override;

private:
    void result();
    contents::PageData rows() const;
    void showTotal();
    void goBack();
    void openDetails();
    void showError(core::EventManager* event);
    void unload();

    QPointer<PreLoader> loader;
    QPointer<appManager::displayContentElemets::TitleText> OutTotalAmount_mc;
    QPointer<platform::display::Clip> details_mc;
    QPointer<platform::display::Clip> detailMovie_mc;
    QPointer<contents::displayPages::DynamicLinks> list;
    platform::runtime::LaterOwned<webservice::service::CalcPrice> caller;
    QStringList flags;
    std::optional<Model> model;
};

} // namespace post::ui::pages
