#pragma once

#include "Obj.h"
#include "PopMenu2.h"
#include "appManager/AppEvent.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/display/TextField.h"
#include "platform/screens/Library.h"
#include "popForm/PopField.h"
#include "popForm/PopMenuContent.h"
#include "post/ServiceTesting.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PreLoader.h"
#include "post/webservice/OperationsTesting.h"
#include "FarsiInputCorrection.h"
#include "support/ScriptedTextInput.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

// The service desk's look-up pages as the user meets them: built from the
// shipped screens on a 768 x 1024 stage, with the application's dialog,
// typed into through scripted text views, answered by the stand-in.
class LookupPageTest : public OperationsTest {
protected:
    LookupPageTest() : shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"))
    {
        previous = platform::screens::Library::setActive(&shipped);
    }
    ~LookupPageTest() override
    {
        post::ui::pages::Hints::hide();
        stage().removeChildren();
        platform::screens::Library::setActive(previous);
    }
    void SetUp() override
    {
        OperationsTest::SetUp();
        contents::Contents::config().setStageRect(QRectF(0, 0, 768, 1024));
        hub.listen();
        stage().addChild(shipped.create(QStringLiteral("PopMenu2")));
        stage().addEventListener(appManager::AppEvent::PAGE_CHANGES,
                                 platform::events::Callback([this] { ++pageChanges; }));
    }

    // The page made by its class, on the stage and set up, as the shell does.
    template <class Page>
    Page& open()
    {
        auto page = platform::display::make<Page>();
        stage().addChild(page);
        page->setUp(contents::PageData());
        return *page;
    }

    template <class T = popForm::PopField>
    static T& part(const platform::display::Container& page, const char* name)
    {
        return *qobject_cast<T*>(page.getChildByName(QString::fromLatin1(name)));
    }
    static ScriptedTextInput& view(popForm::PopField& field)
    {
        return static_cast<ScriptedTextInput&>(*field.inputOverlay()->nativeView());
    }
    // The user types at the end of the field, or deletes its last character.
    static void type(popForm::PopField& field, const QString& text)
    {
        field.activateKeyBoard();
        view(field).type(text);
    }
    static void eraseOne(popForm::PopField& field)
    {
        field.activateKeyBoard();
        ScriptedTextInput& input = view(field);
        input.setText(input.text().chopped(1));
        input.dispatchEvent(platform::events::Event(platform::events::Event::CHANGE));
    }
    void tapOn(const platform::display::DisplayObject& part) { tap(part.getBounds(&stage()).center()); }

    static bool busy(const platform::display::DisplayObject& page)
    {
        return Obj::findThisClass<post::ui::pages::PreLoader>(&page)->visible();
    }
    static contents::displayPages::DynamicLinks& listOf(const platform::display::DisplayObject& page)
    {
        return *Obj::findThisClass<contents::displayPages::DynamicLinks>(&page);
    }
    // The rows built and shown, top to bottom.
    template <class Row>
    std::vector<Row*> rows(const platform::display::DisplayObject& page)
    {
        stepFrames(2);
        std::vector<Row*> built;
        for (auto* found : Obj::findAllClass(&Row::staticMetaObject, &listOf(page)))
            if (found->stage() != nullptr && found->visible() && found->parent() != &listOf(page))
                built.push_back(static_cast<Row*>(found));
        std::sort(built.begin(), built.end(), [](Row* a, Row* b) { return a->y() < b->y(); });
        return built;
    }

    // Waits for the next request to reach the stand-in.
    StandIn::Request sent()
    {
        const qsizetype before = seen;
        EXPECT_TRUE(pumpUntil([&] { return server.requests().size() > before; }));
        seen = server.requests().size();
        return server.requests().last();
    }
    // Runs the loop for a while and tells whether no request came.
    bool nothingSent()
    {
        pumpUntil([] { return false; }, 300);
        return server.requests().size() == seen;
    }
    // Waits until the page has handled an answer.
    bool answered(const platform::display::DisplayObject& page)
    {
        return pumpUntil([&] { return !busy(page); });
    }
    void answerOnce(const QString& path, const QByteArray& body) { answerWith(path, 200, body, 1); }
    // Every answer of the path fails so, until the mode is "normal" again
    // (the HTTP client sends a dropped GET once more by itself).
    void answerIn(const QString& path, const QByteArray& mode)
    {
        StandIn::Behaviour behaviour;
        behaviour.mode = mode;
        server.setBehaviour(path, behaviour);
    }

    // What the message dialog shows, or nothing while it is closed.
    static QString message()
    {
        if (!post::ui::pages::Hints::isOpen() || !PopMenu2::instance || !PopMenu2::instance->shownContent())
            return QString();
        return PopMenu2::instance->shownContent()->mainTXT;
    }

    ScriptedTextInputs inputs;
    PostEventLog hub;
    int pageChanges = 0;
    qsizetype seen = 0;
    platform::screens::Library shipped;
    platform::screens::Library* previous = nullptr;
};
