#pragma once

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

#include <QObject>

#include <memory>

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

// A caller owned by a page or a widget for its whole life. It is deleted on a
// later turn: the page can leave the display from inside the caller's own
// event (a reply that sends the user back).
struct LaterDeleter {
    void operator()(QObject* caller) const { caller->deleteLater(); }
};
template <class Caller>
using OwnedCaller = std::unique_ptr<Caller, LaterDeleter>;

} // namespace post::ui::pages
