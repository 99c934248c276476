#pragma once

#include <QObject>

#include <memory>

namespace post::ui::pages {

// A page's request object. It is deleted on a later turn: the page may drop
// it from inside one of its own events.
struct LaterDeleter {
    void operator()(QObject* caller) const { caller->deleteLater(); }
};
template <class Caller>
using OwnedCaller = std::unique_ptr<Caller, LaterDeleter>;

} // namespace post::ui::pages
