#pragma once

#include "contents/displayPages/URLPage.h"

namespace post::ui::pages {

// A web address or HTML text named by the page's entry, in the native web
// view, shown once loaded, with the framework's busy clip in the middle.
class WebView : public contents::displayPages::URLPage
{
    Q_OBJECT
public:
    Q_INVOKABLE WebView();
};

} // namespace post::ui::pages
