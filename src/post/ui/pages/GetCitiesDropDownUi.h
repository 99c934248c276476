#pragma once

#include "platform/events/Callback.h"
#include "post/core/Manager.h"
#include "platform/runtime/LaterOwned.h"
#include "post/webservice/type/GetCitiesRespond.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace post::core {
class EventManager;
}
namespace post::webservice::service {
class GetCities;
}
namespace restPymService {
class RestPymEvent;
}

namespace post::ui::pages {

class PreLoader;

// One box of a cascading place choice. Its instance name is its group and
// its kind joined by "_" ("group1_contry", "group1_state", "group1_city");
// the boxes of one group follow each other through GET_CITIES on the hub: a
// country opens the provinces (only country 1 has any), a province opens its
// cities, and each choice empties what lies below it. A list of exactly one
// place is taken without asking the user.
class GetCitiesDropDownUi : public post::core::Manager
{
    Q_OBJECT
public:
    static inline const QString COUNTRY = QStringLiteral("contry");
    static inline const QString STATE = QStringLiteral("state");
    static inline const QString CITY = QStringLiteral("city");

    // The only country whose provinces are listed.
    static constexpr int listedCountryId = 1;
    static constexpr double greyedAlpha = 0.3;
    // The looks of the pick list's entries, of its other buttons and of its items.
    static constexpr unsigned entryLook = 3;
    static constexpr unsigned buttonLook = 1;
    static constexpr unsigned itemLook = 2;

    Q_INVOKABLE GetCitiesDropDownUi();
    ~GetCitiesDropDownUi() override;

    // Id_p 0 empties the box (a province or city box as if its country were
    // ParentId_p, so a city box waits greyed for its province); another id
    // is looked up in the list to show its title.
    // onCallServic_p runs before every request, onSelectFun after the user picks.
    void setup(int Id_p = 0, const QString& Title_p = QString(), int ParentId_p = 0,
               const platform::events::Callback& onCallServic_p = {},
               const platform::events::Callback& onSelectFun = {});

    // The choice: 0 and a null title while nothing is chosen.
    int Id() const { return id_; }
    const QString& Title() const { return title_; }
    // The country of a province box, the province of a city box; 0 for none.
    int ParetnId() const { return parentId_; }

    // Taps stop or again open the list; setup and the hub are always followed.
    void removeListener() { listening_ = false; }
    void addListener() { listening_ = true; }

    const QString& group() const { return group_; }
    const QString& kind() const { return kind_; }
    // The caption's text as shown, for the pages' tests.
    QString caption() const;
    // What the box asks for while nothing is chosen ("انتخاب استان" and so on).
    QString prompt() const;

private:
    void onAdded(platform::events::Event* event);
    void build();
    void listen(bool on);
    void leave();
    void back();
    void tapped();
    void firstEntry();
    void openList(bool autoPick);
    webservice::service::GetCities& caller();
    std::vector<std::pair<QString, platform::events::Callback>> callerListeners();
    void result(restPymService::RestPymEvent* event);
    void openSelector(const QList<webservice::type::GetCitiesRespondResultModel>& rows);
    void picked(platform::events::Event* event);
    void unreadable();
    void leftSelector();
    void hubCities(post::core::EventManager* event);
    void followCountry(int countryId);
    void applyEnabled();
    void reset();
    void show(const QString& text);
    void sendChoice();
    void sendDone();

    QPointer<appManager::displayContentElemets::TitleText> title_mc;
    QPointer<PreLoader> preLoader_mc;
    QDateTime madeAt_;
    platform::runtime::LaterOwned<webservice::service::GetCities> caller_;
    QPointer<post::core::Manager> hub_;
    platform::events::Callback onCallServic_;
    platform::events::Callback onSelect_;
    QString group_;
    QString kind_;
    int id_ = 0;
    QString title_;
    int parentId_ = 0;
    bool lookUp_ = false;
    bool autoPick_ = false;
    bool listening_ = true;
    bool built_ = false;
    bool following_ = false;
};

} // namespace post::ui::pages
