/*
 * Looks up postal items by a national or postal code within a period. The radio buttons choose the
 * kind of code, the field's RENDER event decides whether sending is allowed, and the date fields
 * switch their error marks. sendData reads all of these and loads the request, whose answer fills
 * the list or shows the no-data part. The request object is made in setUp or on a later send and
 * dropped when the page leaves the stage.
 */
#include "post/ui/pages/MyPostalCode.h"

#include "Obj.h"
#include "contents/displayPages/DynamicLinks.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "popForm/PopFieldDate.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/SendButton.h"
#include "restPymService/RestPymEvent.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::display::Clip;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using popForm::PopField;
using popForm::PopFieldDate;
using post::webservice::service::GetBarcode_ssn;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::MyPostalCode)

namespace {

const QString nationalTag = QStringLiteral("کد ملی:");
const QString postalTag = QStringLiteral("کد پستی:");

} // namespace

MyPostalCode::MyPostalCode()
    : code_mc(&part<PopField>(*this, QStringLiteral("code_mc"))),
      radioNational_mc(&part<Clip>(*this, QStringLiteral("radioNational_mc"))),
      radioPostalCode_mc(&part<Clip>(*this, QStringLiteral("radioPostalCode_mc"))),
      fromDate_mc(&part<PopFieldDate>(*this, QStringLiteral("fromDate_mc"))),
      toDate_mc(&part<PopFieldDate>(*this, QStringLiteral("toDate_mc"))),
      fromDateError_mc(&part<DisplayObject>(*this, QStringLiteral("fromDateError_mc"))),
      toDateError_mc(&part<DisplayObject>(*this, QStringLiteral("toDateError_mc"))),
      sendRequest_mc(&part<platform::display::InteractiveObject>(*this, QStringLiteral("sendRequest_mc"))),
      noData_mc(&part<DisplayObject>(*this, QStringLiteral("noData_mc"))),
      loader(&partOfClass<PreLoader>(*this)),
      list(&partOfClass<DynamicLinks>(*this))
{
    loader->setVisible(false);
    code_mc->addEventListener(PopField::RENDER, Callback::bind(this, &MyPostalCode::validCode));
    // The field and both radios start on the national code, matching the initial value of
    // typeCode.
    setUpCode(nationalTag);
    radioNational_mc->gotoAndStop(QStringLiteral("true"));
    radioPostalCode_mc->gotoAndStop(QStringLiteral("false"));
    Obj::setButton(radioNational_mc, Callback::bind(this, &MyPostalCode::changeToNational));
    Obj::setButton(radioPostalCode_mc, Callback::bind(this, &MyPostalCode::changeToPostal));
    Obj::setButton(sendRequest_mc, Callback::bind(this, &MyPostalCode::sendData));
    allowSend(*sendRequest_mc, false, notAllowedAlpha);

    const QDateTime now = QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime());
    // Opened on 15 June at 14:30, the period runs from 15 May to 16 June, both at 14:30.
    from = monthBefore(now);
    to = now.addDays(1);
    // The dates only seed the two fields: sendData reads the fields, so from and to keep the
    // opening period even after the user changes it.
    fromDate_mc->setUp(QString(""), from, true);
    fromDate_mc->addEventListener(PopFieldDate::CHANGE, Callback::bind(this, &MyPostalCode::fromDateUpdated));
    toDate_mc->setUp(QString(""), to, true);
    toDate_mc->addEventListener(PopFieldDate::CHANGE, Callback::bind(this, &MyPostalCode::toDateUpdated));
    fromDateError_mc->setVisible(false);
    toDateError_mc->setVisible(false);
    // Nothing was asked yet, so nothing was found either.
    noData_mc->setVisible(false);
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &MyPostalCode::unload));
}

MyPostalCode::~MyPostalCode()
{
    unload();
}

QDateTime MyPostalCode::monthBefore(const QDateTime& date)
{
    const QDate day = date.date();
    // Goes through the first of the month because addMonths on the day itself would clamp to the
    // earlier month's end. For 31 March 2023 this takes 1 February plus 30 days, giving 3 March,
    // not 28 February.
    const QDate firstOfEarlierMonth = QDate(day.year(), day.month(), 1).addMonths(-1);
    return QDateTime(firstOfEarlierMonth.addDays(day.day() - 1), date.time(), date.timeZone());
}

QString MyPostalCode::serverDate(const QDateTime& date)
{
    const auto shamsi = diagrams::calender::MyShamsi::miladiToShamsi(date);
    // A date that has no Solar Hijri conversion becomes an empty text.
    return shamsi ? shamsi->showStringFormat(false) : QString();
}

void MyPostalCode::setUp(const contents::PageData&)
{
    Footer::endAtTheTop(*list, list->height());
    makeRequest();
}

// Made anew when the page comes back after leaving the display.
void MyPostalCode::makeRequest()
{
    // An existing request keeps its listeners; going on would replace it without taking them off
    // or cancelling its service.
    if (getBarcode)
        return;
    getBarcode.reset(new GetBarcode_ssn(false, false));
    addServecCalled(getBarcode.get());
    getBarcode->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &MyPostalCode::connectionError));
    getBarcode->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &MyPostalCode::serverFailed));
    getBarcode->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &MyPostalCode::result));
}

void MyPostalCode::setUpCode(const QString& tag)
{
    code_mc->setUp(tag, QString(""), QStringLiteral("number"), false, true, true, 1, 1, 1, codeLength);
    // The field may still be open on the other kind's code: that code goes too.
    code_mc->setText(QString(""));
}

void MyPostalCode::validCode()
{
    // The field takes at most codeLength characters, so sending is allowed once all ten are in.
    allowSend(*sendRequest_mc, code_mc->text().size() >= codeLength, notAllowedAlpha);
}

void MyPostalCode::changeToNational()
{
    changeKind(nationalCode, nationalTag);
}

void MyPostalCode::changeToPostal()
{
    changeKind(postalCode, postalTag);
}

void MyPostalCode::changeKind(int kind, const QString& tag)
{
    // typeCode goes to the server with the code, so it must change together with the field's tag
    // and the radios.
    typeCode = kind;
    setUpCode(tag);
    radioNational_mc->gotoAndStop(kind == nationalCode ? QStringLiteral("true") : QStringLiteral("false"));
    radioPostalCode_mc->gotoAndStop(kind == postalCode ? QStringLiteral("true") : QStringLiteral("false"));
    // The code was just cleared, so sending waits until a full code of the new kind is typed.
    allowSend(*sendRequest_mc, false, notAllowedAlpha);
}

void MyPostalCode::fromDateUpdated()
{
    // The mark is also the record of the check: sendData refuses to send while either mark is
    // visible.
    fromDateError_mc->setVisible(!fromDate_mc->date().isValid());
}

void MyPostalCode::toDateUpdated()
{
    toDateError_mc->setVisible(!toDate_mc->date().isValid());
}

void MyPostalCode::sendData()
{
    if (fromDateError_mc->visible() || toDateError_mc->visible() || code_mc->text().isEmpty())
        return;
    // After unload the request is null, so it must exist again before load is called on it.
    makeRequest();
    loader->setVisible(true);
    // The order is start date, code, end date, kind; the kind goes as text, "2" for a national
    // code and "1" for a postal one.
    getBarcode->load(serverDate(fromDate_mc->date()), code_mc->text(), serverDate(toDate_mc->date()),
                     QString::number(typeCode));
}

void MyPostalCode::result()
{
    // Hidden before the reply is examined, so an error answer leaves no stale no-data part beside
    // its message. The list keeps its earlier rows in that case.
    noData_mc->setVisible(false);
    loader->setVisible(false);
    const auto& reply = getBarcode->data();
    if (reply.showsError()) {
        Hints::show(reply.ErrorTitle.toString());
        return;
    }
    const contents::PageData items = getBarcode->pageData();
    // List and no-data part exclude each other: an answer without links hides the first and shows
    // the second.
    list->setVisible(!items.links1.isEmpty());
    noData_mc->setVisible(items.links1.isEmpty());
    list->setUp(items);
}

// No resend follows an answer that cannot be read: the busy indicator goes.
void MyPostalCode::serverFailed(RestPymEvent* event)
{
    serverError(event);
    loader->setVisible(false);
}

void MyPostalCode::unload()
{
    // The destructor calls this too, often after the page has already left the stage; the request
    // is then gone and nothing is left to undo.
    if (!getBarcode)
        return;
    // Cancelling and removing the listeners both need the live object, so the reset comes last.
    cancelServic(getBarcode.get());
    getBarcode->removeEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &MyPostalCode::connectionError));
    getBarcode->removeEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &MyPostalCode::serverFailed));
    getBarcode->removeEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &MyPostalCode::result));
    getBarcode.reset();
}

} // namespace post::ui::pages
