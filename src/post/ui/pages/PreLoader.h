#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QPointer>
#include <QString>

namespace post::ui::pages {

// The busy indicator of the pages: shown while a call or a load runs. Its
// animation stops while it is hidden, so a hidden spinner costs no frames.
class PreLoader : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE PreLoader();

    // Stops (hidden) or plays (shown) every nested clip, then sets the visibility.
    void setVisible(bool v);
    // Shows the drawn cancel control, when there is one; each tap on it calls onCancelFunction(Id).
    void onCancel(const platform::events::Callback& onCancelFunction, const QString& Id);

private:
    static void playNested(platform::display::DisplayObject& object, bool playing);

    QPointer<platform::display::DisplayObject> cancel_mc;
    platform::events::Callback cancelFun;
    QString id;
};

} // namespace post::ui::pages
