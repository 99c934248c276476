#pragma once

#include "contents/PageData.h"

namespace appManager {

// What a page or menu class offers the shell besides being built by name:
// the container hands it its page record once it is on the page area.
class DisplayPageInterface
{
public:
    virtual ~DisplayPageInterface() = default;
    virtual void setUp(const contents::PageData& pageData) = 0;
};

} // namespace appManager
