#pragma once

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace post::ui::pages {

// The one child of class T that the page's screen places (a busy indicator,
// a list, a field), found by class as the screens leave them unnamed; a
// layout fault when the screen has none.
template <class T>
T& partOfClass(const platform::display::Container& owner)
{
    if (T* found = Obj::findThisClass<T>(&owner))
        return *found;
    platform::screens::missingPart(owner, platform::runtime::ClassRegistry::qualifiedName(&T::staticMetaObject),
                                   T::staticMetaObject);
}


} // namespace post::ui::pages
