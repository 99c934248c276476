/*
 * Lists offices in batches, filtered by search text, state and city, and sent with the device's
 * position when there is one. setUp subscribes to the caller and starts a timer; the permission
 * answer then leads to the first request. Later batches and reloads go through load, and all
 * requests pass through sendFrom, which reads the filters at that moment. unload ends the timer,
 * the listeners and the service call.
 */
#include "post/ui/pages/OfficeListPage.h"

#include "DevicePrefrence.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "contents/Contents.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/Timer.h"
#include "popForm/PopField.h"
#include "post/core/EventManager.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/FormPageParts.h"
#include "post/ui/pages/GetStateAndCityNameComponent.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/Listening.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/webservice/service/BaseCaller.h"

#include <QPointer>

namespace post::ui::pages {

using com::velqorapp::gps::MyLocation;
using contents::displayPages::DynamicLinks;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using restPymService::RestPymEvent;

OfficeListPage::OfficeListPage()
    : preLoader(&partOfClass<PreLoader>(*this)),
      list_(&partOfClass<DynamicLinks>(*this)),
      searchField(&partOfClass<popForm::PopField>(*this)),
      filter(&partOfClass<GetStateAndCityNameComponent>(*this))
{
    Obj::setButton(&platform::screens::part<Clip>(*this, "closeSearch_mc"),
                   Callback::bind(this, &OfficeListPage::clearSearch));
    searchField->setUp(searchTag, QStringLiteral(""));
    searchField->addEventListener(popForm::PopField::RENDER, Callback::bind(this, &OfficeListPage::searchRendered));
    Obj::setButton(&platform::screens::part<Clip>(*this, "searchBtn_mc"),
                   Callback::bind(this, &OfficeListPage::resetAndLoad));
    filter->setup(Callback::bind(this, &OfficeListPage::resetAndLoad));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &OfficeListPage::unload));
}

void OfficeListPage::setUp(const contents::PageData&)
{
    Footer::endAtTheTop(*list_, contents::Contents::config().pageRect().height() - list_->y());
    caller = &makeCaller();
    addServecCalled(caller);
    followCaller(true);
    if (eventDispacher != nullptr)
        eventDispacher->addEventListener(post::core::EventManager::ERROR, Callback::bind(this, &OfficeListPage::hubError));
    skip = 0;
    // The id is kept so that unload can stop the question from being asked after the page has
    // left.
    locationTimer = platform::runtime::setTimeout(Callback::bind(this, &OfficeListPage::chekPremission), locationDelay);
}

double OfficeListPage::laterLatitude() const { return MyLocation::GPSLatitude; }

double OfficeListPage::laterLongitude() const { return MyLocation::GPSLongitude; }

// The user may answer long after the question, when the page is gone.
void OfficeListPage::chekPremission()
{
    // The timer has fired, so unload has nothing left to clear.
    locationTimer = 0;
    // Two guards are needed: the pointer turns null when the page is deleted, while left_ covers a
    // page that has left the display but still exists.
    QPointer<OfficeListPage> self(this);
    MyLocation::getGPSPermission(Callback([self] {
                                     if (self != nullptr && !self->left_)
                                         self->located();
                                 }),
                                 Callback([self] {
                                     if (self != nullptr && !self->left_)
                                         self->sendFrom(0, 0);
                                 }));
}

void OfficeListPage::located()
{
    MyLocation::start(DevicePrefrence::isItPC());
    // A latitude of exactly zero counts as no fix; the list is then asked for with 0, 0 after a
    // message.
    if (MyLocation::GPSLatitude != 0) {
        sendFrom(MyLocation::GPSLatitude, MyLocation::GPSLongitude);
        return;
    }
    Hints::show(noFixMessage());
    sendFrom(0, 0);
}

void OfficeListPage::load()
{
    // Asks for the position anew with each batch, so a fix that arrived after the first request is
    // used from then on.
    if (MyLocation::GPSLatitude != 0)
        sendFrom(laterLatitude(), laterLongitude());
    else
        sendFrom(0, 0);
}

void OfficeListPage::sendFrom(double Lat, double Lon)
{
    // Set on the first request, with or without a position; from here on resetAndLoad may act.
    located_ = true;
    // The range is start and end, not start and count: with a take of 20 and a skip of 40 it asks
    // for 40 to 60.
    send(Query{skip, skip + take, Lat, Lon, searchField->text(), filter->stateName, filter->cityName});
}

void OfficeListPage::result()
{
    preLoader->setVisible(false);
    const Reply answer = reply();
    // A refused answer leaves skip and the rows as they are.
    if (!answer.accepted) {
        Hints::show(answer.errorTitle);
        return;
    }
    const contents::PageData rows = caller->pageDataResult();
    if (list_->pageData() != nullptr)
        list_->addLink(rows.links1);
    else
        list_->setUp(rows);
    // A full batch means more may follow. With a take of 20, 20 rows move skip on by 20 and let
    // the list ask again, while 7 rows end it. When the total is an exact multiple, one further
    // request returns no rows and ends the list.
    if (rows.links1.size() >= take) {
        skip += take;
        list_->canGetMore(Callback::bind(this, &OfficeListPage::load), preLoader->ref());
    } else {
        list_->noMoreLinks();
    }
}

void OfficeListPage::resetAndLoad()
{
    // Before the first request a reload is needless, since that request will read the current
    // search text and filter itself. After the page has left, nothing may be sent.
    if (!located_ || left_)
        return;
    // Old rows go and skip returns to zero together; otherwise the new filter's rows would follow
    // the old ones or start in the middle.
    list_->setUp(contents::PageData());
    skip = 0;
    load();
}

// Typing sends nothing: only an emptied text shows the whole list again.
void OfficeListPage::searchRendered()
{
    if (searchField->text().isEmpty())
        resetAndLoad();
}

void OfficeListPage::clearSearch()
{
    // Sends nothing itself: the reload belongs to searchRendered, which acts when the field
    // reports an empty text.
    searchField->setText(QStringLiteral(""));
}

void OfficeListPage::followCaller(bool listening)
{
    // One table serves both adding and removing, so an event added here is also taken off by
    // unload.
    follow(*caller,
           {{RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &OfficeListPage::connectionError)},
            {RestPymEvent::SERVER_ERROR, Callback::bind(this, &OfficeListPage::serverError)},
            {RestPymEvent::SERVER_RESULT, Callback::bind(this, &OfficeListPage::result)},
            {RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &OfficeListPage::result)}},
           listening);
}

void OfficeListPage::hubError(Event* event)
{
    showHubError(event);
}

void OfficeListPage::unload()
{
    // Set first, so that a permission answer arriving later is ignored.
    left_ = true;
    if (eventDispacher != nullptr)
        eventDispacher->removeEventListener(post::core::EventManager::ERROR,
                                            Callback::bind(this, &OfficeListPage::hubError));
    if (locationTimer != 0)
        platform::runtime::clearTimeout(std::exchange(locationTimer, 0));
    // The caller is null when setUp never ran; the hub listener and the timer are dealt with
    // before this exit.
    if (caller == nullptr)
        return;
    followCaller(false);
    cancelServic(caller);
}

} // namespace post::ui::pages
