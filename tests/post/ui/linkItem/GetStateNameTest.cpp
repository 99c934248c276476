#include "post/ui/JobsBankFixture.h"

#include "post/ui/linkItem/GetStateName.h"
#include "post/ui/pages/PreLoader.h"

#include <gtest/gtest.h>

namespace post::ui::linkItem {

namespace {

const QString statesPath = QStringLiteral("/Api/MainApi/ServiceState");

// The picker placed in a host of the test's own on the application's root.
class GetStateNameTest : public JobsBankTest {
protected:
    void SetUp() override
    {
        JobsBankTest::SetUp();
        hub().addEventListener(restPymService::RestPymEvent::CONNECTION_ERROR, countFailure);
    }
    void TearDown() override
    {
        hub().removeEventListener(restPymService::RestPymEvent::CONNECTION_ERROR, countFailure);
        JobsBankTest::TearDown();
    }
    GetStateName& place()
    {
        host = platform::display::make<platform::display::Clip>();
        root->addChild(host);
        picker = std::static_pointer_cast<GetStateName>(platform::screens::Library::shared().create("GetStateName"));
        host->addChild(picker);
        return *picker;
    }
    pages::PreLoader& busy() { return pages::partOfClass<pages::PreLoader>(*picker); }
    QString label() { return textOf(picker.get(), "stateName_mc"); }
    qsizetype stateRequests() { return requestsTo(statesPath.toLatin1()).size(); }
    bool listOpen()
    {
        return waitFor([] { return dialogText() == GetStateName::listText; });
    }

    static restPymService::RestPymEventDispatcher& hub() { return restPymService::RestPymService::eventDispatcher(); }
    static quint32 loadsSent() { return restPymService::RestPymServiceCaller::webServiceId; }

    platform::display::Ref<platform::display::Clip> host;
    platform::display::Ref<GetStateName> picker;
    // The failed tries of the province list, each counted once the picker
    // has handled it: the hub hears of a call's outcome after the call's own
    // listeners. The try is over by then, and the server logs a request
    // before it answers or drops it, so the server has seen all of the try,
    // the network layer's own resends of a dropped GET included.
    int failures = 0;
    const platform::events::Callback countFailure{[this](restPymService::RestPymEvent* event) {
        if (event->resultData.metaType() == QMetaType::fromType<webservice::type::ServiceStateRespond>())
            ++failures;
    }};
};

TEST_F(GetStateNameTest, TheListOpensAtCreationAndAChoiceIsKeptBeforeTheHostHearsOfIt)
{
    GetStateName& widget = place();
    EXPECT_EQ(label(), shownAs("GetStateNameLabel", "نام استان"));
    EXPECT_TRUE(busy().visible());
    std::vector<std::pair<int, QString>> heard;
    widget.setup([&] { heard.emplace_back(widget.stateId, widget.stateName); });

    ASSERT_TRUE(listOpen()) << "no tap needed the first time";
    EXPECT_FALSE(busy().visible());
    EXPECT_EQ(stateRequests(), 1);
    const auto& buttons = dialogButtons();
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(buttons[0].title(), "بازگشت");
    EXPECT_TRUE(buttons[1].isSpacer());
    const std::pair<int, QString> states[] = {{8, "تهران"}, {4, "اصفهان"}, {11, "خراسان رضوی"}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(buttons[i + 2].data(), nullptr);
        EXPECT_EQ(buttons[i + 2].data()->title, states[i].second);
        EXPECT_EQ(buttons[i + 2].data()->id, QVariant(states[i].first));
        EXPECT_EQ(buttons[i + 2].data()->buttonFrame, 1u);
    }

    pressDialogButton(3);
    EXPECT_EQ(heard, (std::vector<std::pair<int, QString>>{{4, "اصفهان"}}));
    EXPECT_EQ(label(), shownAs("GetStateNameLabel", "اصفهان"));
}

TEST_F(GetStateNameTest, BackChangesNothingAndAHostThatNeverCalledSetupStillGetsTheChoice)
{
    GetStateName& widget = place();
    ASSERT_TRUE(listOpen());
    pressDialogButton(0);
    EXPECT_FALSE(post::ui::pages::Hints::isOpen());
    EXPECT_EQ(widget.stateId, 0);
    EXPECT_EQ(widget.stateName, "");
    EXPECT_EQ(label(), shownAs("GetStateNameLabel", "نام استان"));

    // Each tap fetches again.
    tapOn(*picker->getChildByName("stateName_mc"));
    ASSERT_TRUE(listOpen());
    ASSERT_TRUE(waitFor([&] { return stateRequests() == 2; }));
    pressDialogButton(4);
    EXPECT_EQ(widget.stateId, 11);
    EXPECT_EQ(widget.stateName, "خراسان رضوی");
    EXPECT_EQ(label(), shownAs("GetStateNameLabel", "خراسان رضوی"));
}

TEST_F(GetStateNameTest, ARefusedOrEmptyListSaysSoAndKeepsTheChoice)
{
    for (const QByteArray& reply : {QByteArray(R"({"ErrorId":0,"ErrorTitle":"","Result":[]})"),
                                    QByteArray(R"({"ErrorId":-3,"ErrorTitle":"خطا","Result":[{"Id":8,"Title":"تهران"}]})")}) {
        serve(statesPath, reply);
        GetStateName& widget = place();
        ASSERT_TRUE(waitFor([] { return dialogText() == GetStateName::noStates; })) << reply.toStdString();
        EXPECT_EQ(widget.stateId, 0);
        EXPECT_EQ(label(), shownAs("GetStateNameLabel", "نام استان"));
        EXPECT_FALSE(busy().visible());
        post::ui::pages::Hints::hide();
        root->removeChild(host.get());
    }
}

TEST_F(GetStateNameTest, AFailedConnectionAsksAgainIn20SecondsUntilTheWidgetIsRemoved)
{
    // Waiting for a failure runs the network but not the clock, so a try
    // fails at the moment it was sent and its retry falls due exactly 20 s
    // later. A request goes out only as a call's load: the running number of
    // loads tells at once, with no wait, whether one was sent.
    StandIn::Behaviour dropped;
    dropped.mode = "drop";
    StandIn::Behaviour badGateway;
    badGateway.status = 502;
    for (const auto& [failure, behaviour] : {std::pair{"dropped", dropped}, std::pair{"bad gateway", badGateway}}) {
        SCOPED_TRACE(failure);
        server.setBehaviour(statesPath, behaviour);
        failures = 0;
        const qsizetype before = stateRequests();
        place();
        ASSERT_TRUE(pumpUntil([&] { return failures == 1; }));
        const qsizetype firstTry = stateRequests();
        EXPECT_GT(firstTry, before);
        const quint32 loads = loadsSent();
        advance(19999);
        stepFrames(2);
        EXPECT_EQ(loadsSent(), loads) << "not asked again before 20 s";
        EXPECT_TRUE(busy().visible());
        EXPECT_TRUE(dialogText().isEmpty()) << "no message for a missing connection";
        advance(1);
        EXPECT_EQ(loadsSent(), loads + 1) << "asked again at 20 s";
        ASSERT_TRUE(pumpUntil([&] { return failures == 2; }));
        EXPECT_GT(stateRequests(), firstTry);

        // The second try has failed as well; the widget goes before its retry.
        EXPECT_TRUE(busy().visible());
        root->removeChild(host.get());
        advance(60000);
        settle(2);
        EXPECT_EQ(loadsSent(), loads + 1) << "nothing asked once the widget is gone";
    }
}

} // namespace
} // namespace post::ui::linkItem
