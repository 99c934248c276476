#pragma once

#include <QObject>

#include <memory>

namespace post::ui::pages {

// A caller owned by a widget and dropped on a later turn: the widget may be
// taken down from inside one of the caller's own events.
struct LaterDelete {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <class T>
using LaterOwned = std::unique_ptr<T, LaterDelete>;

} // namespace post::ui::pages
