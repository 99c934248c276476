#pragma once

#include "Obj.h"
#include "platform/screens/Parts.h"

namespace post::ui::pages {

// The first child of class T that a page's or widget's symbol gave it (the
// list, the busy indicator): these parts are known by class, not by name. With
// deep, clip children are searched depth first. None is a fault of the layout.
template <class T>
T& partOfClass(const platform::display::Container& owner, bool deep = false)
{
    if (T* found = Obj::findThisClass<T>(&owner, deep))
        return *found;
    platform::screens::missingPart(owner, QStringLiteral("(by class)"), T::staticMetaObject);
}

} // namespace post::ui::pages
