#pragma once

#include "post/ui/pages/OptionTab.h"

#include <QString>

namespace post::ui::pages {

// The truck type, T1 to T4, remembered like the load type.
class TabItemTrukType : public OptionTab
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("TRUK_TYPE");
    static inline const QString T1 = QStringLiteral("T1");
    static inline const QString T2 = QStringLiteral("T2");
    static inline const QString T3 = QStringLiteral("T3");
    static inline const QString T4 = QStringLiteral("T4");

    Q_INVOKABLE TabItemTrukType();
};

} // namespace post::ui::pages
