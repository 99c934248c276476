/*
 * Unpacks a tracking record from the link data, lets the base row lay it out, and then moves the
 * separator under the resized background.
 */
#include "post/ui/linkItem/GetNezamVazifeLinkIteam.h"

#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/webservice/type/Get_NezamVazifeRespond.h"

namespace post::ui::linkItem {

using post::webservice::type::SingleTrackingRespondResultModelTableModel;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::GetNezamVazifeLinkIteam)

GetNezamVazifeLinkIteam::GetNezamVazifeLinkIteam()
    : EventRow(QStringLiteral("tfDate_mc"), QStringLiteral("Description2_mc")),
      lineSpce_mc(&platform::screens::part<platform::display::DisplayObject>(*this, QStringLiteral("lineSpce_mc")))
{
}

void GetNezamVazifeLinkIteam::setUp(const contents::LinkData& linkData)
{
    // value() gives a default-constructed record when the data holds no convertible type.
    const auto event = linkData.dynamicData.value<SingleTrackingRespondResultModelTableModel>();
    showEvent(linkData, event.TFDate, event.State, event.Describe);
    // Must follow showEvent, which sets the background's height: a bottom at 130 puts the
    // separator at 150.
    lineSpce_mc->setY(backgroundBottom() + separatorGap);
}

} // namespace post::ui::linkItem
