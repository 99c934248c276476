#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/display/Clip.h"

namespace post::ui::pages {

// The truck order's help page: only its drawn content.
class TruckHelp : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE TruckHelp() = default;

    void setUp(const contents::PageData&) override {}
};

} // namespace post::ui::pages
