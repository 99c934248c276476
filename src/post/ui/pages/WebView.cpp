#include "post/ui/pages/WebView.h"

#include "contents/Config.h"
#include "contents/Contents.h"
#include "contents/displayElements/TamriskPreLoader.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/Footer.h"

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
    // The native view is drawn over the whole display: the area ends at the
    // footer's top, or the view would hide the footer's tabs and take their taps.
    Footer::endAtTheTop(*this, area().height(), [this](double height) { setAreaHeight(height); });
}

} // namespace post::ui::pages
