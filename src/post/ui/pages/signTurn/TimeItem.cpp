/*
 * Builds the row for one hour of a branch's day: it writes the hour and fills the strip with one
 * button per slot. setUp first removes the buttons of an earlier call, then spreads new ones over
 * the area of time_area_mc, which only serves as a measure and is hidden.
 */
#include "post/ui/pages/signTurn/TimeItem.h"

#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/ui/pages/signTurn/SignTimeMinutes.h"
#include "post/ui/pages/signTurn/SignTurnStatics.h"
#include "post/webservice/type/OrderPostAddressRespondResultModelActivityModel.h"

#include <cmath>

namespace post::ui::pages::signTurn {

using platform::display::Clip;
using platform::display::DisplayObject;
using platform::display::TextField;
using platform::screens::part;
using webservice::type::OrderPostAddressRespondResultModelActivityModel;

PLATFORM_REGISTER_CLASS(post::ui::pages::signTurn::TimeItem)

TimeItem::TimeItem()
    : LinkItem(true, false),
      houre_mc(&part<TextField>(*this, "houre_mc")),
      lable_mc(&part<Clip>(*this, "lable_mc")),
      time_area_mc(&part<DisplayObject>(*this, "time_area_mc"))
{
}

void TimeItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    dropSlots();
    const auto entry = linkData.dynamicData.value<OrderPostAddressRespondResultModelActivityModel>();
    const QDateTime s = entry._currentDate;
    const int hour = s.time().hour();
    houre_mc->setText(QString::number(hour));
    lable_mc->gotoAndStop(hour >= 12 ? 2 : 1);

    const QDateTime e = SignTurnStatics::nextFullHour(s);
    const double waiting = entry.Waiting * 60 * 1000;
    const qint64 w = waiting >= 1 ? qint64(std::floor(waiting)) : 0;
    // The division drops what does not fill a slot: from 08:30 with 15 minutes, 1800000 / 900000
    // gives 2 slots; from 09:00 with 25 minutes it also gives 2, and the last 10 minutes are not
    // offered.
    const qint64 n = w > 0 ? s.msecsTo(e) / w : 0;
    const QRectF strip(time_area_mc->x(), time_area_mc->y(), time_area_mc->width(), time_area_mc->height());
    for (qint64 i = 0; i < n; ++i) {
        auto button = platform::display::make<SignTimeMinutes>();
        const double width = strip.width() / double(n);
        // The earliest slot ends at the right edge: four slots on a strip 300 wide start 225, 150,
        // 75 and 0 from its left.
        button->setX(strip.x() + strip.width() - width * double(i + 1));
        button->setY(strip.y());
        addChild(button);
        button->setUp(s.addMSecs(i * w), width);
        slots_.push_back(button.get());
    }
    time_area_mc->setVisible(false);
}

void TimeItem::imSelected(Event*) {}

// A row given a new hour in place starts from an empty strip.
void TimeItem::dropSlots()
{
    // slots_ holds plain pointers, so it is emptied together with the removal and keeps none to a
    // button that has left the row.
    for (SignTimeMinutes* button : slots_)
        removeChild(button);
    slots_.clear();
}

} // namespace post::ui::pages::signTurn
