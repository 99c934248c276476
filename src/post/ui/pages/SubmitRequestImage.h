#pragma once

#include "post/ui/pages/Avatra.h"

namespace post::ui::pages {

// The order's photo widget: the picture widget with buttons of its own names.
class SubmitRequestImage : public Avatra
{
    Q_OBJECT
public:
    Q_INVOKABLE SubmitRequestImage();

protected:
    void setBtn() override;
};

} // namespace post::ui::pages
