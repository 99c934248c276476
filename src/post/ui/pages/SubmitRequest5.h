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

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace post::core {
class EventManager;
class UserManager;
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

    // The last test of the side's non-empty postal code failed.
    bool wrongSenderPostalCode = false;
    bool wrongReciverPostalCode = false;
    // The side whose non-empty postal code was tested last: true the sender.
    bool isSender = false;
    post::utility::PostalCodePrefixes postalCodesData;

    // What the tests look at.
    popForm::PopField* field(const QString& name) const;
    GetCitiesDropDownUi* box(const QString& name) const;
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
        QPointer<popForm::PopField> postalCodeMc;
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
        QString Order::*placeId;
        int Order::*provinceId;
        QString Order::*shortName;
        QString Order::*longName;
        QString Order::*latitude;
        QString Order::*longitude;
        QString Order::*postalCode;
    };

    Side makeSide(bool sender);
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
    Order& order() const { return *DataSubmitRequest; }

    QPointer<platform::display::Clip> body_mc;
    QPointer<SubmitReauestBttonLevels> gate_;
    QPointer<PreLoader> preloaderMc;
    QPointer<LoadMap> loadMap;
    Side sides[2];
    platform::display::Ref<UserProfileUi> profileLoader_;
    QPointer<post::core::Manager> hub;
    QPointer<post::core::UserManager> session;
};

} // namespace post::ui::pages
