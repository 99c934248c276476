#pragma once

#include "appManager/DisplayPageInterface.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "map/Marker.h"
#include "platform/display/Clip.h"
#include "platform/runtime/LaterOwned.h"
#include "popForm/PopField.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/GetCitiesDropDownUi.h"
#include "post/ui/pages/LoadMap.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/SubmitReauestBttonLevels.h"
#include "post/ui/pages/UserProfileUi.h"
#include "post/utility/PostalCodePrefixes.h"
#include "post/webservice/type/UserAddressListRespondResultModel.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace post::core {
class EventManager;
class UserManager;
}
namespace post::webservice::service {
class UserAddressList;
class UserDestinationAddress;
}
namespace popForm {
class PopMenuEvent;
}

namespace post::ui::pages {

// The order wizard's sender and receiver page "submitrequest5": one scrolling
// form with, for each side, the province and city, the address, a note, the
// postal code, a map point, and the names and mobile numbers. Every value goes
// into the current order at once. A postal code is kept only when the prefix
// table gives it the province chosen on its side. The whole set-up runs in the
// constructor; the page is built anew on every visit, and what lasts between
// visits is the order and the statics below.
class SubmitRequest5 : public post::core::SubmitRequestManager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    // The place boxes' choices of the sender (group1) and the receiver (group2); 0 none.
    static inline int group1_contryId = 0;
    static inline int group1_stateId = 0;
    static inline int group1_cityId = 0;
    static inline int group2_contryId = 0;
    static inline int group2_stateId = 0;
    static inline int group2_cityId = 0;
    // The map points of the sender and the receiver.
    static inline std::optional<map::Marker> markerOrigin;
    static inline std::optional<map::Marker> markerDestination;

    // The order fields the next step needs, in the order the gate tests them.
    static inline const QStringList requiredFields{
        QStringLiteral("Origin"),           QStringLiteral("Destination"),       QStringLiteral("DestinationShortName"),
        QStringLiteral("OriginShortName"),  QStringLiteral("OriginLatitude"),    QStringLiteral("OriginLongitiude"),
        QStringLiteral("RecieverFirstName"), QStringLiteral("RecieverLastName"), QStringLiteral("RecieverMobileNumber"),
        QStringLiteral("SenderLastName"),   QStringLiteral("SenderFirstName")};

    Q_INVOKABLE SubmitRequest5();
    ~SubmitRequest5() override;

    void setUp(const contents::PageData&) override {}

    void cheker();
    void onCallServic();

    // The fields' change notices (sent when the keyboard closes after an edit).
    void originChange();
    void destinationChange();
    void senderDescChange();
    void reciverDescChange();
    void FirstNameChange();
    void LastNameChange();
    void SenderMobileNumberChange();
    void RecieverFirstNameChange();
    void RecieverLastNameChange();
    void RecieverMobileNumberChange();
    // The postal-code test of one side against the prefix table.
    void SenderPostalCodeChange();
    void RecieverPostalCodeChange();

    // A place box's choice, from the hub.
    void selectItem(post::core::EventManager* event);
    void getUserProfile();
    void setUserName();
    // The page's own check when the next-step button is tapped.
    void chekNextFun();
    void setLocationOriginTitle(const std::optional<map::Marker>& marker);
    void setLocationDestinationTitle(const std::optional<map::Marker>& marker);
    void unload();

    // A side from the user's address book.
    using Address = post::webservice::type::UserAddressListRespondResultModel;
    void userAddressListShow_fun();
    void ResiverAddressListShow_fun();
    // Loads the address book and offers it for the side of the last tap.
    void userAddressList();
    void useraddresslistResult();
    void onSelectBtn(popForm::PopMenuEvent* event);
    void onBtnCanceled();
    // The answer of a postal-code lookup made on another page while this one is shown.
    void getAddress(post::core::EventManager* event);
    void onDoneAddress();
    void hideLoader();
    // A point from the map picker.
    void origianSetGPS();
    void destinationSetGPS();
    void updateLocation();
    // The receiver's earlier destinations as a pick list; no control of the page opens it.
    void userDestinationAddress();

    // The last test of the side's non-empty postal code failed.
    bool wrongSenderPostalCode = false;
    bool wrongReciverPostalCode = false;
    // The side whose non-empty postal code was tested last: true the sender.
    bool isSender = false;
    // The side the address book serves (true the sender), and the side the map serves.
    bool addressListStats = false;
    bool status = false;
    // The parts of the last lookup answer.
    QString addressFromPostalCode;
    QString stateTitleFromPostalCode = QString("");
    QString townTitleFromPostalCode = QString("");
    QString stateIdFromPostalCode = QString("");
    QString townIdFromPostalCode = QString("");
    post::utility::PostalCodePrefixes postalCodesData;

    // What the tests look at.
    popForm::PopField* field(const QString& name) const;
    GetCitiesDropDownUi* box(const QString& name) const;
    platform::display::Clip* addressBookButton(bool sender) const { return sides[sender ? 0 : 1].addressBookMc; }
    platform::display::Clip* mapButton(bool sender) const { return sides[sender ? 0 : 1].gpsMc; }
    appManager::displayContentElemets::TitleText* mapTitle(bool sender) const
    {
        return sides[sender ? 0 : 1].locationMc;
    }
    SubmitReauestBttonLevels* gate() const { return gate_; }
    PreLoader* preLoader() const { return preloaderMc; }
    LoadMap* mapPicker() const { return loadMap; }
    UserProfileUi* profileLoader() const { return profileLoader_.get(); }

private:
    // What differs between the sender's half of the form and the receiver's.
    struct Side {
        bool sender;
        QString group;
        QPointer<GetCitiesDropDownUi> contryMc;
        QPointer<GetCitiesDropDownUi> stateMc;
        QPointer<GetCitiesDropDownUi> cityMc;
        QPointer<popForm::PopField> addressMc;
        QPointer<popForm::PopField> postalCodeMc;
        QPointer<platform::display::Clip> addressBookMc;
        QPointer<platform::display::Clip> gpsMc;
        QPointer<appManager::displayContentElemets::TitleText> locationMc;
        int* contryId;
        int* stateId;
        int* cityId;
        std::optional<map::Marker>* marker;
        bool SubmitRequest5::*wrongPostalCode;
        QString wrongPostalCodeMessage;
        QString pointSetTitle;
        QString noPointTitle;
        QString Order::*address;
        qint64 Order::*addressId;
        QString Order::*placeId;
        int Order::*provinceId;
        QString Order::*shortName;
        QString Order::*longName;
        QString Order::*latitude;
        QString Order::*longitude;
        QString Order::*postalCode;
    };

    Side makeSide(bool sender);
    void takeKeptPlaces(Side& side);
    void setUpBoxes(Side& side);
    void setUpField(const char* name, const QString& caption, const QString& text, void (SubmitRequest5::*onChange)(),
                    bool number = false, unsigned lines = 1, unsigned maxChars = 0);
    void setUpSenderNames(const QString& first, const QString& last, const QString& mobile);
    void copyText(const char* fieldName, QString Order::*into, bool gate = true);
    void postalCodeTest(Side& side);
    void restorePoint(Side& side);
    void setLocationTitle(const Side& side, const std::optional<map::Marker>& marker);
    void startProfileLoader();
    void scrollBody();
    Side* sideOfGroup(const QString& group);
    Side& sender() { return sides[0]; }
    Side& receiver() { return sides[1]; }
    void placeSide(Side& side, int stateId, int townId);
    void takeAddress(Side& side, const Address& row);
    void userDestinationAddressResult();
    void onDestinationSelected(popForm::PopMenuEvent* event);
    template <class Call>
    void startCall(platform::runtime::LaterOwned<Call>& call, void (SubmitRequest5::*onResult)());
    template <class Call>
    void dropCall(platform::runtime::LaterOwned<Call>& call, void (SubmitRequest5::*onResult)());
    Order& order() const { return *DataSubmitRequest; }

    QPointer<platform::display::Clip> body_mc;
    QPointer<SubmitReauestBttonLevels> gate_;
    QPointer<PreLoader> preloaderMc;
    QPointer<LoadMap> loadMap;
    Side sides[2];
    platform::display::Ref<UserProfileUi> profileLoader_;
    QPointer<post::core::Manager> hub;
    QPointer<post::core::UserManager> session;
    platform::runtime::LaterOwned<post::webservice::service::UserAddressList> service_useraddresslist;
    platform::runtime::LaterOwned<post::webservice::service::UserDestinationAddress> service_userDestinationAddress;
};

} // namespace post::ui::pages
