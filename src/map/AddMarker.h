#pragma once

#include "map/Map.h"

namespace map {

// The map widget of the pages that let the user choose a point: it reads the
// page's answers and sends GET_MARKER_LIST (a MapEvent on itself) with the
// page's markers, the chosen point last, or switches the map between its
// area and full screen. After either it loads the page again with the
// markers the page sent, unless a listener hid the map.
//
// Only an answer of its own view's main frame counts (a link or an inner
// frame cannot speak for the user), and an answer reported twice (as a
// navigation and then as its failure) is taken once: the same answer counts
// again only once the page has loaded anew.
class AddMarker : public Map {
    Q_OBJECT
public:
    AddMarker();

    // The page's last answer; before the first one, the markers of the
    // options as {"loaction": [...]}.
    const Value& lastAnswer() const { return lastAnswer_; }

protected:
    void addMarker() override;
    void changing_fun(WebViewEvent* event) override;
    void error(WebViewEvent* event) override;
    void onHTMLLoadComplete(WebViewEvent* event) override;

private:
    void answered(const QString& address);

    Value lastAnswer_;
    QString lastAnswerText_;
};

} // namespace map
