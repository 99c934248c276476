#include "Post.h"

#include "DevicePrefrence.h"
#include "FarsiInputCorrection.h"
#include "Obj.h"
#include "PopMenu1.h"
#include "ScrollVQ.h"
#include "TextPutter.h"
#include "Unicode.h"
#include "UnicodeStatic.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "appManager/AppEvent.h"
#include "contents/Contents.h"
#include "contents/alert/Alert.h"
#include "contents/displayPages/DynamicLinks.h"
#include "darkBox/DarkBox.h"
#include "googleAPI/GoogleServices.h"
#include "map/Map.h"
#include "platform/location/Geolocation.h"
#include "nativeClasses/sms/SMSHandlerNative.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "popForm/PopMenu.h"
#include "post/core/Manager.h"
#include "post/ui/pages/GetCalcPriceUi.h"
#include "restPymService/RestPymService.h"
#include "sliderMenu/SliderManager.h"
#include "stageManager/StageManager.h"
#include "tabMenu/TabMenuManager.h"

#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

PLATFORM_REGISTER_CLASS(Post)

namespace {

// The anchored parts, in order: instance name and vertical anchor (-1 the
// top edge, 1 the bottom edge); every one keeps its horizontal place.
const std::pair<const char*, int> anchoredItems[] = {
    {"pageManager_css", -1}, {"titleManager_css", -1}, {"exitPopUp_css", -1}, {"login_css", -1},
    {"loginPage_css", -1},   {"intro_Css", -1},        {"homeButton_css", -1}, {"sliderMenu_mc", -1},
    {"calender_css", -1},    {"footer2_css", 1},       {"footer_css", 1},      {"back_css", -1},
    {"header_mc", -1},       {"homePage_css", -1},     {"splash_css", -1},
};

// A set-up value as the watcher sees it: a caption that may be missing is a
// null variant, a list of them a list.
template <typename T>
QVariant watched(const T& value)
{
    return QVariant::fromValue(value);
}
template <typename T>
QVariant watched(const std::optional<T>& value)
{
    return value ? watched(*value) : QVariant();
}
template <typename T>
QVariant watched(const std::vector<T>& values)
{
    QVariantList list;
    for (const T& value : values)
        list << watched(value);
    return list;
}

// Runs one set-up call with these values, told to the watcher first, so that
// what it sees is what the service is given.
template <typename Call, typename... Values>
void call(const char* name, Call&& run, const Values&... values)
{
    if (Post::setUpWatcher)
        Post::setUpWatcher(QString::fromLatin1(name), QVariantList{watched(values)...});
    std::invoke(std::forward<Call>(run), values...);
}

// Sets one framework option, told to the watcher as a call with the value.
template <typename T>
void set(const char* name, T& option, const T& value)
{
    call(name, [&option](const T& given) { option = given; }, value);
}

// Registers the anchored parts [from, to) of the list.
void anchor(std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        call("StageManager::add",
             [](const QString& name, int x, int y) { stageManager::StageManager::add(name, x, y); },
             QString::fromLatin1(anchoredItems[i].first), 0, anchoredItems[i].second);
}

} // namespace

Post::Post()
    : AppWithContent(setFrameworkOptions(), false, true, false, false, true, true, true, false, 1, true, false, true)
{
    setUpServices();
}

bool Post::setFrameworkOptions()
{
    changeKeyboardYPostion = false;
    TextPutter::defaultResolution = 1;
    contents::displayPages::DynamicLinks::deltaY = 0;
    UnicodeStatic::setID(QStringLiteral("newId"));
    return true;
}

void Post::setUpServices()
{
    using contents::Contents;
    using popForm::PopMenu;
    using stageManager::StageManager;
    // The desktop's positions come from a replayed log, when the settings name one.
    platform::location::Geolocation::replayLog(Contents::config().gpsSimulationLog);
    call("MyLocation::start", [](bool debugPosition) { com::velqorapp::gps::MyLocation::start(debugPosition); },
         DevicePrefrence::isItPC());
    set("ScrollVQ::ScrollEffect", ScrollVQ::ScrollEffect, true);
    // Taken from the settings as they stand now; later resizes are the viewer's own.
    call("DarkBox::setUp", [](const QRectF& area) { darkBox::DarkBox::setUp(area); },
         QRectF(0, -Contents::config().deltaStageRect().height() / 2, 768, Contents::config().stageRect().height()));
    call("GoogleServices::setAPIKey", &googleAPI::GoogleServices::setAPIKey, Contents::config().placesApiKey);
    call("RestPymService::setUp", [](const QString& domain) { restPymService::RestPymService::setUp(domain); },
         Contents::config().domain);
    call("Manager::setup", &post::core::Manager::setup);
    call("TabMenuManager::setup", &tabMenu::TabMenuManager::setup);
    set("ScrollVQ::fadeTheCursel", ScrollVQ::fadeTheCursel, true);
    set("ScrollVQ::cursolAlpha", ScrollVQ::cursolAlpha, 0.5);
    call("PhotoEdit::setUp", &photoEditor::PhotoEdit::setUp, StageManager::stageVisibleArea(), false);
    set("Unicode::estesna", Unicode::estesna, shaperExceptions);
    anchor(0, 2);
    set("FarsiInputCorrection::clearClipBoardsBeforInsert", FarsiInputCorrection::clearClipBoardsBeforInsert, true);
    anchor(2, std::size(anchoredItems));
    call("Map::setup",
         [](const QString& folder, const QString& page, bool position) { map::Map::setup(folder, page, position); },
         QStringLiteral("Data/"), QStringLiteral("markerAndPanTo.html"), true);
    // The right-hand menu beside the visible area: opening it slides the whole application.
    call("SliderManager::setMenu",
         [](platform::display::Clip* menu, double slide, const QString& side, bool frames, bool moveStage) {
             sliderMenu::SliderManager::setMenu(menu, slide, side, frames, moveStage);
         },
         Obj::get<platform::display::Clip>(QStringLiteral("sliderMenu_mc"), this), sideMenuWidth,
         sliderMenu::SliderManager::RIGHT_MENU, true, true);
    // The dialogs answer the back key and show their cancel button for these captions.
    const auto& texts = Contents::lang().t();
    const PopMenu::Names captions{texts.value(QStringLiteral("back")), texts.value(QStringLiteral("cancel"))};
    call("PopMenu::backEnable", [](const PopMenu::Names& names) { PopMenu::backEnable(names); }, captions);
    call("PopMenu::staticCanselEnabled", &PopMenu::staticCanselEnabled, captions);
    call("PopMenu1::makeHeightDynamic", &PopMenu1::makeHeightDynamic, StageManager::stageRect().height(), 1024.0);
    call("SMSHandlerNative::setUp", &nativeClasses::sms::SMSHandlerNative::setUp);
    // Below the shell's priority, so a change it ignores or holds is seen too.
    call("Post::pageChangesToo",
         [this](const QString& type, int priority) {
             addEventListener(type, platform::events::Callback::bind(this, &Post::pageChangesToo), false, priority);
         },
         appManager::AppEvent::PAGE_CHANGES, -1);
    call("Post::checkDeviceIntegrity", &Post::checkDeviceIntegrity);
}

void Post::pageChangesToo(appManager::AppEvent* event)
{
    post::ui::pages::GetCalcPriceUi::pageChanged(event->myID);
}

void Post::checkDeviceIntegrity()
{
    if (deviceIsSound())
        return;
    // The user reads why before the application goes.
    contents::alert::Alert::showUntilClosed(QStringList{unsoundDeviceMessage},
                                            [] { platform::runtime::Runtime::current()->application().exit(); });
}
