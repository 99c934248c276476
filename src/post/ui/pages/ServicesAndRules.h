#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/display/Clip.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TextParag;
}

namespace post::ui::pages {

// The page's own content text from the page list, in a paragraph that
// scrolls by itself and grows with taller screens.
class ServicesAndRules : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE ServicesAndRules();

    void setUp(const contents::PageData& pageData) override;

    appManager::displayContentElemets::TextParag* text() const { return paragraph; }

private:
    QPointer<appManager::displayContentElemets::TextParag> paragraph;
};

} // namespace post::ui::pages
