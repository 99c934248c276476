/*
 * Gives server texts one fixed set of TextParag switches, so callers need not repeat them.
 */
#include "post/ui/pages/InfoTexts.h"

#include "appManager/displayContentElemets/TextParag.h"

namespace post::ui::pages {

void showPlainText(appManager::displayContentElemets::TextParag& paragraph, const QString& text)
{
    paragraph.setUp(text, true, true, false, false, false, false, false, false);
}

} // namespace post::ui::pages
