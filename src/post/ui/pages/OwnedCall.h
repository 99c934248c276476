#pragma once

#include <QObject>

#include <memory>

namespace post::ui::pages {

// A page's service call, dropped on a later turn: a page may start the next
// call, or leave, from inside the previous call's own event.
struct LaterDelete {
    void operator()(QObject* call) const
    {
        if (call != nullptr)
            call->deleteLater();
    }
};

template <class Call>
using OwnedCall = std::unique_ptr<Call, LaterDelete>;

} // namespace post::ui::pages
