// The calculator's service and option rules: which services the places and
// the weight allow, and which options and delivery times a service offers.

#include "post/ui/pages/GetCalcPriceUi.h"

#include "contents/Contents.h"
#include "platform/data/EcmaNumber.h"
#include "platform/display/TextField.h"
#include "popForm/PopField.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/GetCitiesDropDownUi.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

namespace post::ui::pages {

using tabMenu::TabMenuEvent;
using tabMenu::TabMenuManager;

namespace {

// The delivery-time boxes of a panel and the code each one sets.
struct TimeBox {
    int number;
    int code;
};
const std::vector<TimeBox> timedPanel{{11, 2}, {12, 0}, {13, 1}};
const std::vector<TimeBox> otherPanel{{14, 1}, {15, 2}};

// The panel of a service: the timed one for service 3, the other for 1 and 2.
const std::vector<TimeBox>* panelOf(int service)
{
    if (service == GetCalcPriceUi::timedService)
        return &timedPanel;
    if (service == GetCalcPriceUi::expressService || service == GetCalcPriceUi::registeredService)
        return &otherPanel;
    return nullptr;
}

} // namespace

double GetCalcPriceUi::weight() const
{
    return platform::data::EcmaNumber::fromText(Weight_mc->text().trimmed());
}

void GetCalcPriceUi::setGreyed(platform::display::Container& part, bool greyed)
{
    part.setAlpha(greyed ? greyedAlpha : 1);
    part.setTouchEnabled(!greyed);
    part.setTouchChildren(!greyed);
}

void GetCalcPriceUi::explain(const QString& key)
{
    Hints::show(contents::Contents::lang().t().text(key));
}

void GetCalcPriceUi::onSelectGroupCityCheker()
{
    placeAvailability(false);
    ParcelServiceType = 0;
}

// T5 covers one city, T3 anything else up to its weight.
void GetCalcPriceUi::placeAvailability(bool resetsService)
{
    const bool oneCity = group1_city->Id() == group2_city->Id();
    setGreyed(*T5, !oneCity);
    b5Desable_mc->setVisible(!oneCity);
    if (!oneCity && resetsService && ParcelServiceType == courierService)
        resetService();
    if (oneCity) {
        setGreyed(*T3, true);
        t3Desable2_mc->setVisible(true);
        if (resetsService && ParcelServiceType == timedService)
            resetService();
        return;
    }
    t3Desable2_mc->setVisible(false);
    if (weight() < specialLimit)
        setGreyed(*T3, false);
}

void GetCalcPriceUi::weightChange()
{
    cache(QStringLiteral("Weight"), Weight_mc->text());
    if (weight() > specialLimit) {
        setGreyed(*T3, true);
        b3Desable_mc->setVisible(true);
        if (ParcelServiceType == timedService)
            resetService();
        return;
    }
    b3Desable_mc->setVisible(false);
    if (group1_city->Id() != group2_city->Id())
        setGreyed(*T3, false);
}

void GetCalcPriceUi::resetService()
{
    TabMenuEvent none(TabMenuEvent::SELECT, TabItemParcelServiceType::GROUPNAME, QStringLiteral("T0"));
    TabMenuManager::event().dispatchEvent(none);
    ParcelServiceType = 0;
}

void GetCalcPriceUi::serviceSelected(const QString& name)
{
    ParcelServiceType = numberAfter(name, QStringLiteral("T"));
    cache(QStringLiteral("ParcelServiceType"), name);
    setNonStandardPackageItemVisible();
    setOptionBoxes();
    robot_mc->setY(submit_mc->y() + robotBelowSubmit);
    onChekBoxClicked();
}

void GetCalcPriceUi::setNonStandardPackageItemVisible()
{
    switch (ParcelServiceType) {
    case 0:
        return;
    case timedService:
        tls_1->setVisible(true);
        tls_2->setVisible(false);
        submit_mc->setY(timedSubmitY);
        break;
    case expressService:
    case registeredService:
        tls_1->setVisible(false);
        tls_2->setVisible(true);
        submit_mc->setY(otherSubmitY);
        break;
    default:
        tls_1->setVisible(false);
        tls_2->setVisible(false);
        submit_mc->setY(submitDrawnY);
        break;
    }
    const std::vector<TimeBox>* kept = panelOf(ParcelServiceType);
    for (const std::vector<TimeBox>* panel : {&timedPanel, &otherPanel})
        if (panel != kept)
            for (const TimeBox& each : *panel)
                box(each.number).setup(false, box(each.number).fun);
}

// A greyed box is cleared; an available one keeps its tick; c_10 is never touched.
void GetCalcPriceUi::setOptionBoxes()
{
    const int service = ParcelServiceType;
    const bool none = service == 0;
    const bool narrow = service == timedService || service == courierService;
    clearBox(1, none);
    clearBox(2, none || narrow);
    clearBox(3, none);
    if (narrow)
        box(3).setup(false, box(3).fun);
    for (int number : {4, 5, 6})
        clearBox(number, none || narrow);
    for (int number : {7, 8})
        clearBox(number, service != registeredService);
    clearBox(9, none);
}

void GetCalcPriceUi::clearBox(int number, bool greyed)
{
    ChekButton& each = box(number);
    setGreyed(each, greyed);
    if (greyed)
        each.setup(false, each.fun);
}

void GetCalcPriceUi::setC_3McByParcelTypeStatus()
{
    if (ParcelType != letter)
        return;
    clearBox(3, true);
    onChekBoxClicked();
}

void GetCalcPriceUi::onChekBoxClicked(const QString& name)
{
    NonStandardPackage = ticked(4) || ticked(5);
    followPanel(name);
    Tls = panelTls();
    cacheBoxes();
}

// A tap on a delivery time unticks the other times of its panel.
void GetCalcPriceUi::followPanel(const QString& tapped)
{
    for (const std::vector<TimeBox>* panel : {&timedPanel, &otherPanel}) {
        bool inPanel = false;
        for (const TimeBox& each : *panel)
            inPanel = inPanel || box(each.number).name() == tapped;
        if (!inPanel)
            continue;
        for (const TimeBox& each : *panel)
            if (box(each.number).name() != tapped)
                box(each.number).setup(false, box(each.number).fun);
    }
}

// The code of the ticked time of the service's own panel: a tick left in
// another panel, or in none, times nothing.
int GetCalcPriceUi::panelTls() const
{
    if (const std::vector<TimeBox>* panel = panelOf(ParcelServiceType))
        for (const TimeBox& each : *panel)
            if (ticked(each.number))
                return each.code;
    return -1;
}

} // namespace post::ui::pages
