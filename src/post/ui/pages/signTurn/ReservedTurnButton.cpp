/*
 * Keeps a button in step with the booking state shared through SignTurnStatics and opens the
 * appointment's details on a tap. While on the stage it listens for CHANGE, and each change runs
 * update, which copies the current reservation into amIReserve and shows or hides the button.
 * tapped builds a dialog from that copy, and answered opens the map when the map button was
 * chosen.
 */
#include "post/ui/pages/signTurn/ReservedTurnButton.h"

#include "GoogleMap.h"
#include "Obj.h"
#include "PopMenu1.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "com/velqorapp/StringFunctions.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/signTurn/SignTurnStatics.h"

namespace post::ui::pages::signTurn {

using appManager::displayContentElemets::TitleText;
using diagrams::calender::MyShamsi;
using platform::events::Callback;
using platform::events::Event;
using popForm::PopButtonData;
using webservice::service::UserReserveList::UserReserveListRespondResultModel;

PLATFORM_REGISTER_CLASS(post::ui::pages::signTurn::ReservedTurnButton)

namespace {

// Gives an empty text when the date has no Shamsi conversion, so callers need no check of their
// own. The button asks for the clock as well, the dialog for the date alone.
QString shamsiOf(const QDateTime& date, bool showClock)
{
    const auto shamsi = MyShamsi::miladiToShamsi(date);
    return shamsi ? shamsi->showStringFormat(showClock, false) : QString("");
}

} // namespace

ReservedTurnButton::ReservedTurnButton() : time_mc(&platform::screens::part<TitleText>(*this, "time_mc"))
{
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &ReservedTurnButton::joined));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &ReservedTurnButton::left));
    Obj::setButton(this, Callback::bind(this, &ReservedTurnButton::tapped));
    // Hidden from the start; only update shows it, once it has found an appointment.
    setVisible(false);
}

ReservedTurnButton::~ReservedTurnButton() = default;

// A button that is taken off the display stops following the booking state:
// it would otherwise live on in the state's listeners.
void ReservedTurnButton::joined()
{
    SignTurnStatics::dispatcher().addEventListener(SignTurnStatics::CHANGE,
                                                   Callback::bind(this, &ReservedTurnButton::update));
    // The listener is added first, so a change raised by this load is heard. The direct update
    // then shows what the shared state already holds, without waiting for a change.
    SignTurnStatics::loadMyTurns();
    update();
}

void ReservedTurnButton::left()
{
    SignTurnStatics::dispatcher().removeEventListener(SignTurnStatics::CHANGE,
                                                      Callback::bind(this, &ReservedTurnButton::update));
}

void ReservedTurnButton::update()
{
    if (!post::core::UserManager::isActive()) {
        setVisible(false);
        return;
    }
    // Copied anew on each change, so the time shown, the dialog and the map all read the same
    // appointment.
    amIReserve = SignTurnStatics::getMyReservation();
    if (!amIReserve) {
        setVisible(false);
        return;
    }
    setVisible(true);
    time_mc->setUp(shamsiOf(amIReserve->ReservedDate, true), false);
}

QString ReservedTurnButton::dialogText(const UserReserveListRespondResultModel& turn)
{
    // The six list entries become six lines. The clock time has the second line to itself, which
    // is why the date on the fourth is asked for without it.
    const QTime time = turn.ReservedDate.time();
    return QStringList{QStringLiteral("نوبت شما ساعت"),
                       QString::number(time.hour()) + u':' + com::velqorapp::StringFunctions::numToString(time.minute()),
                       QStringLiteral("به تاریخ"), shamsiOf(turn.ReservedDate, false),
                       QStringLiteral("شعبه ") + turn.Name + QStringLiteral(" به آدرس"), turn.Address}
        .join(u'\n');
}

void ReservedTurnButton::tapped()
{
    if (!amIReserve)
        return;
    // The map button carries mapButtonId, by which answered knows it; the back button is given no
    // id here.
    std::vector<popForm::PopButtonEntry> buttons;
    buttons.emplace_back(std::make_shared<PopButtonData>(mapButton, 1, QVariant(mapButtonId)));
    buttons.emplace_back(std::make_shared<PopButtonData>(popForm::Hints::text(popForm::Hints::id_back), 0));
    PopMenu1::popUp(dialogTitle, std::nullopt,
                    std::make_shared<popForm::PopMenuContent>(dialogText(*amIReserve), nullptr, buttons), 0,
                    Callback::bind(this, &ReservedTurnButton::answered));
}

void ReservedTurnButton::answered(popForm::PopMenuEvent* event)
{
    bool numbered = false;
    // toInt runs in the comparison and fills numbered before it is tested, so the order matters.
    // An id of 1 passes; a text that is no number yields 0 with numbered false and ends here.
    // amIReserve is checked again because update may have emptied it while the dialog was open.
    if (event == nullptr || event->buttonID.toInt(&numbered) != mapButtonId || !numbered || !amIReserve)
        return;
    GoogleMap::open(amIReserve->Latitude, amIReserve->Longitude, amIReserve->Name);
}

} // namespace post::ui::pages::signTurn
