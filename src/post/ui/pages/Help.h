#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/display/Clip.h"

#include <QPointer>

namespace post::ui::pages {

// The help web page of the operator's server, in the native web view laid
// over the page's rectangle while the page is on the display.
class Help : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    static inline const QString helpPath = QStringLiteral("post/index.html");

    Q_INVOKABLE Help();

    void setUp(const contents::PageData&) override {}

    // The setting `domain` and the help path, with one "/" between them.
    static QString address();
    platform::display::DisplayObject* area() const { return helpRectangel_mc; }

private:
    void onStage();
    void offStage();

    QPointer<platform::display::DisplayObject> helpRectangel_mc;
};

} // namespace post::ui::pages
