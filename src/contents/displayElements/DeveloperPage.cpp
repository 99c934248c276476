/*
 * Builds the panel with the application's name, version and two buttons, and hands it to the
 * general dialog. popUp creates a panel, and the constructor finds its parts by name, wires the
 * buttons and fills the texts, so the dialog receives it complete. A tap on store_mc goes through
 * storeLink to the URL opener; a tap on close_mc closes the pop-up menus.
 */
#include "contents/displayElements/DeveloperPage.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "PopMenu1.h"
#include "TamriskLogger.h"
#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "appManager/displayContentElemets/VersionTracer.h"
#include "com/velqorapp/StringFunctions.h"
#include "contents/Contents.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "platform/system/UrlOpener.h"
#include "popForm/PopMenu.h"
#include "popForm/PopMenuContent.h"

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
    // The position is copied before the field's own is set to 0, or the place in the layout would
    // be lost.
    holder->setX(app_name_txt->x());
    holder->setY(app_name_txt->y());
    // Taking the field's index keeps the holder at the same depth among the panel's children.
    addChildAt(holder, getChildIndex(app_name_txt));
    app_name_txt->setX(0);
    app_name_txt->setY(0);
    holder->addChild(app_name_txt->ref());

    QString name = DevicePrefrence::appName();
    // Only a Persian name is converted; any other reaches the field as it is.
    if (com::velqorapp::StringFunctions::isPersian(name))
        name = UnicodeStatic::convert(name, false);
    TextPutter::OnButton(*app_name_txt, name, false, true, false, false);

    // The version field is optional: without a "version_txt" the version is not shown.
    if (auto* version = Obj::get<TextField>(QStringLiteral("version_txt"), this))
        version->setText(appManager::displayContentElemets::VersionTracer::versionText());
    caption(*store_mc, storeCaption);
    caption(*close_mc, closeCaption);
}

void DeveloperPage::caption(Clip& button, const QString& text)
{
    if (auto* field = Obj::get<TextField>(QStringLiteral("title_txt"), &button))
        TextPutter::OnButton(*field, text, true, true);
}

void DeveloperPage::popUp()
{
    // The language is asked only when it is enabled and has the word; otherwise the Persian word
    // stands in.
    const QString back = Contents::langEnabled() && Contents::lang().t().has(QStringLiteral("back"))
        ? Contents::lang().t().text(QStringLiteral("back"))
        : QStringLiteral("بازگشت");
    PopMenu1::popUp(QString(""), std::nullopt,
                    std::make_shared<popForm::PopMenuContent>(QString(""), nullptr,
                                                              std::vector<popForm::PopButtonEntry>{back},
                                                              platform::display::make<DeveloperPage>(),
                                                              std::vector<unsigned>{0}, false, false));
}

QString DeveloperPage::storeLink()
{
    // On iOS this link is returned even when empty; the other stores are not tried.
    if (DevicePrefrence::isIOS())
        return DevicePrefrence::downloadLink_iOS();
    // The order is the priority: with no Play Store link but both others set, the Cafe Bazaar link
    // is returned.
    for (const QString& link : {DevicePrefrence::downloadLink_playStore(), DevicePrefrence::downloadLink_cafeBazar(),
                                DevicePrefrence::downloadLink_myketStore()})
        if (!link.isEmpty())
            return link;
    return QString("");
}

void DeveloperPage::openStore()
{
    const QString link = storeLink();
    // With no link known yet, a tap does nothing.
    if (!link.isEmpty())
        platform::system::UrlOpener::open(QUrl(link));
}

void DeveloperPage::close()
{
    popForm::PopMenu::closeAll();
    TamriskLogger::log("Closethe popUP");
}

} // namespace contents::displayElements
