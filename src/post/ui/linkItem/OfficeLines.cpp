/*
 * Finds four text parts in a row once and refills them on each show, so that different office rows
 * can share this code.
 */
#include "post/ui/linkItem/OfficeLines.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/screens/Parts.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using platform::screens::part;

// Keeps bare pointers into the row: the parts must exist when this runs, and the object must not
// be used after the row is gone.
OfficeLines::OfficeLines(const platform::display::Container& row)
    : Name1_mc(&part<TitleText>(row, "Name1_mc")),
      name2_mc(&part<TitleText>(row, "name2_mc")),
      ostan_mc(&part<TitleText>(row, "ostan_mc")),
      shahr_mc(&part<TitleText>(row, "shahr_mc"))
{
}

void OfficeLines::show(const QString& name, const QString& address, const QString& state, const QString& city)
{
    Name1_mc->setUp(name);
    name2_mc->setUp(address);
    ostan_mc->setUp(state);
    shahr_mc->setUp(city);
}

} // namespace post::ui::linkItem
