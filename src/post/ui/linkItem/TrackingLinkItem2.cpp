/*
 * Shows one tracking event by adding a caption for its kind to the date and description row of
 * EventRow. setUp reads the event from the link, sets the caption and leaves the rest to
 * showEvent.
 */
#include "post/ui/linkItem/TrackingLinkItem2.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/webservice/type/SingleTrackingRespond2.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using post::webservice::type::SingleTrackingRespondResultModelTableModel2;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::TrackingLinkItem2)

TrackingLinkItem2::TrackingLinkItem2()
    : EventRow(QStringLiteral("date_mc"), QStringLiteral("describe_mc")),
      type_mc(&platform::screens::part<TitleText>(*this, QStringLiteral("type_mc")))
{
}

QString TrackingLinkItem2::caption(double type)
{
    // The kind is a double and must match exactly: 2 finds its caption, while 2.5, 0 and NaN fall
    // through to the empty text.
    if (type == 1)
        return QStringLiteral("وارده به نقطه مبادله");
    if (type == 2)
        return QStringLiteral("صادره از نقطه مبادله");
    if (type == 3)
        return QStringLiteral("ورود به توزیع");
    if (type == 4)
        return QStringLiteral("باجه معطله");
    return QString("");
}

void TrackingLinkItem2::setUp(const contents::LinkData& linkData)
{
    // Data of an unrelated type yields a default-constructed event instead of an error.
    const auto event = linkData.dynamicData.value<SingleTrackingRespondResultModelTableModel2>();
    type_mc->setUp(caption(event.Type), true, false, 0, drawnAsText);
    showEvent(linkData, event.TFDate, event.State, event.Describe);
}

} // namespace post::ui::linkItem
