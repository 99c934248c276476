/*
 * Follows the item by running place on each of its ENTER_FRAME events. start and stop pair the
 * listener with the view, and start calls stop first, so a second start neither listens twice nor
 * leaves the old view attached. The item is watched through a QPointer and may be gone before the
 * placement.
 */
#include "videoShow/WebViewPlacement.h"

#include "Obj.h"
#include "platform/display/Stage.h"
#include "videoShow/StageVideoPage.h"

using platform::events::Event;

namespace videoShow {

WebViewPlacement::WebViewPlacement(platform::display::DisplayObject& item, bool mapToWindow)
    : item_(&item), mapToWindow_(mapToWindow), onFrame_([this] { place(); })
{
}

WebViewPlacement::~WebViewPlacement()
{
    stop();
}

void WebViewPlacement::start(std::shared_ptr<platform::web::WebView> view)
{
    stop();
    view_ = std::move(view);
    if (item_)
        item_->addEventListener(Event::ENTER_FRAME, onFrame_);
    place();
}

void WebViewPlacement::stop()
{
    if (item_)
        item_->removeEventListener(Event::ENTER_FRAME, onFrame_);
    if (view_ && !view_->isDisposed())
        view_->detach();
    view_.reset();
}

void WebViewPlacement::place()
{
    if (!view_ || view_->isDisposed())
        return;
    const platform::display::Stage* stage = item_ ? item_->stage() : nullptr;
    if (stage == nullptr) {
        if (view_->isAttached())
            view_->detach();
        return;
    }
    const QRectF port = item_->getBounds(stage);
    // Set before attaching, so the view does not appear at its previous place.
    view_->setViewPort(mapToWindow_ ? StageVideoPage::toWindow(port, stage->stageSize(), stage->viewSize())
                                    : port.toRect());
    const bool uncovered = Obj::isAccesibleByMouse(item_.data());
    // Attaches or detaches only on a change, since this runs every frame.
    if (uncovered && !view_->isAttached())
        view_->attach();
    else if (!uncovered && view_->isAttached())
        view_->detach();
}

} // namespace videoShow
