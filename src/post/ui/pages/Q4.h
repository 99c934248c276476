#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QPointer>
#include <QString>

namespace appManager::displayContentElemets {
class TitleText;
}

namespace post::ui::pages {

// One answer row of a survey question: its title and a tick. The row never
// ticks itself; the question marks the chosen row when the callback answers.
class Q4 : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE Q4();

    void setup(int Id_p, const QString& Title_p, const platform::events::Callback& onFunction, int ansId_p);
    void IsSelected(bool Status);

    int Id = 0;

private:
    QPointer<platform::display::Clip> Town_mc;
    QPointer<appManager::displayContentElemets::TitleText> title;
    QPointer<platform::display::Clip> tik_mc;
    platform::events::Callback onSelect;
};

} // namespace post::ui::pages
