/*
 * Shows the postman for the order handed over in the page data. setUp creates the request,
 * attaches the handlers and loads by the order's id. result takes both the first answer and an
 * update, keeps a copy in postman and paints it with show, or goes back to the last page when the
 * answer is an error. Leaving the stage runs unload, which detaches the error listener and cancels
 * the request.
 */
#include "post/ui/pages/RequstPostmanUi.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/LightImage.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/data/EcmaNumber.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/system/UrlOpener.h"
#include "post/core/EventManager.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "restPymService/RestPymEvent.h"

namespace post::ui::pages {

using appManager::displayContentElemets::LightImage;
using appManager::displayContentElemets::TitleText;
using platform::events::Callback;
using platform::events::Event;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::RequstPostmanUi)

namespace {

// A line the layout may leave out.
TitleText* lineOf(RequstPostmanUi& page, const char* name)
{
    return Obj::get<TitleText>(QString::fromLatin1(name), &page);
}

} // namespace

RequstPostmanUi::RequstPostmanUi()
    : photo(Obj::findThisClass<LightImage>(this, true)),
      loader(Obj::findThisClass<PreLoader>(this, true)),
      Id_mc(lineOf(*this, "Id_mc")),
      MobileNumber_mc(lineOf(*this, "MobileNumber_mc")),
      Name_mc(lineOf(*this, "Name_mc")),
      PostmanType_mc(lineOf(*this, "PostmanType_mc")),
      Date_mc(lineOf(*this, "Date_mc"))
{
    if (eventDispacher)
        eventDispacher->addEventListener(core::EventManager::ERROR, Callback::bind(this, &RequstPostmanUi::error));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &RequstPostmanUi::unload));
}

void RequstPostmanUi::setUp(const contents::PageData& pageData)
{
    order = pageData.dynamicData.value<Order>();
    // Cancelled before it is replaced, so that a second setUp doesn't get the answer for the
    // earlier order.
    cancelServic(caller.get());
    caller.reset(new webservice::service::RequstPostman(true, true));
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &RequstPostmanUi::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &RequstPostmanUi::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &RequstPostmanUi::result));
    caller->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &RequstPostmanUi::result));
    // Loaded last: a stored answer can come at once, and the handlers have to be attached by then.
    caller->load(order.Id);
}

void RequstPostmanUi::result()
{
    if (loader)
        loader->setVisible(false);
    // The return matters as much as the event, since the code below dereferences Result.
    if (chekError(caller->requestedData, caller->id)) {
        appManager::AppEventContent back = appManager::AppEventContent::lastPage();
        dispatchEvent(back);
        return;
    }
    // Kept in the page because callNomber reads the number later, at the tap. After an update the
    // tap therefore dials the newer number.
    postman = *caller->data().Result;
    show(postman);
}

void RequstPostmanUi::show(const Postman& shown)
{
    const QString address = shown.imageNameUrl();
    // Without an address the photo stays as it is.
    if (photo && !address.isNull())
        photo->setUp(address);
    if (Id_mc)
        Id_mc->setUp(platform::data::EcmaNumber::toText(shown.Id));
    if (MobileNumber_mc) {
        MobileNumber_mc->setUp(shown.MobileNumber);
        Obj::setButton(MobileNumber_mc, Callback::bind(this, &RequstPostmanUi::callNomber));
    }
    if (Name_mc)
        Name_mc->setUp(shown.Name);
    if (PostmanType_mc)
        PostmanType_mc->setUp(shown.PostmanType);
    // The date as the order card shows its dates, when the server gives one.
    if (Date_mc)
        if (const auto date = diagrams::calender::MyShamsi::miladiToShamsi(shown.PostManDate))
            Date_mc->setUp(date->showStringFormat(true, false), false);
}

QString RequstPostmanUi::telephoneOf(const QString& number)
{
    QString dialled;
    // digitValue turns a decimal digit of any script into 0 to 9, so Persian digits become
    // dialable ones. Other characters except the plus are dropped: "+98 21-55" gives
    // "tel:+982155".
    for (const QChar c : number) {
        if (c == u'+')
            dialled += c;
        else if (c.isDigit())
            dialled += QChar(u'0' + c.digitValue());
    }
    return dialled.isEmpty() ? QString() : QStringLiteral("tel:") + dialled;
}

void RequstPostmanUi::callNomber()
{
    const QString address = telephoneOf(postman.MobileNumber);
    // Covers an empty number as well as one made of letters or spaces; the dialler isn't opened
    // with a bare "tel:".
    if (address.isEmpty()) {
        TamriskLogger::log(QStringLiteral("The postman's mobile number holds no digits to call: ") + postman.MobileNumber);
        return;
    }
    platform::system::UrlOpener::open(QUrl(address));
}

void RequstPostmanUi::error(core::EventManager* event)
{
    Hints::show(event->errorMessage());
}

void RequstPostmanUi::unload()
{
    // The removal relies on bind giving a callback equal to the one registered in the constructor,
    // so the object and method must be the same in both places.
    if (eventDispacher)
        eventDispacher->removeEventListener(core::EventManager::ERROR, Callback::bind(this, &RequstPostmanUi::error));
    cancelServic(caller.get());
}

} // namespace post::ui::pages
