/*
 * Asks the server for the text when the page is set up and, once the answer is in, shows it and
 * builds a scroller to fit. The request stays in about, where answered reads the reply.
 */
#include "post/ui/pages/AboutUs.h"

#include "ScrollVQ.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/ui/pages/InfoTexts.h"
#include "post/webservice/service/About.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TextParag;

PLATFORM_REGISTER_CLASS(post::ui::pages::AboutUs)

AboutUs::AboutUs() : aboutUs_mc(&platform::screens::part<TextParag>(*this, "aboutUs_mc")) {}

void AboutUs::setUp(const contents::PageData&)
{
    about = new post::webservice::service::About(true, true);
    fetch(about, [this] { about->load(); });
}

void AboutUs::answered()
{
    const auto& reply = about->data();
    if (reply.ErrorId == 0)
        showPlainText(*aboutUs_mc, reply.Result);
    // Each answer measures the page anew; the old scroller lets itself go.
    if (scroller_ != nullptr)
        scroller_->unLoad();
    // The bounds are measured after the text is set, so a longer text gives a taller area. An
    // ErrorId other than 0 leaves the text alone but still builds the scroller.
    const double width = 768;
    scroller_ = new ScrollVQ(this, QRectF(0, 0, width, visibleHeight + stageManager::StageManager::stageDelta().height()),
                             QRectF(0, 0, width, getBounds(this).bottom() + footRoom));
}

} // namespace post::ui::pages
