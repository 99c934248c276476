/*
 * Fixture for widget tests that need real screens and dialogs. The constructor makes the library
 * in the Data folder the active one, SetUp fills the page list and puts the two dialogs on the
 * stage, and the destructor empties the stage before it gives the previous library back. A test
 * drives frames and the event loop together through until(), acts with click() and press(), and
 * reads the outcome from shownText(), hub and the requests the server recorded.
 */
#pragma once

#include "PopMenu1.h"
#include "PopMenu2.h"
#include "post/webservice/OperationsTesting.h"
#include "platform/events/MouseEvent.h"
#include "platform/screens/Library.h"
#include "popForm/PopButton.h"
#include "popForm/PopMenu.h"
#include "popForm/PopMenuContenDisplay.h"
#include "popForm/PopMenuContent.h"
#include "post/core/EventManager.h"
#include "post/ui/pages/Hints.h"

#include <QCoreApplication>
#include <QStringList>

// The account pages against the stand-in: the shipped screens, settings,
// texts and page list, the layout's two dialogs, signed in, and what the hub
// sends written down.
class AccountPageTest : public OperationsTest {
protected:
    AccountPageTest() : library(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"))
    {
        previous_ = platform::screens::Library::setActive(&library);
    }
    ~AccountPageTest() override
    {
        // Runs after TearDown. The dialog and the clips go first, while the library they were made
        // from is still active and alive; the member itself is destroyed after this body.
        post::ui::pages::Hints::hide();
        stage().removeChildren();
        platform::screens::Library::setActive(previous_);
    }

    void SetUp() override
    {
        contents::Contents::setUp({}, true, false, true);
        OperationsTest::SetUp();
        popForm::PopMenu::backEnable(QStringLiteral("بازگشت"));
        popForm::PopMenu::staticCanselEnabled({QStringLiteral("بازگشت")});
        PopMenu1::makeHeightDynamic(0, 1024);
        second = &placed<PopMenu2>(QStringLiteral("PopMenu2"));
        general = &placed<PopMenu1>(QStringLiteral("PopMenu1"));
        using post::core::EventManager;
        // The type is captured by value because the handler runs after the loop variable is gone.
        for (const QString& type : {EventManager::ERROR, EventManager::GET_USER_PROFILE})
            post::core::Manager::eventDispacher->addEventListener(type, [this, type] { hub << type; });
    }
    void TearDown() override
    {
        popForm::PopMenu::backDisable();
        popForm::PopMenu::staticCanselEnabled({});
        OperationsTest::TearDown();
    }

    template <class T>
    T& placed(const QString& symbol)
    {
        // The local handle ends with this function, so the returned reference lives only as long
        // as the stage keeps the clip. T has to be the class made for the symbol, since
        // qobject_cast gives null for another.
        const auto clip = library.create(symbol);
        stage().addChild(clip);
        return *qobject_cast<T*>(clip.get());
    }

    // Runs frames and the event loop until the condition holds.
    bool until(const std::function<bool()>& done)
    {
        // The condition is checked before each turn, so one that already holds costs no frame; the
        // check after the loop catches one met in the final turn.
        for (int turn = 0; turn < 2000; ++turn) {
            if (done())
                return true;
            stepFrames(1);
            pumpUntil(done, 5);
        }
        return done();
    }
    bool requestsReached(qsizetype count)
    {
        return until([&] { return server.requests().size() >= count; });
    }
    // Waits until no transfer is under way and the frames after it have run.
    void settle()
    {
        const qsizetype before = server.requests().size();
        until([&] { return server.requests().size() >= before; });
        for (int i = 0; i < 10; ++i) {
            stepFrames(1);
            pumpUntil([] { return false; }, 20);
        }
    }

    // A tap on a button part.
    static void click(platform::display::DisplayObject* target)
    {
        platform::events::MouseEvent tap(platform::events::MouseEvent::CLICK, {}, {}, false);
        target->dispatchEvent(tap);
    }

    // The message or question the application's dialog shows, "" when closed.
    QString shownText() const
    {
        return post::ui::pages::Hints::isOpen() ? second->shownContent()->mainTXT : QString("");
    }
    // Presses the button of the open dialog with that caption.
    static bool press(popForm::PopMenu& dialog, const QString& title)
    {
        if (dialog.myContent == nullptr)
            return false;
        // Slots can be null. The loop ends right after select(), which may change the dialog whose
        // slots are being walked.
        for (const auto& slot : dialog.myContent->buttonSlots()) {
            if (slot != nullptr && slot->title == title) {
                slot->select();
                return true;
            }
        }
        return false;
    }
    static QJsonObject lastBody(const QList<StandIn::Request>& requests, const QByteArray& path)
    {
        // Searched from the end, so the newest request to the path wins; an empty object comes
        // back when there was none.
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->path.compare(path, Qt::CaseInsensitive) == 0)
                return jsonOf(it->body);
        return {};
    }
    qsizetype countOf(const QByteArray& path)
    {
        qsizetype n = 0;
        for (const StandIn::Request& r : server.requests())
            n += r.path.compare(path, Qt::CaseInsensitive) == 0;
        return n;
    }

    platform::screens::Library library;
    PopMenu1* general = nullptr;
    PopMenu2* second = nullptr;
    QStringList hub;

private:
    platform::screens::Library* previous_ = nullptr;
};
