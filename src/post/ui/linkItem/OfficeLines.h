#pragma once

#include "platform/display/Container.h"

#include <QString>

namespace appManager::displayContentElemets {
class TitleText;
}

namespace post::ui::linkItem {

// The four lines every office row starts with: name, address, province and
// city, found in the row by their part names.
class OfficeLines {
public:
    explicit OfficeLines(const platform::display::Container& row);

    void show(const QString& name, const QString& address, const QString& state, const QString& city);

private:
    appManager::displayContentElemets::TitleText* Name1_mc;
    appManager::displayContentElemets::TitleText* name2_mc;
    appManager::displayContentElemets::TitleText* ostan_mc;
    appManager::displayContentElemets::TitleText* shahr_mc;
};

} // namespace post::ui::linkItem
