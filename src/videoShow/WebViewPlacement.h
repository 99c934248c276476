#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/Callback.h"
#include "platform/web/WebView.h"

#include <QPointer>

#include <memory>

namespace videoShow {

// Keeps a web view over a display item, frame by frame: over the item's
// bounds on the screen, and on the screen only while the item can be
// touched at its centre (a dialog or a menu over it takes the view away
// until it goes).
class WebViewPlacement
{
public:
    // With `mapToWindow` the stage's rectangle is mapped into the window
    // that shows the stage scaled (the desktop build).
    WebViewPlacement(platform::display::DisplayObject& item, bool mapToWindow);
    ~WebViewPlacement();
    WebViewPlacement(const WebViewPlacement&) = delete;
    WebViewPlacement& operator=(const WebViewPlacement&) = delete;

    // Places the view now (when the item is on the stage) and every frame.
    void start(std::shared_ptr<platform::web::WebView> view);
    // Ends the placement and takes the view off the screen.
    void stop();
    void place();

private:
    QPointer<platform::display::DisplayObject> item_;
    bool mapToWindow_;
    std::shared_ptr<platform::web::WebView> view_;
    platform::events::Callback onFrame_;
};

} // namespace videoShow
