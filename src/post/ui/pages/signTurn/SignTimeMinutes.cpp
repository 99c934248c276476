/*
 * Shows one bookable time and carries out its booking. The frame of back_mc holds the slot's
 * state: chekStatus sets it from SignTurnStatics on setUp and on each CHANGE, and tapped reads it
 * to choose between a question and a refusal. A confirmed question runs sureReserve, whose answer
 * ends in reserved or notReserved. A successful booking is also written to the shared state, so
 * that other buttons for the same time can show it.
 */
#include "post/ui/pages/signTurn/SignTimeMinutes.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "com/velqorapp/StringFunctions.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "post/ui/pages/signTurn/SignTurnStatics.h"
#include "post/webservice/service/ReservePost/ReservePost.h"

#include <cmath>

namespace post::ui::pages::signTurn {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using Slot = webservice::service::PostOfficeReserveList::PostOfficeReserveListRespond::Slot;

PLATFORM_REGISTER_CLASS(post::ui::pages::signTurn::SignTimeMinutes)

SignTimeMinutes::SignTimeMinutes()
    : back_mc(&part<Clip>(*this, "back_mc")), title_mc(&part<TitleText>(*this, "title_mc"))
{
    Obj::setButton(this, Callback::bind(this, &SignTimeMinutes::tapped));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &SignTimeMinutes::leave));
}

SignTimeMinutes::~SignTimeMinutes() = default;

void SignTimeMinutes::setUp(const QDateTime& buttonDate, double Width)
{
    myDate = buttonDate;
    back_mc->stop();
    back_mc->setWidth(Width);
    title_mc->setWidth(Width);
    const QTime start = myDate.time();
    title_mc->setUp(QString::number(start.hour()) + u':' + com::velqorapp::StringFunctions::numToString(start.minute()),
                    false);
    // Taking the listener off before adding it keeps a repeated setUp from registering it twice.
    listen(false);
    listen(true);
    chekStatus();
}

QString SignTimeMinutes::confirmation(const QDateTime& date)
{
    // A date that cannot be converted leaves its line empty; the rest of the question stays.
    const auto shamsi = diagrams::calender::MyShamsi::miladiToShamsi(date);
    return QStringLiteral("آیا ساعت و تاریخ زیر جهت رزرو مورد تایید می باشد؟\n")
        + (shamsi ? shamsi->showStringFormat(true, false) : QString("")) + u'\n'
        + QStringLiteral("\nدر صورت ثبت امکان تغییر زمان وجود نخواهد داشت.\n\n");
}

void SignTimeMinutes::chekStatus()
{
    // The button's own successful booking outranks the shared state, so a CHANGE that does not
    // know of it yet cannot paint the slot free again. Past that, Yours gives frame 3, Taken gives
    // frame 2 and any other code stays at frame 1, the only one with a hand cursor.
    const Slot code = SignTurnStatics::amIreserved(myDate);
    int frame = freeFrame;
    if (imSureThatIWasReserved || code == Slot::Yours)
        frame = ownFrame;
    else if (code == Slot::Taken)
        frame = takenFrame;
    back_mc->gotoAndStop(frame);
    setHandCursor(frame == freeFrame);
}

void SignTimeMinutes::tapped()
{
    // The displayed frame decides, so what the user sees and what the tap does agree. Any frame
    // other than own or free is answered as taken.
    switch (back_mc->currentFrame()) {
    case ownFrame:
        popForm::Hints::show(ownText);
        return;
    case freeFrame:
        // Until the shown day's taken slots are known, a free look proves nothing.
        if (SignTurnStatics::hasReservedList())
            popForm::Hints::ask(QString(""), confirmation(myDate), Callback::bind(this, &SignTimeMinutes::sureReserve));
        return;
    default:
        popForm::Hints::show(takenText);
    }
}

void SignTimeMinutes::sureReserve()
{
    // The waiting hint stays up until an outcome replaces or hides it, so each path through
    // reserved and notReserved has to do one of the two.
    popForm::Hints::pleaseWait();
    booking.reset(new webservice::service::ReservePost::ReservePost());
    booking->load(myDate, SignTurnStatics::selectedShobe().Id)
        .then(Callback::bind(this, &SignTimeMinutes::reserved))
        .catch2(Callback::bind(this, &SignTimeMinutes::notReserved));
}

void SignTimeMinutes::reserved()
{
    const auto& answer = booking->data();
    // An ErrorId that is not a finite number means the answer could not be read, so it is handled
    // like no answer at all. This comes before accepted, whose verdict would mean nothing then.
    if (!std::isfinite(answer.ErrorId)) {
        notReserved();
        return;
    }
    // A readable refusal shows the server's own title and leaves the frame alone, so the slot can
    // be tapped again.
    if (!answer.accepted()) {
        popForm::Hints::show(answer.ErrorTitle);
        return;
    }
    // Set before the shared state is touched, so a chekStatus run by the calls below already finds
    // it.
    imSureThatIWasReserved = true;
    popForm::Hints::hide();
    back_mc->gotoAndStop(ownFrame);
    setHandCursor(false);
    // The taken slots are not asked for again: rows built anew must know it too.
    SignTurnStatics::addOwnReservation(myDate);
    SignTurnStatics::loadMyTurns();
}

// No answer, or one that cannot be read: the slot stays as it was.
void SignTimeMinutes::notReserved()
{
    popForm::Hints::noInternet();
}

void SignTimeMinutes::listen(bool listening)
{
    // Adding and removing bind the same object and method, which is how the removal finds its
    // registration.
    const Callback check = Callback::bind(this, &SignTimeMinutes::chekStatus);
    if (listening)
        SignTurnStatics::dispatcher().addEventListener(SignTurnStatics::CHANGE, check);
    else
        SignTurnStatics::dispatcher().removeEventListener(SignTurnStatics::CHANGE, check);
}

void SignTimeMinutes::leave()
{
    // A button off the stage neither follows the state nor waits for its booking's answer. booking
    // is null until the user has confirmed a slot.
    listen(false);
    if (booking != nullptr)
        booking->cancel();
}

} // namespace post::ui::pages::signTurn
