/*
 * Runs the services page: a filtered list of links, and four buttons for the postal-code map, two
 * choosers and the survey. The map is a native view tracked by isWebViewShowing: openMap raises
 * the flag and asks for page changes to be held, getPermition closes the map or lets the change
 * go, and unload closes it when the page goes away. The choosers and the survey open other pages
 * through changePage, which sends the link as an event.
 */
#include "post/ui/pages/ServiceTableUi.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
// The framework's web view over a page, not this package's page of that name.
#include "../../../WebView.h"
#include "appManager/AppEventContent.h"
#include "appManager/PageControllEvent.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "contents/displayPages/DynamicLinks.h"
#include "darkBox/DarkBox.h"
#include "darkBox/ImageFile.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopMenuEvent.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/OutsidePages.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/SurvayPage.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using appManager::PageControllEvent;
using com::velqorapp::gps::MyLocation;
using contents::displayPages::DynamicLinks;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using popForm::PopButtonData;
using popForm::PopMenuEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::ServiceTableUi)

const QStringList ServiceTableUi::listedServices = {QStringLiteral("postLocations"), QStringLiteral("getCalcPrice"),
                                                    QStringLiteral("tracking"), QStringLiteral("workBankPage"),
                                                    QStringLiteral("ComplaintsPage")};

namespace {

// The two choosers' buttons: every one on the button frame 2.
constexpr unsigned chooserFrame = 2;
const QString appOrders = QStringLiteral("مرسولات ثبت شده از اپلیکیشن");
const QString postalBox = QStringLiteral("صندوق پستی");
const QString compensationGuideCaption = QStringLiteral("راهنمای پرداخت غرامت");
const QString servicesAndRulesCaption = QStringLiteral("سرویس ها و قوانین");

} // namespace

// The list is searched for inside serviceBtn_mc, so that member has to be initialised before it.
ServiceTableUi::ServiceTableUi()
    : webViewBox_mc(&part<platform::display::DisplayObject>(*this, QStringLiteral("webViewBox_mc"))),
      serviceBtn_mc(&part<Clip>(*this, QStringLiteral("serviceBtn_mc"))),
      list(&partOfClass<DynamicLinks>(*serviceBtn_mc))
{
    // The same extra height goes to the map's box and to the scrolling button panel below.
    const QRectF delta = stageManager::StageManager::stageDelta();
    // The map's native view is drawn over the whole display: it ends at the
    // footer's top, or it would hide the footer's tabs and take their taps.
    Footer::endAtTheTop(*webViewBox_mc, webViewBox_mc->height() + delta.height());
    // The box stays hidden and is only handed to the web view's setup.
    webViewBox_mc->setVisible(false);
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &ServiceTableUi::unload));

    const std::pair<const char*, void (ServiceTableUi::*)()> buttons[] = {
        {"getPostalCode_mc", &ServiceTableUi::getPostalCodeClick},
        {"myPostalCode_mc", &ServiceTableUi::myPostalCode_fun},
        {"servicesAndRules_mc", &ServiceTableUi::servicesAndRules_fun},
        {"SurvayPage_mc", &ServiceTableUi::SurvayPage_fun},
    };
    for (const auto& [name, handler] : buttons)
        Obj::setButton(&part<Clip>(*serviceBtn_mc, QLatin1String(name)), Callback::bind(this, handler));

    // Free up and down even when it all fits, so the panel always answers a drag.
    new ScrollVQ(serviceBtn_mc, QRectF(serviceBtn_mc->x(), serviceBtn_mc->y(), panelWidth, panelHeight + delta.height()),
                 std::nullopt, true, false, true, false, false, 0, true, true);
}

ServiceTableUi::~ServiceTableUi()
{
    // Leaving the stage may have run this already. The second run finds isWebViewShowing down and
    // closes nothing twice.
    unload();
}

void ServiceTableUi::setUp(const contents::PageData& pageData)
{
    // Only the links named in listedServices are kept, and they stay in the order of the page
    // data, not in that of the list.
    contents::PageData services;
    for (const contents::LinkData& link : pageData.links1)
        if (listedServices.contains(link.id))
            services.links1 << link;
    list->set_dynamicHeigh(true);
    list->setUp(services);
}

QString ServiceTableUi::compensationGuide()
{
    return contents::Contents::config().domain + QStringLiteral("/Images/Kelmarin/help.jpg");
}

void ServiceTableUi::getPostalCodeClick()
{
    // The permission answer can come late. self turns null if the page has been destroyed, and
    // left_ covers a page that is off the stage but still alive; in both cases the map must not
    // open.
    QPointer<ServiceTableUi> self(this);
    MyLocation::getGPSPermission(Callback([self] {
                                     if (self != nullptr && !self->left_)
                                         self->onPremissonGranted();
                                 }),
                                 Callback([self] {
                                     if (self != nullptr && !self->left_)
                                         self->onPremissonDenied();
                                 }));
}

void ServiceTableUi::onPremissonGranted()
{
    openMap(OutsidePages::postalCodeMap(OutsidePages::lastPosition()));
}

void ServiceTableUi::onPremissonDenied()
{
    // A refusal still opens the map, only without a position.
    openMap(OutsidePages::postalCodeMap(std::nullopt));
}

void ServiceTableUi::openMap(const QString& address)
{
    // Returns before the flag is raised, so a bad setting doesn't leave page changes held with no
    // map on show.
    if (!OutsidePages::isWebAddress(address)) {
        TamriskLogger::log("The postal-code map's setting is no web address; the map is not opened:", address);
        return;
    }
    // Raised before the hold is sent, because getPermition and unload both go by this flag to know
    // that a map has to be closed.
    isWebViewShowing = true;
    PageControllEvent hold(PageControllEvent::PREVENT_PAGE_CHANGING, Callback::bind(this, &ServiceTableUi::getPermition),
                           this);
    dispatchEvent(hold);
    ::WebView::setup(webViewBox_mc, address, stage());
}

void ServiceTableUi::getPermition()
{
    // The first attempt to leave only closes the map: it returns without LET_PAGE_CHANGE, so the
    // user stays here. The next attempt finds the flag down and goes through.
    if (isWebViewShowing) {
        ::WebView::unload();
        isWebViewShowing = false;
        return;
    }
    PageControllEvent let(PageControllEvent::LET_PAGE_CHANGE);
    dispatchEvent(let);
}

void ServiceTableUi::choose(const QString& text, const std::pair<QString, int>& first,
                            const std::pair<QString, int>& second, void (ServiceTableUi::*answer)(PopMenuEvent*))
{
    // The number in each pair becomes the button's id, which the answer method reads back from
    // buttonID. The pair's place only sets the order of the buttons.
    const std::vector<popForm::PopButtonEntry> choices = {
        std::make_shared<PopButtonData>(first.first, chooserFrame, first.second),
        std::make_shared<PopButtonData>(second.first, chooserFrame, second.second),
    };
    popForm::Hints::selector(QString(""), text, choices, Callback::bind(this, answer));
}

void ServiceTableUi::myPostalCode_fun()
{
    choose(QStringLiteral("سفارشات پستی من"), {appOrders, 0}, {postalBox, 1}, &ServiceTableUi::onButtonSelect);
}

void ServiceTableUi::onButtonSelect(PopMenuEvent* event)
{
    if (event == nullptr)
        return;
    // Id 0 is the orders made in the app. They are opened for a signed-in user, while others get
    // the sign-in page. The other button, id 1, opens the postal box.
    if (event->buttonID.toInt() == 0)
        changePage(post::core::UserManager::isActive() ? QStringLiteral("userrequestUi") : QStringLiteral("login"));
    else
        changePage(QStringLiteral("myPostalCode"));
}

void ServiceTableUi::servicesAndRules_fun()
{
    // The ids run against the order shown: the compensation guide comes first with 1, the services
    // and rules second with 0. onButtonSeleced tests for 0, so renumbering them by position would
    // swap the two.
    choose(QStringLiteral("انتخاب کنید"), {compensationGuideCaption, 1}, {servicesAndRulesCaption, 0},
           &ServiceTableUi::onButtonSeleced);
}

void ServiceTableUi::onButtonSeleced(PopMenuEvent* event)
{
    if (event == nullptr)
        return;
    if (event->buttonID.toInt() == 0) {
        OutsidePages::openInBrowser(OutsidePages::servicesAndRules());
        return;
    }
    // The guide is a picture shown inside the app, titled with the text of the tapped button.
    darkBox::DarkBox::show({std::make_shared<darkBox::ImageFile>(compensationGuide(), event->buttonTitle,
                                                                 darkBox::ImageFile::TYPE_FLAT, true)},
                           0);
}

void ServiceTableUi::SurvayPage_fun()
{
    // survey is a copy, so the changed content counts only once it is stored again. That has to
    // happen before changePage, which passes on nothing but the page's id.
    contents::PageData survey = contents::Contents::getPage(QStringLiteral("SurvayPage"));
    survey.content = QStringLiteral("0");
    contents::Contents::addSinglePageData(survey);
    // A static member keeps its value between openings, so it is set to 0 here lest an earlier
    // request's id stay in it.
    SurvayPage::userRequestID = 0;
    changePage(survey.id);
}

void ServiceTableUi::changePage(const QString& pageId)
{
    contents::LinkData link;
    link.id = pageId;
    link.level = -1;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

void ServiceTableUi::unload()
{
    // Set even when no map is open, so that a permission answer still on its way is dropped.
    left_ = true;
    if (!isWebViewShowing)
        return;
    // Lowered before the view is closed, so that another unload during that call returns early.
    isWebViewShowing = false;
    ::WebView::unload();
}

} // namespace post::ui::pages
