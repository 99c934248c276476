#pragma once

#include "post/ui/pages/OptionTab.h"

#include <QString>

namespace post::ui::pages {

// The price calculator's extra shift: ExtraTime followed by its number.
class ExtraTimeTabItem : public OptionTab
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("ExtraTime");

    Q_INVOKABLE ExtraTimeTabItem();
};

} // namespace post::ui::pages
