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

#include <iterator>
#include <utility>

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

// Registers the anchored parts [from, to) of the list.
void anchor(std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        stageManager::StageManager::add(QString::fromLatin1(anchoredItems[i].first), 0, anchoredItems[i].second);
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
    // The desktop's positions come from a replayed log, when the settings name one.
    platform::location::Geolocation::replayLog(contents::Contents::config().gpsSimulationLog);
    com::velqorapp::gps::MyLocation::start(DevicePrefrence::isItPC());
    ScrollVQ::ScrollEffect = true;
    // Taken from the settings as they stand now; later resizes are the viewer's own.
    darkBox::DarkBox::setUp(QRectF(0, -contents::Contents::config().deltaStageRect().height() / 2, 768,
                                   contents::Contents::config().stageRect().height()));
    googleAPI::GoogleServices::setAPIKey(contents::Contents::config().placesApiKey);
    restPymService::RestPymService::setUp(contents::Contents::config().domain);
    post::core::Manager::setup();
    tabMenu::TabMenuManager::setup();
    ScrollVQ::fadeTheCursel = true;
    ScrollVQ::cursolAlpha = 0.5;
    photoEditor::PhotoEdit::setUp(stageManager::StageManager::stageVisibleArea(), false);
    Unicode::estesna = shaperExceptions;
    anchor(0, 2);
    FarsiInputCorrection::clearClipBoardsBeforInsert = true;
    anchor(2, std::size(anchoredItems));
    map::Map::setup(QStringLiteral("Data/"), QStringLiteral("markerAndPanTo.html"), true);
    // The right-hand menu beside the visible area: opening it slides the whole application.
    sliderMenu::SliderManager::setMenu(Obj::get<platform::display::Clip>(QStringLiteral("sliderMenu_mc"), this),
                                       sideMenuWidth, sliderMenu::SliderManager::RIGHT_MENU, true, true);
    // The dialogs answer the back key and show their cancel button for these captions.
    const auto& texts = contents::Contents::lang().t();
    const popForm::PopMenu::Names captions{texts.value(QStringLiteral("back")), texts.value(QStringLiteral("cancel"))};
    popForm::PopMenu::backEnable(captions);
    popForm::PopMenu::staticCanselEnabled(captions);
    PopMenu1::makeHeightDynamic(stageManager::StageManager::stageRect().height(), 1024);
    nativeClasses::sms::SMSHandlerNative::setUp();
    // Below the shell's priority, so a change it ignores or holds is seen too.
    addEventListener(appManager::AppEvent::PAGE_CHANGES, platform::events::Callback::bind(this, &Post::pageChangesToo), false, -1);
    checkDeviceIntegrity();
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
