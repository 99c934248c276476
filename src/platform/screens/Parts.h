#pragma once

#include "platform/display/Container.h"

#include <QString>

namespace platform::screens {

// A part that a class needs is missing or of another type: a fault of the
// layout, thrown as a plain text naming the symbol (with its file and line),
// the class and the part.
[[noreturn]] void missingPart(const display::Container& owner, const QString& name, const QMetaObject& type);

// The child of that instance name, of type T, that a screen symbol gave the
// owner; a layout fault when there is none:
//     title = &screens::part<TextField>(*this, "title_txt");
template <class T>
T& part(const display::Container& owner, const QString& name)
{
    if (T* found = qobject_cast<T*>(owner.getChildByName(name)))
        return *found;
    missingPart(owner, name, T::staticMetaObject);
}

}  // namespace platform::screens
