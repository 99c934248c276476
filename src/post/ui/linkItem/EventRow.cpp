/*
 * Lays out a tracking event whose height depends on its description. The constructor measures the
 * drawn margin below the description once, and showEvent reuses it whenever the row is filled.
 * Derived rows name the date and description parts, and read backgroundBottom after showEvent to
 * place what follows.
 */
#include "post/ui/linkItem/EventRow.h"

#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/screens/Parts.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::screens::part;

EventRow::EventRow(const QString& datePart, const QString& describePart)
    : LinkItem(false, false),
      date_mc(&part<TitleText>(*this, datePart)),
      state_mc(&part<TitleText>(*this, QStringLiteral("state_mc"))),
      describe_mc(&part<TextParag>(*this, describePart)),
      bg_mc(&part<platform::display::DisplayObject>(*this, QStringLiteral("bg_mc")))
{
    const double drawnBox = describe_mc->getTextField()->height();
    // Background at 0 with height 100, description at 40 with a box of 50: the margin is 100 - (40
    // + 50) = 10.
    belowDescription = bg_mc->y() + bg_mc->DisplayObject::height() - (describe_mc->y() + drawnBox);
}

QString EventRow::lines(const QString& describe)
{
    QString split = describe;
    // U+060C is the Arabic comma; a text with two of them becomes three lines.
    return split.replace(QChar(0x060C), QChar(u'\n'));
}

void EventRow::showEvent(const contents::LinkData& linkData, const QString& date, const QString& state,
                         const QString& describe)
{
    myLinkData = linkData;
    date_mc->setUp(date, false, false, 0, drawnAsText);
    state_mc->setUp(state, true, false, 0, drawnAsText);
    describe_mc->setUp(lines(describe), true, true, false, false, false, false, false, true, drawnAsText);
    // Needs the description's new height, so it comes after its setUp: 40 + 80 + 10 - 0 gives 130.
    bg_mc->setHeight(describe_mc->y() + describe_mc->height() + belowDescription - bg_mc->y());
}

double EventRow::backgroundBottom() const
{
    return bg_mc->y() + bg_mc->DisplayObject::height();
}

void EventRow::imSelected(Event* event)
{
    // Called without an event, there is nothing to stop.
    if (event != nullptr)
        event->stopPropagation();
}

} // namespace post::ui::linkItem
