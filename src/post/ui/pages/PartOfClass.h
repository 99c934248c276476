#pragma once

#include "Obj.h"
#include "platform/screens/Parts.h"

namespace post::ui::pages {

// The first child of class T that a page's symbol gave it (the list, the
// busy indicator): the pages know these parts by class, not by name. None is
// a fault of the layout.
template <class T>
T& partOfClass(const platform::display::Container& page)
{
    if (T* found = Obj::findThisClass<T>(&page))
        return *found;
    platform::screens::missingPart(page, QStringLiteral("(by class)"), T::staticMetaObject);
}

} // namespace post::ui::pages
