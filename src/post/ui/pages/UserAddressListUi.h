#pragma once

#include "appManager/DisplayPageInterface.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/displayPages/DynamicLinks.h"
#include "map/Marker.h"
#include "platform/display/TextField.h"
#include "popForm/PopField.h"
#include "post/core/Manager.h"
#include "post/ui/pages/GetCitiesDropDownUi.h"
#include "post/ui/pages/LoadMap.h"
#include "platform/runtime/LaterOwned.h"
#include "post/ui/pages/PreLoader.h"
#include "post/webservice/type/UserAddressListRespondResultModel.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace post::webservice::service {
class AddUserAddress;
class UpdateUserAddress;
class UserAddressList;
}

namespace post::ui::pages {

// The address book, one class for two page ids: "useraddresslistUi" lists
// the saved addresses above a form that adds one, "editAddress" is the same
// form filled with one saved address to change it. The address is not
// typed: it comes, after a question, from the operator's lookup of the
// postal code, which also sets the province and the city.
class UserAddressListUi : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using Address = post::webservice::type::UserAddressListRespondResultModel;

    // With this many saved addresses no more lookups are made.
    static constexpr int mostAddressesForLookup = 5;
    static constexpr int lookupMethod = 2;

    Q_INVOKABLE UserAddressListUi();
    ~UserAddressListUi() override;

    void setUp(const contents::PageData& pageData) override;

    // What the tests look at.
    popForm::PopField* postalCode() const { return PostalCode_mc; }
    popForm::PopField* addressField() const { return newAddressFeild_mc; }
    GetCitiesDropDownUi* picker(const QString& kind) const;
    platform::display::Clip* mapButton() const { return getLocation_mc; }
    appManager::displayContentElemets::TitleText* mapButtonTitle() const { return location_mc; }
    LoadMap* mapPicker() const { return LoadMap_mc; }
    platform::display::Clip* sendButton() const { return newAddress_mc; }
    appManager::displayContentElemets::TitleText* sendTitle() const { return btnTitle_mc; }
    platform::display::Clip* sendIcon() const { return icon_mc; }
    PreLoader* preLoader() const { return preLoader_; }
    contents::displayPages::DynamicLinks* list() const { return list_; }
    const std::optional<map::Marker>& point() const { return point_; }
    const std::optional<Address>& editing() const { return editing_; }

private:
    void setUpPickers(int stateId, int townId);
    void fetchList();
    void listResult();
    void showPoint(bool set);
    void openMap();
    void pointSet();
    void pickedFromList();
    void postalCodeChanged();
    void addressFound(platform::events::Event* event);
    void takeFoundAddress();
    void noAddress();
    void send();
    void sent();
    void notSentAgain(webservice::service::BaseCaller& caller) override;
    void goBack();
    void signedOut();
    void unload();
    void showError(platform::events::Event* event);
    template <class Call>
    void listen(Call& call, void (UserAddressListUi::*onResult)());
    template <class Call>
    void drop(platform::runtime::LaterOwned<Call>& call);

    QPointer<popForm::PopField> PostalCode_mc;
    QPointer<popForm::PopField> newAddressFeild_mc;
    QPointer<GetCitiesDropDownUi> group1_contry;
    QPointer<GetCitiesDropDownUi> group1_state;
    QPointer<GetCitiesDropDownUi> group1_city;
    QPointer<platform::display::Clip> getLocation_mc;
    QPointer<appManager::displayContentElemets::TitleText> location_mc;
    QPointer<LoadMap> LoadMap_mc;
    QPointer<platform::display::Clip> newAddress_mc;
    QPointer<appManager::displayContentElemets::TitleText> btnTitle_mc;
    QPointer<platform::display::Clip> icon_mc;
    QPointer<PreLoader> preLoader_;
    QPointer<contents::displayPages::DynamicLinks> list_;

    std::optional<Address> editing_;
    std::optional<map::Marker> point_;
    QString lastPostalCode = QString("");
    int savedAddresses = 0;
    // The lookup's last answer: the address, and the province and city it names.
    QString foundAddress;
    int foundStateId = 0;
    int foundTownId = 0;
    QString foundState;
    QString foundTown;
    bool listening = false;

    platform::runtime::LaterOwned<post::webservice::service::UserAddressList> listCall;
    platform::runtime::LaterOwned<post::webservice::service::AddUserAddress> addCall;
    platform::runtime::LaterOwned<post::webservice::service::UpdateUserAddress> updateCall;
};

} // namespace post::ui::pages
