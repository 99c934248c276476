/*
 * Lets the user choose a province and then a city from pick lists that two web services supply. A
 * tap runs openStates() or openCities(), which gets its caller from callerIn() and starts a load;
 * the answer handler passes the result to offer(), and the picked row comes back to statePicked()
 * or cityPicked(). Those store the id and name, redraw the captions and end in changed(). The city
 * side depends on stateId, so a change of province empties the city too. following_ records
 * whether the callers' listeners are attached, and is switched as the component leaves and rejoins
 * the stage.
 */
#include "post/ui/pages/GetStateAndCityNameComponent.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/runtime/ClassRegistry.h"
#include "popForm/PopMenuEvent.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/Listening.h"
#include "post/ui/pages/PreLoader.h"
#include "post/webservice/service/ServiceCity.h"
#include "post/webservice/service/ServiceState.h"
#include "restPymService/RestPymEvent.h"

#include <memory>
#include <vector>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using post::webservice::service::ServiceCity;
using post::webservice::service::ServiceState;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::GetStateAndCityNameComponent)

namespace {

const QString statesText = QStringLiteral("استان ها");
const QString citiesText = QStringLiteral("شهر ها");
const QString noStatesText = QStringLiteral("در حال حاضر امکان نمایش استان ها وجود ندارد");
// The city list's failure has always read so, misspelling and all.
const QString noCitiesText = QStringLiteral("در حال حاظر امکان نمایش استان ها وجود ندارد");
const QString chooseStateFirstText = QStringLiteral("لطفا استان مورد نظر خود را انتخاب نمایید.");

// entry goes into the data of each row, while button and item become the defButtonFrame and
// itemFrame arguments of Hints::selector(). With stateLooks the selector therefore builds its
// frame list as 0, 0, 2, and with cityLooks as 2, 2, 0.
struct ListLooks {
    unsigned entry;
    unsigned button;
    unsigned item;
};
constexpr ListLooks stateLooks{2, 0, 2};
constexpr ListLooks cityLooks{1, 2, 0};

// Opens the pick list of an accepted answer, else tells the user the list
// cannot be shown; no answer is one that could not be read.
template <class Respond>
void offer(const Respond* answer, const QString& text, ListLooks looks, const QString& failure, const Callback& onPick)
{
    // The null test must come first, since accepted() is called through the pointer. An accepted
    // answer with no rows still opens the list, and the selector then puts its no-matches caption
    // above the text.
    if (answer == nullptr || !answer->accepted()) {
        Hints::show(failure);
        return;
    }
    std::vector<popForm::PopButtonEntry> entries;
    entries.reserve(std::size_t(answer->Result.size()));
    // The row's Id travels with its button and returns as buttonID in the pick event, so a choice
    // is identified by id and not by its title.
    for (const auto& row : answer->Result)
        entries.emplace_back(std::make_shared<popForm::PopButtonData>(row.Title, looks.entry, row.Id));
    Hints::selector(QString(""), text, entries, onPick, {}, looks.button, looks.item);
}

bool readable(const RestPymEvent* event)
{
    return event->type() != RestPymEvent::SERVER_ERROR;
}

const popForm::PopMenuEvent* answerOf(Event* event)
{
    // Gives null for a null event or one of another type; both pick handlers then leave the
    // current choice untouched.
    return dynamic_cast<const popForm::PopMenuEvent*>(event);
}

} // namespace

GetStateAndCityNameComponent::GetStateAndCityNameComponent()
    : stateName_mc(&platform::screens::part<TitleText>(*this, "stateName_mc")),
      cityName_mc(&platform::screens::part<TitleText>(*this, "cityName_mc")),
      closeState_mc(&platform::screens::part<Clip>(*this, "closeState_mc")),
      closeCity_mc(&platform::screens::part<Clip>(*this, "closeCity_mc")),
      preLoader_mc(&partOfClass<PreLoader>(*this, true))
{
    preLoader_mc->setVisible(false);
    stateName_mc->setUp(statePrompt);
    cityName_mc->setUp(cityPrompt);
    Obj::setButton(stateName_mc, Callback::bind(this, &GetStateAndCityNameComponent::openStates));
    Obj::setButton(cityName_mc, Callback::bind(this, &GetStateAndCityNameComponent::openCities));
    Obj::setButton(closeState_mc, Callback::bind(this, &GetStateAndCityNameComponent::clearState));
    Obj::setButton(closeCity_mc, Callback::bind(this, &GetStateAndCityNameComponent::clearCity));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &GetStateAndCityNameComponent::leave));
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &GetStateAndCityNameComponent::back));
}

GetStateAndCityNameComponent::~GetStateAndCityNameComponent()
{
    // Detaches the listeners bound to this object before its members go. If the component had
    // already left the stage, following_ is false and this does nothing.
    leave();
}

void GetStateAndCityNameComponent::setup(const Callback& onChange)
{
    onChange_ = onChange;
}

template <class Service>
Service& GetStateAndCityNameComponent::callerIn(platform::runtime::LaterOwned<Service>& slot,
                                                void (GetStateAndCityNameComponent::*onAnswer)(RestPymEvent*))
{
    // The caller is made on the first tap and reused afterwards, so its listeners are added here
    // just once. Passing following_ keeps a new caller in the same state as the one listen() last
    // set.
    if (!slot) {
        slot.reset(new Service(true, true));
        addServecCalled(slot.get());
        follow(*slot, listenersOf(onAnswer), following_);
    }
    return *slot;
}

Listeners GetStateAndCityNameComponent::listenersOf(void (GetStateAndCityNameComponent::*onAnswer)(RestPymEvent*))
{
    // A saved answer comes first; the fresh one after it is offered again. An
    // answer that cannot be read fails like a refused one.
    return {{RestPymEvent::SERVER_RESULT, Callback::bind(this, onAnswer)},
            {RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, onAnswer)},
            {RestPymEvent::SERVER_ERROR, Callback::bind(this, onAnswer)},
            {RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &GetStateAndCityNameComponent::connectionError)}};
}

void GetStateAndCityNameComponent::listen(bool on)
{
    // Stored even when neither caller exists yet, because callerIn() reads it when it creates one.
    following_ = on;
    if (stateCaller_)
        follow(*stateCaller_, listenersOf(&GetStateAndCityNameComponent::statesAnswered), on);
    if (cityCaller_)
        follow(*cityCaller_, listenersOf(&GetStateAndCityNameComponent::citiesAnswered), on);
}

void GetStateAndCityNameComponent::leave()
{
    // Makes a second call harmless, such as the destructor running after REMOVED_FROM_STAGE.
    if (!following_)
        return;
    if (stateCaller_)
        cancelServic(stateCaller_.get());
    if (cityCaller_)
        cancelServic(cityCaller_.get());
    listen(false);
}

void GetStateAndCityNameComponent::back()
{
    // following_ starts out true, so the first arrival on the stage changes nothing; only a return
    // after leave() attaches the listeners again.
    if (!following_)
        listen(true);
}

void GetStateAndCityNameComponent::openStates()
{
    ServiceState& caller = callerIn(stateCaller_, &GetStateAndCityNameComponent::statesAnswered);
    // Shown before load(), so that an answer handler running during that call would still be the
    // last to set the visibility.
    preLoader_mc->setVisible(true);
    caller.load();
}

void GetStateAndCityNameComponent::openCities()
{
    // 0 stands for no province chosen, the value clearState() restores. No city request is made
    // then, and no caller is created.
    if (stateId == 0) {
        Hints::show(chooseStateFirstText);
        return;
    }
    ServiceCity& caller = callerIn(cityCaller_, &GetStateAndCityNameComponent::citiesAnswered);
    preLoader_mc->setVisible(true);
    caller.load(QString::number(stateId));
}

void GetStateAndCityNameComponent::statesAnswered(RestPymEvent* event)
{
    preLoader_mc->setVisible(false);
    // An unreadable answer is passed on as null, so offer() shows the failure text without looking
    // at the caller's data.
    offer(readable(event) ? &stateCaller_->data() : nullptr, statesText, stateLooks, noStatesText,
          Callback::bind(this, &GetStateAndCityNameComponent::statePicked));
}

void GetStateAndCityNameComponent::citiesAnswered(RestPymEvent* event)
{
    preLoader_mc->setVisible(false);
    offer(readable(event) ? &cityCaller_->data() : nullptr, citiesText, cityLooks, noCitiesText,
          Callback::bind(this, &GetStateAndCityNameComponent::cityPicked));
}

void GetStateAndCityNameComponent::statePicked(Event* event)
{
    // A tap on the back button does not reach this handler: the selector routes it to its cancel
    // callback, which offer() leaves unset.
    const popForm::PopMenuEvent* answer = answerOf(event);
    if (answer == nullptr)
        return;
    // Neither the fresh list of a pick made from the saved one nor the cities
    // of the province left behind may open over the choice.
    cancelServic(stateCaller_.get());
    if (cityCaller_)
        cancelServic(cityCaller_.get());
    stateId = answer->buttonID.toInt();
    stateName = answer->buttonTitle;
    // A city belongs to its province, so it is emptied on each pick, even when the same province
    // is picked again.
    cityId = 0;
    cityName = QString("");
    stateName_mc->setUp(stateName);
    cityName_mc->setUp(cityPrompt);
    // Comes last because the page reads the public fields from its callback; all four must already
    // agree with each other.
    changed();
}

void GetStateAndCityNameComponent::cityPicked(Event* event)
{
    const popForm::PopMenuEvent* answer = answerOf(event);
    if (answer == nullptr)
        return;
    // No null test is needed: this handler is only bound in citiesAnswered(), which runs as a
    // listener of that caller.
    cancelServic(cityCaller_.get());
    cityId = answer->buttonID.toInt();
    cityName = answer->buttonTitle;
    cityName_mc->setUp(cityName);
    changed();
}

void GetStateAndCityNameComponent::clearState()
{
    // A city list still on its way belongs to the province being cleared and must not open
    // afterwards.
    if (cityCaller_)
        cancelServic(cityCaller_.get());
    stateId = 0;
    stateName = QString("");
    stateName_mc->setUp(statePrompt);
    cityId = 0;
    cityName = QString("");
    cityName_mc->setUp(cityPrompt);
    // Province and city are cleared together but reported once, after both are empty.
    changed();
}

void GetStateAndCityNameComponent::clearCity()
{
    cityId = 0;
    cityName = QString("");
    cityName_mc->setUp(cityPrompt);
    changed();
}

void GetStateAndCityNameComponent::changed()
{
    // The callback stays empty until setup() is called, and the captions work without it.
    if (onChange_)
        onChange_();
}

} // namespace post::ui::pages
