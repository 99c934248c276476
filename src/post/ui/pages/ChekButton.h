#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

namespace post::ui::pages {

// A check box whose caption is the frame labelled with its instance name. Its
// state is kept per instance name for the whole application, so a box of the
// same name on another page or row starts as the user left it.
class ChekButton : public platform::display::Clip
{
    Q_OBJECT
public:
    using StatusMap = QHash<QString, bool>;
    // Null forgets every stored state; the next box made starts a new, empty map.
    static inline std::shared_ptr<StatusMap> statusSave;

    Q_INVOKABLE ChekButton();

    void setup(bool Status, const platform::events::Callback& onClickFunction = nullptr);

    bool status = false;
    platform::events::Callback fun;

private:
    // The instance name is given once the box is built, so the stored state
    // and the caption frame are taken when it is placed in its parent.
    void takeName();
    void toggle();
    void showTick();

    QPointer<platform::display::Clip> tick_mc;
    bool named = false;
};

} // namespace post::ui::pages
