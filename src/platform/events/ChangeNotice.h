#pragma once

#include <functional>
#include <utility>

namespace platform::events {

// A call that a part makes when it changes, to tell the object that owns it
// (a drawing tells its shape, a text engine its field). It belongs to the
// owner, not to the part's value: a copy of the part belongs to no one and
// tells no one, while assigning a new value to the part is itself a change
// and is told.
class ChangeNotice {
public:
    ChangeNotice() = default;
    ChangeNotice(const ChangeNotice&) {}
    ChangeNotice& operator=(const ChangeNotice&)
    {
        (*this)();
        return *this;
    }

    // The owner's call; none to tell no one.
    void setCall(std::function<void()> call) { call_ = std::move(call); }

    void operator()() const
    {
        if (call_)
            call_();
    }

private:
    std::function<void()> call_;
};

}  // namespace platform::events
