#pragma once

#include <cstdint>

namespace post::ui::pages {

// The survey page. Whoever opens it names the order the next order survey is
// about first (0 for the general survey); every answer carries that id.
class SurvayPage
{
public:
    static inline std::int32_t userRequestID = 0;
};

} // namespace post::ui::pages
