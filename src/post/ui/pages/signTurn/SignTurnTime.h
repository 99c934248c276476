#pragma once

#include "appManager/PageContentBaseClass.h"
#include "platform/runtime/LaterOwned.h"
#include "post/webservice/service/PostOfficeReserveList/PostOfficeReserveList.h"
#include "post/webservice/type/OrderPostAddressRespondResultModel.h"

#include <QDateTime>
#include <QPointer>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace contents::displayPages {
class DynamicLinks;
}

namespace post::ui::pages {
class PreLoader;
}

namespace post::ui::pages::signTurn {

// One day of a branch's counter: its Solar Hijri date and weekday, one row
// per opening hour with that hour's slots, and the buttons to the day
// before and after, from today to the seventh day on. The branch comes as
// the page's dynamic data; without one, or on a day whose hours make no
// sense, the user goes back a step.
class SignTurnTime : public appManager::PageContentBaseClass {
    Q_OBJECT
public:
    static constexpr unsigned lastDay = 7;

    Q_INVOKABLE SignTurnTime();
    ~SignTurnTime() override;

    void setUp(const contents::PageData& pageData) override;

    // The days after today that are shown.
    unsigned daySkipper = 0;
    webservice::type::OrderPostAddressRespondResultModel data;

protected:
    void UnLoad(platform::events::Event* event) override;

private:
    void updateInterface();
    void nextDay();
    void previousDay();
    void loadReservedTimes(const QDateTime& day);
    void reservedTimesAnswered();
    void goBack();

    QPointer<appManager::displayContentElemets::TitleText> current_date_mc;
    QPointer<platform::display::Clip> prev_mc;
    QPointer<platform::display::Clip> next_mc;
    QPointer<contents::displayPages::DynamicLinks> postList_mc;
    QPointer<PreLoader> loader_mc;
    platform::runtime::LaterOwned<webservice::service::PostOfficeReserveList::PostOfficeReserveList> reservedTimes;
};

} // namespace post::ui::pages::signTurn
