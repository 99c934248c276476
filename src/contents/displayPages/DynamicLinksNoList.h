#pragma once

#include "platform/display/Clip.h"

namespace contents::displayPages {

// Marks the clip of a list's layout that shows while the list has no rows,
// for layouts that do not name it "no_link_mc". It has no behaviour.
class DynamicLinksNoList : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE DynamicLinksNoList() = default;
};

} // namespace contents::displayPages
