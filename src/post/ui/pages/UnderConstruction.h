#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/display/Clip.h"

namespace post::ui::pages {

// A page that is only its drawn content: a service still being built.
class UnderConstruction : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE UnderConstruction() = default;

    void setUp(const contents::PageData&) override {}
};

} // namespace post::ui::pages
