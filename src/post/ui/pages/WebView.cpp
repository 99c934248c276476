#include "post/ui/pages/WebView.h"

#include "contents/Config.h"
#include "contents/Contents.h"
#include "contents/displayElements/TamriskPreLoader.h"
#include "platform/runtime/ClassRegistry.h"

namespace post::ui::pages {

PLATFORM_REGISTER_CLASS(post::ui::pages::WebView)

namespace {

QRectF area()
{
    const QRectF page = contents::Contents::config().pageRect();
    return QRectF(0, 0, page.width(), page.height() - 25);
}

} // namespace

WebView::WebView()
    : URLPage(area(), platform::display::make<contents::displayElements::TamriskPreLoader>())
{
}

} // namespace post::ui::pages
