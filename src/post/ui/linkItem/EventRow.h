#pragma once

#include "contents/displayPages/LinkItem.h"

#include <QPointer>
#include <QString>

namespace appManager::displayContentElemets {
class TextParag;
class TitleText;
}

namespace post::ui::linkItem {

// A row of tracking events: the event's date as the server writes it, its
// state and its description, one part per line, over a background as tall
// as the description makes the row. The row's parts take no taps, and a tap
// on the row opens nothing.
class EventRow : public contents::displayPages::LinkItem
{
    Q_OBJECT
public:
    void imSelected(Event* event = nullptr) override;

    // The rows draw their texts as text: a picture of each would cost more
    // than the frame a long answer has to show in.
    static constexpr bool drawnAsText = false;

    // The description's lines: its parts, as the server separates them.
    static QString lines(const QString& describe);

protected:
    EventRow(const QString& datePart, const QString& describePart);

    // Fills the three parts and stretches the background to the description.
    void showEvent(const contents::LinkData& linkData, const QString& date, const QString& state,
                   const QString& describe);
    // Where the background ends.
    double backgroundBottom() const;

private:
    QPointer<appManager::displayContentElemets::TitleText> date_mc;
    QPointer<appManager::displayContentElemets::TitleText> state_mc;
    QPointer<appManager::displayContentElemets::TextParag> describe_mc;
    QPointer<platform::display::DisplayObject> bg_mc;
    // What the drawn background reaches below the description's box.
    double belowDescription = 0;
};

} // namespace post::ui::linkItem
