#pragma once

#include "post/ui/pages/InfoPage.h"

#include <QPointer>

class ScrollVQ;

namespace appManager::displayContentElemets {
class TextParag;
}
namespace post::webservice::service {
class About;
}

namespace post::ui::pages {

// The operator's text about itself, in a page that scrolls.
class AboutUs : public InfoPage
{
    Q_OBJECT
public:
    static constexpr double visibleHeight = 896.2;
    // The visible rectangle reaches some 90 px under the footer: the scrolled
    // area runs on past the page's foot by this much, so that the text's last
    // line scrolls out above the footer.
    static constexpr double footRoom = 124;

    Q_INVOKABLE AboutUs();

    void setUp(const contents::PageData& pageData) override;

    appManager::displayContentElemets::TextParag* text() const { return aboutUs_mc; }
    ScrollVQ* scroller() const { return scroller_; }

protected:
    void answered() override;

private:
    QPointer<appManager::displayContentElemets::TextParag> aboutUs_mc;
    QPointer<ScrollVQ> scroller_;
    post::webservice::service::About* about = nullptr;
};

} // namespace post::ui::pages
