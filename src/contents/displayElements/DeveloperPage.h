#pragma once

#include "platform/display/Clip.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class TextField;
}

namespace contents::displayElements {

// The panel of the developer page, shown inside the general dialog: the
// application's name and version, a button to its page in a store and one
// that closes the dialog.
class DeveloperPage : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE DeveloperPage();

    // The store page for this platform: on iOS the App Store link, elsewhere
    // the first of Google Play, Cafe Bazaar and Myket that lists the
    // application; "" while no probe has found it.
    static QString storeLink();

private:
    void openStore();
    void close();

    platform::display::Clip* store_mc;
    platform::display::Clip* close_mc;
    QPointer<platform::display::TextField> app_name_txt;
};

} // namespace contents::displayElements
