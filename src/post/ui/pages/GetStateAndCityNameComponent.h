#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"
#include "post/core/Manager.h"
#include "platform/runtime/LaterOwned.h"

#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace post::webservice::service {
class ServiceCity;
class ServiceState;
}
namespace restPymService {
class RestPymEvent;
}

namespace post::ui::pages {

class PreLoader;

// A province and a city chosen by name, the filters of the office and branch
// lists: a tap on a caption opens its list, a clear mark empties it, and
// every change is told to the page, which reads the names and ids.
class GetStateAndCityNameComponent : public post::core::Manager
{
    Q_OBJECT
public:
    static inline const QString statePrompt = QStringLiteral("نام استان");
    static inline const QString cityPrompt = QStringLiteral("نام شهر");

    Q_INVOKABLE GetStateAndCityNameComponent();
    ~GetStateAndCityNameComponent() override;

    // onChange runs once after each change of the province or the city.
    void setup(const platform::events::Callback& onChange);

    int stateId = 0;
    int cityId = 0;
    QString stateName = QString("");
    QString cityName = QString("");

private:
    void openStates();
    void openCities();
    void statesAnswered(restPymService::RestPymEvent* event);
    void citiesAnswered(restPymService::RestPymEvent* event);
    void statePicked(platform::events::Event* event);
    void cityPicked(platform::events::Event* event);
    void clearState();
    void clearCity();
    void changed();
    void listen(bool on);
    void leave();
    void back();
    using AnswerHandler = void (GetStateAndCityNameComponent::*)(restPymService::RestPymEvent*);
    std::vector<std::pair<QString, platform::events::Callback>> listenersOf(AnswerHandler onAnswer);
    template <class Service>
    Service& callerIn(platform::runtime::LaterOwned<Service>& slot, AnswerHandler onAnswer);

    QPointer<appManager::displayContentElemets::TitleText> stateName_mc;
    QPointer<appManager::displayContentElemets::TitleText> cityName_mc;
    QPointer<platform::display::Clip> closeState_mc;
    QPointer<platform::display::Clip> closeCity_mc;
    QPointer<PreLoader> preLoader_mc;
    platform::runtime::LaterOwned<webservice::service::ServiceState> stateCaller_;
    platform::runtime::LaterOwned<webservice::service::ServiceCity> cityCaller_;
    platform::events::Callback onChange_;
    bool following_ = true;
};

} // namespace post::ui::pages
