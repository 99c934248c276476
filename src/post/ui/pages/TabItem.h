#pragma once

#include "post/ui/pages/OptionTab.h"

#include <QString>

namespace post::ui::pages {

// A footer tab, named by the page it opens; the remembered or default tab announces itself when the footer is built, and a tap on the selected tab does nothing.
class TabItem : public OptionTab
{
    Q_OBJECT
public:
    static inline const QString GROUPNAME = QStringLiteral("FOOTER");

    Q_INVOKABLE TabItem();
};

} // namespace post::ui::pages
