/*
 * Shows one answer with its tick and reports a tap through the callback given to setup, leaving
 * the tick unchanged until IsSelected is called.
 */
#include "post/ui/pages/Q4.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;

PLATFORM_REGISTER_CLASS(post::ui::pages::Q4)

Q4::Q4()
    : Town_mc(&platform::screens::part<Clip>(*this, "Town_mc")),
      title(Obj::findThisClass<TitleText>(this, true)),
      tik_mc(&platform::screens::part<Clip>(*this, "tik_mc"))
{
    if (title == nullptr)
        throw QString("Q4 needs a TitleText inside its row");
    IsSelected(false);
    addEventListener(platform::events::MouseEvent::CLICK, [this] {
        // A tap before setup finds no callback and does nothing; afterwards the current Id is
        // passed, so a reused row reports its new answer.
        if (onSelect)
            onSelect(Id);
    });
}

void Q4::setup(int Id_p, const QString& Title_p, const platform::events::Callback& onFunction, int ansId_p)
{
    title->setUp(Title_p);
    Id = Id_p;
    onSelect = onFunction;
    // With Id_p 3 and ansId_p 3 the row starts ticked, on frame 2; with ansId_p 4 it starts on
    // frame 1.
    IsSelected(Id_p == ansId_p);
}

void Q4::IsSelected(bool Status)
{
    tik_mc->gotoAndStop(Status ? 2 : 1);
}

} // namespace post::ui::pages
