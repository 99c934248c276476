#pragma once

#include <QObject>

#include <memory>

namespace platform::runtime {

// An object (a caller, mostly) owned for its owner's whole life and deleted on
// a later turn: the owner may drop it, or be taken down itself, from inside one
// of the object's own events (a reply that sends the user back).
struct LaterDelete {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <class T>
using LaterOwned = std::unique_ptr<T, LaterDelete>;

} // namespace platform::runtime
