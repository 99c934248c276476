#pragma once

#include "post/ui/pages/OptionTab.h"

#include <QString>

namespace post::ui::pages {

// The parcel type of the order wizard and the price calculator: B1 envelope, B2 parcel.
class TabItemParcelType : public OptionTab
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("PARICEL");

    Q_INVOKABLE TabItemParcelType();
};

} // namespace post::ui::pages
