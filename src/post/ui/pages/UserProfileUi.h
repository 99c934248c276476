#pragma once

#include "appManager/DisplayPageInterface.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "popForm/PopField.h"
#include "popForm/PopFieldDate.h"
#include "post/ui/pages/Avatra.h"
#include "post/ui/pages/PreLoader.h"
#include "post/core/Manager.h"
#include "platform/runtime/LaterOwned.h"
#include "post/webservice/type/UserProfileRespondResultModel.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace post::webservice::service {
class UserProfile;
}

namespace post::ui::pages {

// The profile page "userprofileUi" and the owner of the profile cache: it
// fetches the signed-in user's profile, shows it in a form with the picture,
// and sends the changes. The home and sender pages make unshown instances of
// it only to refresh the cache, and unload them when they leave.
class UserProfileUi : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using Profile = post::webservice::type::UserProfileRespondResultModel;

    // The cache: none until the first profile answer of the run.
    static inline std::optional<Profile> data;

    Q_INVOKABLE UserProfileUi();
    ~UserProfileUi() override;

    void setUp(const contents::PageData& pageData) override;
    // false fetches the profile, true sends the form.
    void setGetProfile(bool edit_p = false);
    // Detaches the page from the hub and cancels its call.
    void unload();
    // Whether its call still waits for an answer (a fresh one after a stored one included).
    bool fetching() const;

    // What the tests look at.
    popForm::PopField* field(const QString& name) const;
    popForm::PopFieldDate* bornDate() const { return BornDate_mc; }
    appManager::displayContentElemets::TitleText* dateTime() const { return DateTime_mc; }
    appManager::displayContentElemets::TitleText* mobileNumber() const { return MobileNumber_mc; }
    platform::display::Clip* sendButton() const { return sendChange_mc; }
    Avatra* avatra() const { return avatra_; }
    PreLoader* preLoader() const { return preLoader_; }

private:
    void showError(platform::events::Event* event);
    void signedOut();
    void sendChange();
    void send(const QString& imageFile);
    void pictureConverted(const QVariantList& answer);
    void result();
    // A save that may have reached the server is not sent again: stop waiting
    // (the profile read is asked again by itself).
    void notSentAgain(webservice::service::BaseCaller& caller) override;
    void fillForm(const Profile& profile);
    void chooseGender();
    void listenToCall(bool on);
    void dropCall();

    QPointer<popForm::PopField> FirstName_mc;
    QPointer<popForm::PopField> LastName_mc;
    QPointer<popForm::PopField> NationalCode_mc;
    QPointer<popForm::PopField> EmailAddress_mc;
    QPointer<popForm::PopField> Phone_mc;
    QPointer<popForm::PopField> GenderTitle_mc;
    QPointer<popForm::PopFieldDate> BornDate_mc;
    QPointer<appManager::displayContentElemets::TitleText> MobileNumber_mc;
    QPointer<appManager::displayContentElemets::TitleText> DateTime_mc;
    QPointer<platform::display::Clip> sendChange_mc;
    QPointer<PreLoader> preLoader_;
    QPointer<Avatra> avatra_;

    platform::runtime::LaterOwned<post::webservice::service::UserProfile> call;
    bool isSave = false;
    bool genderWired = false;
    bool listening = false;
};

} // namespace post::ui::pages
