#pragma once

#include <QString>

namespace appManager::displayContentElemets {
class TextParag;
}

namespace post::ui::pages {

// A server's text in a paragraph: Persian, justified, plain, without links,
// scroller or effect of its own (the page scrolls).
void showPlainText(appManager::displayContentElemets::TextParag& paragraph, const QString& text);

} // namespace post::ui::pages
