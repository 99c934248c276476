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

    // A new panel in the general dialog, with no title or message; its one
    // back button is drawn by no one (frame 0): the back key and the
    // dialog's own cancel answer with it.
    static void popUp();

    // The store page for this platform: on iOS the App Store link, elsewhere
    // the first of Google Play, Cafe Bazaar and Myket that lists the
    // application; "" while no probe has found it.
    static QString storeLink();

    // The buttons' captions, on skins that carry a "title_txt".
    static inline const QString storeCaption = QStringLiteral("فروشگاه");
    static inline const QString closeCaption = QStringLiteral("بستن");

private:
    static void caption(platform::display::Clip& button, const QString& text);
    void openStore();
    void close();

    platform::display::Clip* store_mc;
    platform::display::Clip* close_mc;
    QPointer<platform::display::TextField> app_name_txt;
};

} // namespace contents::displayElements
