/*
 * Runs one place box from request to choice. A tap, a setup or a choice made higher in the group
 * leads to openList, and the answer comes to result, which uses autoPick_ and lookUp_ to decide
 * between taking a single row, finding the title of a stored id and opening the pick list. A
 * choice goes out as GET_CITIES on the shared dispatcher, where hubCities of the other boxes in
 * the group takes it up. The instance name must be set before the box is added, because group_ and
 * kind_ are read from it once. Listeners are dropped when the box leaves the stage and taken up
 * again on its return.
 */
#include "post/ui/pages/GetCitiesDropDownUi.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "popForm/Hints.h"
#include "popForm/PopMenuEvent.h"
#include "post/core/EventManager.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/Listening.h"
#include "post/ui/pages/PreLoader.h"
#include "post/webservice/service/GetCities.h"
#include "restPymService/RestPymEvent.h"

#include <QDateTime>

#include <cmath>
#include <memory>
#include <vector>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::events::Callback;
using platform::events::Event;
using post::core::EventManager;
using post::webservice::service::GetCities;
using post::webservice::type::GetCitiesRespondResultModel;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::GetCitiesDropDownUi)

namespace {

// An id that is not finite becomes 0, which the box treats as nothing chosen; C++ leaves the
// conversion of such a value to int undefined.
int idOf(const GetCitiesRespondResultModel& row)
{
    return std::isfinite(row.Id) ? int(row.Id) : 0;
}

} // namespace

GetCitiesDropDownUi::GetCitiesDropDownUi()
    : title_mc(&partOfClass<TitleText>(*this, true)),
      preLoader_mc(&partOfClass<PreLoader>(*this, true)),
      madeAt_(QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime()))
{
    // Hidden until openList sends a request, and closed to touches so that it does not catch taps
    // meant for the box.
    preLoader_mc->setVisible(false);
    preLoader_mc->setTouchEnabled(false);
    preLoader_mc->setTouchChildren(false);
    addEventListener(Event::ADDED, Callback::bind(this, &GetCitiesDropDownUi::onAdded));
}

GetCities& GetCitiesDropDownUi::caller()
{
    // Made at the first request, so that the box can be drawn without a web service.
    if (caller_)
        return *caller_;
    // Saved answers only stand in for a failed connection, and only those of this box's life.
    caller_.reset(new GetCities(true, false, madeAt_));
    addServecCalled(caller_.get());
    // Passes the current state of following_: a caller made while the box is off the stage gets
    // its listeners only when back calls listen.
    follow(*caller_, callerListeners(), following_);
    return *caller_;
}

// One list serves both for adding and for removing in listen, so an event entered here is also
// dropped when the box leaves.
Listeners GetCitiesDropDownUi::callerListeners()
{
    return {// A fresh answer after a saved one is handled as the answer it is.
            {RestPymEvent::SERVER_RESULT, Callback::bind(this, &GetCitiesDropDownUi::result)},
            {RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &GetCitiesDropDownUi::result)},
            {RestPymEvent::SERVER_ERROR, Callback::bind(this, &GetCitiesDropDownUi::unreadable)},
            {RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &GetCitiesDropDownUi::connectionError)}};
}

// Does nothing more if the box has already left the stage, since leave has then cleared
// following_.
GetCitiesDropDownUi::~GetCitiesDropDownUi()
{
    leave();
}

void GetCitiesDropDownUi::onAdded(Event* event)
{
    // The instance name is given after construction; the notice also bubbles up from the parts.
    if (event->target() != this || built_)
        return;
    built_ = true;
    build();
}

void GetCitiesDropDownUi::build()
{
    // "group1_state" gives group_ "group1" and kind_ "state". Both must be known before reset and
    // firstEntry, which choose the prompt and the first request by kind_.
    group_ = name().section(QLatin1Char('_'), 0, 0);
    kind_ = name().section(QLatin1Char('_'), 1);
    listen(true);
    Obj::setButton(this, Callback::bind(this, &GetCitiesDropDownUi::tapped));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &GetCitiesDropDownUi::leave));
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &GetCitiesDropDownUi::back));
    reset();
    firstEntry();
}

void GetCitiesDropDownUi::listen(bool on)
{
    following_ = on;
    if (on)
        hub_ = Manager::eventDispacher.get();
    const Listeners hubListeners{{EventManager::GET_CITIES, Callback::bind(this, &GetCitiesDropDownUi::hubCities)}};
    if (hub_ != nullptr)
        follow(*hub_, hubListeners, on);
    if (caller_)
        follow(*caller_, callerListeners(), on);
}

void GetCitiesDropDownUi::leave()
{
    if (!following_)
        return;
    // Also drops a resend that a lost connection left waiting.
    if (caller_)
        cancelServic(caller_.get());
    listen(false);
}

// The first arrival on the stage finds following_ already set by build and adds nothing twice. A
// request cancelled by leave is not sent again here.
void GetCitiesDropDownUi::back()
{
    if (!following_)
        listen(true);
}

void GetCitiesDropDownUi::setup(int Id_p, const QString& Title_p, int ParentId_p, const Callback& onCallServic_p,
                                const Callback& onSelectFun)
{
    // Shows the given title at once; for a stored id the list's own title replaces it when the
    // answer comes, and for id 0 reset puts the prompt in its place.
    show(Title_p);
    id_ = Id_p;
    title_ = Title_p;
    parentId_ = ParentId_p;
    onCallServic_ = onCallServic_p;
    onSelect_ = onSelectFun;
    if (Id_p != 0) {
        lookUp_ = true;
        openList(false);
        return;
    }
    if (kind_ == COUNTRY) {
        reset();
    } else {
        // Replaces the parentId_ set above: with ParentId_p 1 a province box keeps 1 and asks for
        // its list, while a city box gets 0 and waits for a province.
        followCountry(ParentId_p);
        applyEnabled();
    }
    firstEntry();
}

void GetCitiesDropDownUi::tapped()
{
    if (!listening_)
        return;
    // The user asks for the list, not for the title of a stored id.
    lookUp_ = false;
    openList(false);
}

// Requests only while nothing is chosen and the parent is known; a country box needs no parent.
void GetCitiesDropDownUi::firstEntry()
{
    if (id_ == 0 && (parentId_ != 0 || kind_ == COUNTRY))
        openList(true);
}

void GetCitiesDropDownUi::openList(bool autoPick)
{
    autoPick_ = autoPick;
    if (onCallServic_)
        onCallServic_();
    preLoader_mc->setVisible(true);
    // The parent goes into a different argument by kind: province box of country 1 sends ("1",
    // ""), city box of province 8 sends ("0", "8"), and a country box with parentId_ 0 sends ("0",
    // "").
    const QString parent = QString::number(parentId_);
    if (kind_ == CITY)
        caller().load(QStringLiteral("0"), parent);
    else
        caller().load(parent, QString(""));
}

void GetCitiesDropDownUi::result(RestPymEvent*)
{
    preLoader_mc->setVisible(false);
    // A refused answer is reported once, on the hub; the next opening asks again.
    if (chekError(caller_->requestedData, caller_->id)) {
        sendDone();
        return;
    }
    const QList<GetCitiesRespondResultModel>& rows = caller_->data().Result;
    if (autoPick_) {
        if (rows.size() != 1) {
            // Nothing to take alone: the page's busy sign must still go.
            sendDone();
            return;
        }
        // Taken without calling onSelect_, which picked keeps for the user's own choice; the boxes
        // below still hear of it through sendChoice.
        id_ = idOf(rows.front());
        title_ = rows.front().Title;
        show(title_);
        sendChoice();
        return;
    }
    if (lookUp_) {
        // Cleared before the search, so one lookup serves one answer. If the stored id is not
        // among the rows, the code goes on to openSelector and the user chooses.
        lookUp_ = false;
        for (const GetCitiesRespondResultModel& row : rows) {
            if (idOf(row) == id_) {
                title_ = row.Title;
                show(title_);
                // Not sendChoice: that would make the boxes below reset and lose the ids they were
                // set up with.
                sendDone();
                return;
            }
        }
    }
    openSelector(rows);
}

void GetCitiesDropDownUi::openSelector(const QList<GetCitiesRespondResultModel>& rows)
{
    std::vector<popForm::PopButtonEntry> entries;
    entries.reserve(std::size_t(rows.size()));
    for (const GetCitiesRespondResultModel& row : rows)
        entries.emplace_back(std::make_shared<popForm::PopButtonData>(row.Title, entryLook, idOf(row)));
    popForm::Hints::selector(QString(""), QString(""), entries, Callback::bind(this, &GetCitiesDropDownUi::picked), {},
                             buttonLook, itemLook, Callback::bind(this, &GetCitiesDropDownUi::leftSelector));
}

void GetCitiesDropDownUi::picked(Event* event)
{
    const auto* answer = dynamic_cast<const popForm::PopMenuEvent*>(event);
    if (answer == nullptr)
        return;
    // The choice is stored before onSelect_ runs, so the callback reads it through Id().
    // sendChoice comes last, so the callback still finds the lower boxes as they were before this
    // pick.
    id_ = answer->buttonID.toInt();
    title_ = answer->buttonTitle;
    show(title_);
    if (onSelect_)
        onSelect_();
    sendChoice();
}

void GetCitiesDropDownUi::unreadable()
{
    // Changes nothing; heard, so that it is not taken for a lost connection.
}

void GetCitiesDropDownUi::leftSelector()
{
    sendDone();
}

void GetCitiesDropDownUi::hubCities(EventManager* event)
{
    // The null test drops the notices of sendDone, which name no group; Qt holds null and empty
    // strings equal, so the comparison alone would not tell them apart.
    if (event->serviceMessage().isNull() || event->serviceMessage() != group_)
        return;
    if (event->title() == COUNTRY && kind_ != COUNTRY) {
        followCountry(event->servicId());
    } else if (event->title() == STATE && kind_ == CITY) {
        // Province 8 becomes the parent of the city box, whose old choice is emptied before
        // firstEntry asks for the new list. A box's own choice matches neither branch and is
        // ignored.
        parentId_ = event->servicId();
        reset();
    } else {
        return;
    }
    applyEnabled();
    firstEntry();
}

void GetCitiesDropDownUi::followCountry(int countryId)
{
    // Country 1 gives a province box parent 1, and another country gives it 0. A city box gets 0
    // in either case, because its parent is a province.
    parentId_ = kind_ == STATE && countryId == listedCountryId ? listedCountryId : 0;
    reset();
}

void GetCitiesDropDownUi::applyEnabled()
{
    const bool enabled = kind_ == COUNTRY || parentId_ != 0;
    setTouchEnabled(enabled);
    setTouchChildren(enabled);
    setAlpha(enabled ? 1 : greyedAlpha);
}

// Tells the other boxes nothing: those below react to the same hub event themselves. parentId_
// stays, as firstEntry needs it next.
void GetCitiesDropDownUi::reset()
{
    id_ = 0;
    title_ = QString();
    show(prompt());
}

void GetCitiesDropDownUi::show(const QString& text)
{
    title_mc->setUp(text);
}

QString GetCitiesDropDownUi::caption() const
{
    return title_mc->text();
}

// Reaches the boxes of every group on the dispatcher; group_ and kind_ let each one decide whether
// it is concerned. Without a dispatcher the choice is still held here.
void GetCitiesDropDownUi::sendChoice()
{
    if (Manager::eventDispacher)
        Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, id_, QString(), group_, kind_));
}

// Reports the end of a request or of the pick list without a choice, so no box of the group
// changes.
void GetCitiesDropDownUi::sendDone()
{
    if (Manager::eventDispacher)
        Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES));
}

QString GetCitiesDropDownUi::prompt() const
{
    if (kind_ == COUNTRY)
        return QStringLiteral("انتخاب کشور");
    if (kind_ == STATE)
        return QStringLiteral("انتخاب استان");
    return QStringLiteral("انتخاب شهر");
}

} // namespace post::ui::pages
