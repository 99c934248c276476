#pragma once

#include "post/ui/pages/OptionTab.h"

#include <QString>

namespace post::ui::pages {

// The truck order's load type, B1 to B3; the group shows the last tapped tab again when its page is rebuilt.
class TabItemBarType : public OptionTab
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("BAR_TYPE");

    Q_INVOKABLE TabItemBarType();
};

} // namespace post::ui::pages
