#pragma once

#include "post/ui/pages/OptionTab.h"

#include <QString>

namespace post::ui::pages {

// A second look of the insurance tabs; it shares their group.
class TabItemInsuranceType2 : public OptionTab
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("TabItemInsuranceType");

    Q_INVOKABLE TabItemInsuranceType2();
};

} // namespace post::ui::pages
