#pragma once

#include "ComplaintPagesTesting.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/SplashScreen.h"
#include "post/ui/pages/UserProfileUi.h"

#include <QDateTime>
#include <QStringList>

// The whole application against the stand-in, as the user meets its home
// screen and the parts around it: every page change that reaches the root
// written down as "id level", and what the hub and the session sent.
class HomeScreenTest : public ComplaintPagesTest
{
protected:
    void SetUp() override
    {
        ComplaintPagesTest::SetUp();
        post::ui::pages::UserProfileUi::data.reset();
    }
    void TearDown() override
    {
        post::ui::pages::Hints::hide();
        post::ui::pages::UserProfileUi::data.reset();
        ComplaintPagesTest::TearDown();
    }

    // Starts with the presentation closed once already, unless told otherwise.
    void startApp(bool presentationClosed = true)
    {
        if (presentationClosed)
            GlobalStorage::save(post::ui::pages::SplashScreen::storeKey, false);
        start();
        changes.clear();
        root->addEventListener(appManager::AppEvent::PAGE_CHANGES,
                               platform::events::Callback([this](appManager::AppEvent* event) {
                                   if (const auto* change = dynamic_cast<appManager::AppEventContent*>(event))
                                       changes << QStringLiteral("%1 %2").arg(change->linkData.id).arg(change->linkData.level);
                               }));
        using post::core::EventManager;
        using post::core::Manager;
        for (const QString& type : {EventManager::LOGGED, EventManager::LOGOUT, EventManager::ACTIVE})
            Manager::userManager->addEventListener(type, [this, type] { heard << type; });
        for (const QString& type : {EventManager::SHOW_POWERPOINT, EventManager::GET_USER_PROFILE, EventManager::ERROR})
            Manager::eventDispacher->addEventListener(type, [this, type] { heard << type; });
    }

    // The device's clock at that time of day (the zone is the test's).
    void setTimeOfDay(int hour, int minute)
    {
        const QDateTime local(QDate(2026, 6, 1), QTime(hour, minute, 15));
        clock().setEpochStart(local.toMSecsSinceEpoch() - clock().elapsed());
    }

    template <class Part>
    Part& found()
    {
        auto* part = Obj::findThisClass<Part>(root.get(), true);
        EXPECT_NE(part, nullptr);
        return *part;
    }

    static post::ui::pages::UserProfileUi::Profile profile(const QString& first, const QString& last)
    {
        post::ui::pages::UserProfileUi::Profile made;
        made.FirstName = first;
        made.LastName = last;
        return made;
    }

    // Presses the button of the message dialog's question with the caption of that language key.
    bool answer(const QString& key)
    {
        const QString title = contents::Contents::lang().t().text(key);
        popForm::PopMenu* dialog = PopMenu2::instance;
        if (dialog == nullptr || dialog->myContent == nullptr)
            return false;
        for (const auto& slot : dialog->myContent->buttonSlots()) {
            if (slot != nullptr && slot->title == title) {
                slot->select();
                settle();
                return true;
            }
        }
        return false;
    }

    QStringList changes;
    QStringList heard;
};
