#pragma once

#include "platform/screens/Library.h"
#include "popForm/PopMenu.h"

// A dialog of the least parts the engine needs (the title, its backing and a
// body), for tests that only need a dialog to be shown or not.
inline platform::display::Ref<popForm::PopMenu> bareDialog()
{
    static platform::screens::Library library = [] {
        platform::screens::Library made;
        made.add(R"(<screens>
  <symbol name="BareArea"><rect name="r" x="-300" width="600" height="300" fill="#000000"/></symbol>
  <symbol name="BareBody" base="popForm.PopMenuContenDisplay">
    <text name="main_txt" x="-300" width="600" height="60"/>
    <instance name="maxArea_mc" symbol="BareArea"/>
  </symbol>
  <symbol name="BareTitle"><text name="title_txt" width="400" height="50"/></symbol>
  <symbol name="BareDialog" base="popForm.PopMenu" frames="8">
    <rect name="title_cont" width="400" height="50" fill="#1B4F9C"/>
    <instance name="title_container" symbol="BareTitle"/>
    <instance name="content_mc" symbol="BareBody" x="384" y="100"/>
  </symbol>
</screens>)",
                 QStringLiteral("bare-dialog.xml"));
        return made;
    }();
    auto dialog = library.create(QStringLiteral("BareDialog"));
    return std::static_pointer_cast<popForm::PopMenu>(dialog);
}
