#include "contents/displayElements/DeveloperPage.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "appManager/displayContentElemets/VersionTracer.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "platform/system/UrlOpener.h"

#include <QUrl>

namespace contents::displayElements {

using platform::display::Clip;
using platform::display::TextField;
using platform::events::Callback;
using platform::events::MouseEvent;
using platform::screens::part;

PLATFORM_REGISTER_CLASS(contents::displayElements::DeveloperPage)

DeveloperPage::DeveloperPage()
    : store_mc(&part<Clip>(*this, QStringLiteral("store_mc"))),
      close_mc(&part<Clip>(*this, QStringLiteral("close_mc"))),
      app_name_txt(&part<TextField>(*this, QStringLiteral("app_name_txt")))
{
    // Plain taps: the panel sits in a dialog, which gives no ripple or pulse.
    store_mc->setHandCursor(true);
    close_mc->setHandCursor(true);
    store_mc->addEventListener(MouseEvent::CLICK, Callback::bind(this, &DeveloperPage::openStore));
    close_mc->addEventListener(MouseEvent::CLICK, Callback::bind(this, &DeveloperPage::close));

    // Shaped text moves its field to the parent's origin: the field gets a
    // parent of its own where it stood.
    auto holder = platform::display::make<Clip>();
    holder->setX(app_name_txt->x());
    holder->setY(app_name_txt->y());
    addChildAt(holder, getChildIndex(app_name_txt));
    app_name_txt->setX(0);
    app_name_txt->setY(0);
    holder->addChild(app_name_txt->ref());

    QString name = DevicePrefrence::appName();
    if (com::velqorapp::StringFunctions::isPersian(name))
        name = UnicodeStatic::convert(name, false);
    TextPutter::OnButton(*app_name_txt, name, false, true, false, false);

    if (auto* version = Obj::get<TextField>(QStringLiteral("version_txt"), this))
        version->setText(appManager::displayContentElemets::VersionTracer::versionText());
}

QString DeveloperPage::storeLink()
{
    if (DevicePrefrence::isIOS())
        return DevicePrefrence::downloadLink_iOS();
    for (const QString& link : {DevicePrefrence::downloadLink_playStore(), DevicePrefrence::downloadLink_cafeBazar(),
                                DevicePrefrence::downloadLink_myketStore()})
        if (!link.isEmpty())
            return link;
    return QString("");
}

void DeveloperPage::openStore()
{
    const QString link = storeLink();
    if (!link.isEmpty())
        platform::system::UrlOpener::open(QUrl(link));
}

void DeveloperPage::close()
{
    TamriskLogger::log("Closethe popUP");
}

} // namespace contents::displayElements
