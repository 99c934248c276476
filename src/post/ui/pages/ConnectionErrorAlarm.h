#pragma once

#include "post/core/Manager.h"

namespace post::ui::pages {

// The banner of the main screen that tells the user the servers cannot be
// reached: shown from a failed connection to the next accepted reply.
class ConnectionErrorAlarm : public post::core::Manager
{
    Q_OBJECT
public:
    Q_INVOKABLE ConnectionErrorAlarm();

private:
    void show();
    void hide();
};

} // namespace post::ui::pages
