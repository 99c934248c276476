#pragma once

#include "post/ui/pages/OptionTab.h"

#include <QString>

namespace post::ui::pages {

// The insurance type: R1 no valuables, R2 cash, R3 bank papers, R5 other.
class TabItemInsuranceType : public OptionTab
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("TabItemInsuranceType");

    Q_INVOKABLE TabItemInsuranceType();
};

} // namespace post::ui::pages
