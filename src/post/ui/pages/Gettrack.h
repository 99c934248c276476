#pragma once

#include "post/ui/pages/LookupForm.h"

namespace post::ui::pages {

// Item tracking: the events of a postal item by its barcode.
class Gettrack : public LookupForm
{
    Q_OBJECT
public:
    Q_INVOKABLE Gettrack();
};

} // namespace post::ui::pages
