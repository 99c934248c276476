/*
 * Runs the page of orders kept for later with taps and a test server, checking what it shows, what
 * it posts and what stays kept. Three orders are put in Manager's static list and saved before
 * each test, which then opens the page, ticks rows and taps send, delete or a row's own buttons.
 * The ticks live in Manager::SubmitRequestSelectList and on the orders, outside the page, so they
 * outlast it. Results are read twice where it matters: from the list in memory, and again after a
 * reload from the store.
 */
#include "post/ui/pages/SubmitRequestListUi.h"

#include "ReviewPagesTesting.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/Stage.h"
#include "post/core/EventManager.h"
#include "post/ui/linkItem/SubmitRequestListLinkItem.h"
#include "post/ui/pages/ChekButton.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using linkItem::SubmitRequestListLinkItem;

class SubmitRequestListUiTest : public ReviewPagesTest {
protected:
    void SetUp() override
    {
        // The base must be set up first, since the loop below copies its order().
        ReviewPagesTest::SetUp();
        for (const char* title : {"اول", "دوم", "سوم"}) {
            // Each row gets its own copy, so the changes made below to one order don't reach the
            // others. The title doubles as the Id, which keeps the three apart.
            auto kept = std::make_shared<Order>(order());
            kept->Title = QString::fromUtf8(title);
            kept->Id = QString::fromUtf8(title);
            Manager::SubmitRequestList.append(kept);
        }
        // Only the first order has photo text, and only the second has parcel type 1 and insurance
        // type 5. The batch and row tests count on these differences.
        Manager::SubmitRequestList[0]->FileName = QStringLiteral("AAEC");
        Manager::SubmitRequestList[1]->ParcelType = 1;
        Manager::SubmitRequestList[1]->InsuranceType = 5;
        // Saved after the changes, so that the store and the list in memory start out equal.
        Manager::saveSubmitRequest();
        // Each failed connection leaves one entry in hub, which lets a test count the attempts to
        // send.
        post::core::Manager::eventDispacher->addEventListener(post::core::EventManager::CONNECTION_ERROR,
                                                              [this] { hub << post::core::EventManager::CONNECTION_ERROR; });
    }

    SubmitRequestListUi& keptOrders() { return open<SubmitRequestListUi>(); }

    // Finds a row by the title of its order, not by position. Gives null when no row shows that
    // title, and skips rows that hold no order.
    static SubmitRequestListLinkItem* rowOf(SubmitRequestListUi& page, const QString& title)
    {
        for (auto* shown : Obj::findAllClass(&SubmitRequestListLinkItem::staticMetaObject, page.list())) {
            auto* row = qobject_cast<SubmitRequestListLinkItem*>(shown);
            if (row->order() && row->order()->Title == title)
                return row;
        }
        return nullptr;
    }
    // Flips the tick, so a second call for the same title takes it off again. The ASSERT ends only
    // this helper, not the test that called it.
    void tick(SubmitRequestListUi& page, const QString& title)
    {
        SubmitRequestListLinkItem* row = rowOf(page, title);
        ASSERT_NE(row, nullptr) << title.toStdString();
        click(Obj::get(QStringLiteral("tick_mc"), row->tick()));
        stepFrames(2);
    }
    // Both buttons must agree in touch and in alpha. A page with one button on and one off fails
    // for true and for false alike, so asking for false is stricter than negating the answer for
    // true.
    static bool buttonsOn(SubmitRequestListUi& page, bool on)
    {
        const double alpha = on ? 1 : 0.3;
        return page.sendButton()->touchEnabled() == on && page.deleteButton()->touchEnabled() == on
               && page.sendButton()->alpha() == alpha && page.deleteButton()->alpha() == alpha;
    }
    static QStringList keptTitles()
    {
        QStringList titles;
        for (const Manager::OrderRef& kept : Manager::SubmitRequestList)
            titles << kept->Title;
        return titles;
    }
    // Reloads the list from the store before reading it, so a change made only in memory shows up
    // as a difference. It replaces what keptTitles() sees, so check the list in memory first.
    static QStringList storedTitles()
    {
        Manager::loadSubmitRequest();
        return keptTitles();
    }
};

TEST_F(SubmitRequestListUiTest, TheButtonsFollowTheTicksAndDoNothingWithoutOne)
{
    SubmitRequestListUi& page = keptOrders();
    EXPECT_TRUE(buttonsOn(page, false));
    // With no tick both taps must do nothing: no batch goes out and no question opens.
    tapOn(page, "slectItemList_mc");
    tapOn(page, "deleteItemList_mc");
    EXPECT_EQ(countOf(batchPath), 0);
    EXPECT_FALSE(Hints::isOpen());

    tick(page, "دوم");
    EXPECT_TRUE(buttonsOn(page, true));
    EXPECT_TRUE(Manager::SubmitRequestList[1]->IsSelected);
    tick(page, "دوم");
    EXPECT_TRUE(buttonsOn(page, false));
    EXPECT_TRUE(Manager::SubmitRequestSelectList.isEmpty());

    // The ticks live for the run: the page made again shows them.
    tick(page, "سوم");
    leave(page);
    SubmitRequestListUi& again = keptOrders();
    EXPECT_TRUE(buttonsOn(again, true));
    EXPECT_TRUE(rowOf(again, "سوم")->tick()->status);
    EXPECT_FALSE(rowOf(again, "اول")->tick()->status);
}

TEST_F(SubmitRequestListUiTest, AnAcceptedBatchGoesInTickingOrderAndLeavesTheList)
{
    SubmitRequestListUi& page = keptOrders();
    // Ticked in the reverse of the list's order, so the batch below tells ticking order from list
    // order.
    tick(page, "سوم");
    tick(page, "اول");
    tapOn(page, "slectItemList_mc");
    // Checked right after the tap, before the answer is waited for. The buttons are off here
    // although two orders are still ticked.
    EXPECT_TRUE(page.preLoader()->visible());
    EXPECT_TRUE(buttonsOn(page, false)) << "one batch at a time";
    ASSERT_TRUE(until([&] { return shownText() == "سفارش های شما ثبت شدند."; }));
    const QJsonArray batch = bodyOf(batchPath)["UserRequestViewModels"].toArray();
    ASSERT_EQ(batch.size(), 2);
    EXPECT_EQ(batch[0]["Title"], "سوم");
    EXPECT_EQ(batch[1]["Title"], "اول");
    // The exact count catches a field added or lost, and the names below must not be among the 35.
    EXPECT_EQ(batch[0].toObject().size(), 35);
    // isNull() is false for a missing key, so this also proves that the field is sent, with a JSON
    // null in it.
    EXPECT_TRUE(batch[0]["ImageFile"].isNull()) << "no photo, no text";
    EXPECT_EQ(batch[1]["ImageFile"], "AAEC");
    EXPECT_EQ(batch[0]["OriginPlaceId"], "1");
    for (const char* absent : {"Id", "Lafaf", "OriginStateId", "OutTaxAmount", "OriginCityId", "Prohibited"})
        EXPECT_FALSE(batch[0].toObject().contains(absent)) << absent;

    EXPECT_EQ(keptTitles(), QStringList{"دوم"});
    EXPECT_EQ(storedTitles(), QStringList{"دوم"});
    EXPECT_TRUE(Manager::SubmitRequestSelectList.isEmpty());
    EXPECT_TRUE(buttonsOn(page, false));
    EXPECT_FALSE(page.preLoader()->visible());
}

TEST_F(SubmitRequestListUiTest, ARefusedBatchDeletesNothingAndDeletingAsksFirst)
{
    // The refusal comes with status 200; only ErrorId in the body tells it from success.
    answerWith(QString::fromLatin1(batchPath), 200, R"({"ErrorId":-2,"ErrorTitle":"ارسال انجام نشد","Result":null})");
    SubmitRequestListUi& page = keptOrders();
    tick(page, "اول");
    tapOn(page, "slectItemList_mc");
    ASSERT_TRUE(until([&] { return shownText() == "ارسال انجام نشد"; }));
    EXPECT_EQ(keptTitles(), (QStringList{"اول", "دوم", "سوم"}));
    // The tick survives the refusal, so the same order can be sent again or, as below, deleted.
    EXPECT_EQ(Manager::SubmitRequestSelectList.size(), 1);
    EXPECT_TRUE(buttonsOn(page, true));

    tapOn(page, "deleteItemList_mc");
    EXPECT_EQ(shownText(), SubmitRequestListUi::deleteQuestion);
    ASSERT_TRUE(pressSecond(QStringLiteral("خیر")));
    EXPECT_EQ(keptTitles(), (QStringList{"اول", "دوم", "سوم"}));
    tapOn(page, "deleteItemList_mc");
    ASSERT_TRUE(pressSecond(QStringLiteral("بله")));
    EXPECT_EQ(keptTitles(), (QStringList{"دوم", "سوم"}));
    EXPECT_EQ(storedTitles(), (QStringList{"دوم", "سوم"}));
}

TEST_F(SubmitRequestListUiTest, ABatchIsSentAgainOnlyWhenTheServerNeverHadIt)
{
    SubmitRequestListUi& page = keptOrders();
    tick(page, "اول");
    // A lost answer: the batch may have gone through.
    serve(batchPath, "drop");
    tapOn(page, "slectItemList_mc");
    ASSERT_TRUE(until([&] { return shownText() == noInternet && buttonsOn(page, true); }));
    settle();
    // Counted once things are quiet. The 20 s that follow are the period after which an unsent
    // batch is tried again, so an equal count means no retry was waiting.
    const qsizetype sent = countOf(batchPath);
    advance(20000);
    settle();
    EXPECT_EQ(countOf(batchPath), sent);
    EXPECT_FALSE(page.preLoader()->visible());
    EXPECT_EQ(keptTitles(), (QStringList{"اول", "دوم", "سوم"}));

    // No server at all: nothing went out, so it is tried again every 20 s.
    Hints::hide();
    // Emptied so that the counts of 1 and 2 below are the first and second failed attempts of this
    // send alone.
    hub.clear();
    server.stop();
    tapOn(page, "slectItemList_mc");
    ASSERT_TRUE(until([&] { return hub.count(post::core::EventManager::CONNECTION_ERROR) == 1; }));
    EXPECT_TRUE(page.preLoader()->visible());
    EXPECT_TRUE(buttonsOn(page, false));
    advance(20000);
    ASSERT_TRUE(until([&] { return hub.count(post::core::EventManager::CONNECTION_ERROR) == 2; }));
    // While the page goes on trying it keeps its loader up and shows no message.
    EXPECT_NE(shownText(), noInternet);
    leave(page);
    advance(20000);
    settle();
    EXPECT_EQ(hub.count(post::core::EventManager::CONNECTION_ERROR), 2) << "leaving stops the send";
}

TEST_F(SubmitRequestListUiTest, ARowShowsItsOrderOpensByTheFrameRateAndEditsTheKeptRecord)
{
    SubmitRequestListUi& page = keptOrders();
    SubmitRequestListLinkItem* first = rowOf(page, "اول");
    SubmitRequestListLinkItem* second = rowOf(page, "دوم");
    ASSERT_TRUE(first && second);
    // Takes the first child of that name at any match; front() needs one to exist, so the name
    // must be present in the row.
    const auto part = [](SubmitRequestListLinkItem* row, const char* name) {
        return Obj::getAllChilds(QString::fromLatin1(name), row, true).front();
    };
    // A part that is not a TitleText gives a marker text, so the check fails with a readable value
    // instead of reading through null.
    const auto text = [&](SubmitRequestListLinkItem* row, const char* name) {
        auto* field = qobject_cast<appManager::displayContentElemets::TitleText*>(part(row, name));
        return field != nullptr ? field->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(text(first, "SenderPostalCode_mc"), "1111111111");
    EXPECT_EQ(text(first, "RecieverMobileNumber_mc"), "09130000002");
    EXPECT_EQ(text(first, "ParcelTypeVal_mc"), shaped("بسته"));
    EXPECT_EQ(text(second, "ParcelTypeVal_mc"), shaped("پاکت"));
    EXPECT_EQ(text(first, "ParcelServiceTypeVal_mc"), shaped("پست پیشتاز"));
    EXPECT_EQ(text(first, "InsurSayAmount_mc"), "1,250,000");
    EXPECT_TRUE(part(first, "InsurSayAmountTitle_mc")->visible());
    EXPECT_FALSE(part(second, "InsurSayAmountTitle_mc")->visible()) << "type 5 shows no amount";
    EXPECT_EQ(text(second, "InsuranceTypeVal_mc"), shaped("سایر"));
    EXPECT_EQ(qobject_cast<platform::display::Clip*>(part(first, "IsBreakable_mc"))->currentFrame(), 2);
    EXPECT_EQ(qobject_cast<platform::display::Clip*>(part(first, "IsLiquid_mc"))->currentFrame(), 1);

    // A closed row is 170 high plus 15. An open one adds the height of its open part to the same
    // sum.
    EXPECT_EQ(first->height(), 170 + 15);
    const double open = 170 + first->openPart()->height();
    // Opens the row at the given rate and counts the frames until its height is within 0.01 of the
    // full height; the limit of 200 ends the loop if it never gets there. The row is closed again
    // before returning, so the next call starts from the same state.
    const auto framesToOpen = [&](double fps) {
        stage().setFrameRate(fps);
        click(first->openButton());
        int frames = 0;
        while (first->height() < open + 15 - 0.01 && frames < 200) {
            stepFrames(1);
            ++frames;
        }
        stepFrames(3);
        EXPECT_EQ(first->openButton()->currentFrame(), 101);
        click(first->openButton());
        stepFrames(200);
        EXPECT_EQ(first->height(), 170 + 15);
        EXPECT_EQ(first->openButton()->currentFrame(), 1);
        return frames;
    };
    const int at30 = framesToOpen(30);
    const int at60 = framesToOpen(60);
    // More than 5 frames shows that the row grows step by step and does not jump open.
    EXPECT_GT(at30, 5);
    // If opening took 10 frames at 30 fps, 17 to 23 would pass at 60 fps.
    EXPECT_NEAR(at60, 2 * at30, 3) << "the same time at twice the frames";

    click(second->editButton());
    EXPECT_EQ(next, QStringList{"submitrequest1"});
    // Compares pointers, not contents: the wizard edits the very record in the list, with no copy
    // to write back.
    EXPECT_EQ(Manager::DataSubmitRequest, Manager::SubmitRequestList[1]) << "the kept record itself";
}

} // namespace

} // namespace post::ui::pages
