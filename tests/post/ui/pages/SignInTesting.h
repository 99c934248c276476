#pragma once

#include "Obj.h"
#include "PopMenu2.h"
#include "Post.h"
#include "ZoneScope.h"
#include "appManager/App.h"
#include "contents/Contents.h"
#include "contents/History.h"
#include "nativeClasses/sms/FakeInbox.h"
#include "nativeClasses/sms/SMSHandlerNative.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/UrlOpener.h"
#include "popForm/PopMenuContenDisplay.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopButton.h"
#include "post/ServiceTesting.h"
#include "FarsiInputCorrection.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/SignInForm.h"
#include "support/ScriptedTextInput.h"
#include "support/ScrollVQSettingsScope.h"

#include <QJsonObject>

// The application built from the shipped layout, page list and texts on an
// Android device with an SMS inbox, talking to the stand-in, in a pinned
// zone. Session events and hub results are written down in `events`.
class SignInPagesTest : public RestClientTest
{
protected:
    static inline const QString mobile = QStringLiteral("09121234567");
    static inline const QString marker = QStringLiteral("کد");

    void SetUp() override
    {
        RestClientTest::SetUp();
        post::core::UserManager::recovery = false;
        contents::Config::addServerOverrides(server.url().toString());
        platform::system::UrlOpener::setHandler([](const QUrl&) { return true; });
        DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 Android 12");
        inbox = FakeInbox::install();
        root = platform::display::make<Post>();
        stage().addChild(root);
        settle(60);
        inbox->deliverAll();
        ASSERT_TRUE(nativeClasses::sms::SMSHandlerNative::lastSMSLoaded());
        ASSERT_EQ(contents::Contents::config().smsCodeMarker, marker);
        events.listen();
    }
    void TearDown() override
    {
        post::ui::pages::Hints::hide();
        stage().removeChild(root.get());
        root.reset();
        nativeClasses::sms::SMSHandlerNative::forgetRun();
        FakeInbox::uninstall();
        DevicePrefrence::forgetRun();
        platform::system::UrlOpener::setHandler({});
        contents::Config::clearOverrides();
        GlobalStorage::close();
        post::core::SubmitRequestManager::DataSubmitRequest.reset();
    }

    void settle(int frames = 30)
    {
        for (int i = 0; i < frames; ++i) {
            advance(34);
            stepFrames(1);
        }
    }
    void open(const QString& pageId, int level = 1)
    {
        appManager::App::changePage(pageId, level);
        settle();
    }
    static QString current() { return appManager::App::currentAppEvent->myID; }
    static QStringList historyIds()
    {
        QStringList ids;
        for (const contents::LinkData& link : contents::History::history())
            ids << link.id;
        return ids;
    }
    template <class Page>
    Page* shown() const
    {
        return Obj::findThisClass<Page>(root.get(), true);
    }

    post::core::UserManager& session() { return *post::core::Manager::userManager; }
    bool heard(const QString& line) { return pumpUntil([&] { return events.lines.contains(line); }); }
    // Runs the loop until the stand-in has answered the next request and the answer has been heard.
    bool answered(qsizetype requestsBefore, const QString& line)
    {
        return pumpUntil([&] { return server.requests().size() > requestsBefore; }) && heard(line);
    }
    QList<StandIn::Request> requestsTo(const QString& path)
    {
        QList<StandIn::Request> found;
        for (const StandIn::Request& request : server.requests())
            if (request.path == path)
                found << request;
        return found;
    }
    static QJsonObject bodyOf(const StandIn::Request& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }

    // The user presses a part; what is heard from then on is written down anew.
    void press(platform::display::DisplayObject* part)
    {
        events.lines.clear();
        platform::events::MouseEvent click(platform::events::MouseEvent::CLICK, {}, {}, false);
        part->dispatchEvent(click);
        settle(2);
    }
    // The user types into an editable field, opening its keyboard first, and closes it.
    void type(popForm::PopField* field, const QString& text)
    {
        field->activateKeyBoard();
        auto& view = static_cast<ScriptedTextInput&>(*field->inputOverlay()->nativeView());
        view.type(text);
        view.userBlur();
        settle(2);
    }

    // The text of the message the application's dialog shows; null while none shows.
    static QString message()
    {
        if (!PopMenu2::isOpen() || PopMenu2::instance->shownContent() == nullptr)
            return QString();
        return PopMenu2::instance->shownContent()->mainTXT;
    }
    void answerDialog(int button)
    {
        PopMenu2::instance->myContent->buttonSlots()[std::size_t(button)]->select();
        settle(10);
    }

    // An SMS reaches the inbox and the reader's next poll announces it.
    void smsArrives(qint64 id, const QString& body, const QString& address = QStringLiteral("30004"))
    {
        inbox->arrive(id, body, address);
        advance(nativeClasses::sms::SMSHandlerNative::pollIntervalMs);
        inbox->deliverAll();
        settle(2);
    }
    // A part of a form's box, by its name.
    static platform::display::DisplayObject* part(const platform::display::DisplayObject& form, const char* name)
    {
        return Obj::getAllChilds(QString::fromLatin1(name), &form, true).front();
    }
    static bool readerListens() { return nativeClasses::sms::SMSHandlerNative::isListening(); }
    static bool busy(const post::ui::pages::SignInForm& form) { return form.preLoader()->visible(); }

    ZoneScope zone{"Asia/Tehran"};
    ScriptedTextInputs inputs;
    std::shared_ptr<FakeInbox> inbox;
    ScrollVQSettingsScope scrollSettings; // outlives the application
    platform::display::Ref<Post> root;
    PostEventLog events;
};
