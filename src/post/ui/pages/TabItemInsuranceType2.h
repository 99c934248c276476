#pragma once

#include "tabMenu/TabItemBass.h"

#include <QString>

namespace post::ui::pages {

// A second look of the insurance tabs; it shares their group.
class TabItemInsuranceType2 : public tabMenu::TabItemBass
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("TabItemInsuranceType");

    Q_INVOKABLE TabItemInsuranceType2();
};

} // namespace post::ui::pages
