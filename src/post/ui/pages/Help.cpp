/*
 * Shows a web page over the area of helpRectangel_mc: the constructor sizes that area, arrival on
 * the stage opens the web view there, and removal unloads it.
 */
#include "post/ui/pages/Help.h"

// The framework's web view; a bare "WebView.h" would find this folder's page of that name.
#include "../../../WebView.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "platform/events/Event.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(post::ui::pages::Help)

Help::Help() : helpRectangel_mc(&platform::screens::part<platform::display::DisplayObject>(*this, "helpRectangel_mc"))
{
    // Adds the stage's height difference to the drawn height, so 800 with a difference of 100
    // becomes 900. It is done before onStage() can hand the rectangle to the web view.
    helpRectangel_mc->setHeight(helpRectangel_mc->height() + stageManager::StageManager::stageDelta().height());
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &Help::onStage));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &Help::offStage));
}

QString Help::address()
{
    QString domain = contents::Contents::config().domain;
    // Drops every trailing slash, so a domain ending in two of them loses both before a single one
    // is added back.
    while (domain.endsWith(u'/'))
        domain.chop(1);
    return domain + u'/' + helpPath;
}

void Help::onStage()
{
    ::WebView::setup(helpRectangel_mc, address(), stage());
}

void Help::offStage()
{
    ::WebView::unload();
}

} // namespace post::ui::pages
