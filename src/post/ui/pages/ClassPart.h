#pragma once

#include "Obj.h"
#include "platform/screens/Parts.h"

namespace post::ui::pages {

// The first part of class T inside the owner, depth first, for widgets that
// find their parts by class rather than by name; a layout fault when none.
template <class T>
T& partOfClass(const platform::display::Container& owner)
{
    if (T* found = Obj::findThisClass<T>(&owner, true))
        return *found;
    platform::screens::missingPart(owner, QStringLiteral("(any, of its class)"), T::staticMetaObject);
}

} // namespace post::ui::pages
