#pragma once

#include "tabMenu/TabItemBass.h"

namespace post::ui::pages {

// A tab whose symbol draws its caption on the frame of its name. Its names
// are keys of other texts too ("B1" is a parcel type, "home" a page-id
// button), so the caption is never read from the language file.
class TabItemDrawnCaption : public tabMenu::TabItemBass
{
    Q_OBJECT
public:
    using TabItemBass::TabItemBass;

protected:
    void setTitle() override {}
};

} // namespace post::ui::pages
