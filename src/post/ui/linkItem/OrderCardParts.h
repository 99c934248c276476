#pragma once

#include "Obj.h"

#include <QString>

namespace post::ui::linkItem::orderCard {

// The first part of that name at any depth of the card, as T, or none: an
// order card names each value only where its layout draws it.
template <class T = platform::display::DisplayObject>
T* partNamed(const platform::display::DisplayObject& card, const QString& name)
{
    const std::vector<platform::display::DisplayObject*> found = Obj::getAllChilds(name, &card, true);
    return found.empty() ? nullptr : qobject_cast<T*>(found.front());
}

// The parcel, the sender and the receiver block of an order's details, one
// under the other from where the parcel block stands, each on a background
// of its own height.
void stackBlocks(const platform::display::DisplayObject& details);

} // namespace post::ui::linkItem::orderCard
