#pragma once

#include <QPoint>

namespace platform::web {
class QtWebView;
}

// A tap of the user's at a point of a real web view, as its engine receives one.
void tapEngine(const platform::web::QtWebView& view, QPoint at);
