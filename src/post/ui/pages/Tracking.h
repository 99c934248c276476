#pragma once

#include "appManager/DisplayPageInterface.h"
#include "post/core/Manager.h"

#include <QPointer>

namespace contents::displayPages {
class DynamicLinks;
}

namespace post::ui::pages {

// A menu page: the links of its own page-list entry, one row each, every row
// opening the page of its id. The tracking menu and the complaints menu are
// this class with the links of their entries.
class Tracking : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE Tracking();

    void setUp(const contents::PageData& pageData) override;

private:
    QPointer<contents::displayPages::DynamicLinks> list;
};

} // namespace post::ui::pages
