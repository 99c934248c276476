#pragma once

#include "post/ui/pages/OptionTab.h"

#include <QString>

namespace post::ui::pages {

// The service line: T1 express, T2 registered, T3 special (at a chosen time), T5 city courier.
class TabItemParcelServiceType : public OptionTab
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("TabItemParcelService");

    Q_INVOKABLE TabItemParcelServiceType();
};

} // namespace post::ui::pages
