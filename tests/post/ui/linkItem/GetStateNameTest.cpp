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

    platform::display::Ref<platform::display::Clip> host;
    platform::display::Ref<GetStateName> picker;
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
    // The network layer may resend a dropped request once by itself: count
    // what the server saw once each failure has settled.
    serveMode(statesPath, "drop", -1);
    place();
    ASSERT_TRUE(waitFor([&] { return stateRequests() >= 1; }));
    pumpUntil([] { return false; }, 300);
    const qsizetype failed = stateRequests();
    advance(19900);
    settle(2);
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(stateRequests(), failed);
    EXPECT_TRUE(busy().visible());
    EXPECT_TRUE(dialogText().isEmpty()) << "no message for a missing connection";
    advance(100);
    ASSERT_TRUE(waitFor([&] { return stateRequests() > failed; }));

    // The second attempt fails as well; the widget goes before the retry.
    pumpUntil([] { return false; }, 300);
    const qsizetype beforeRemoval = stateRequests();
    root->removeChild(host.get());
    advance(60000);
    settle(2);
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(stateRequests(), beforeRemoval);
}

} // namespace
} // namespace post::ui::linkItem
