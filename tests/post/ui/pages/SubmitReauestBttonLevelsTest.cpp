/*
 * Checks the button that lets a wizard page go on once the chosen fields of the order record are
 * filled. setup() hands over the record and field names, with optional auto-advance and a check of
 * the page's own; cheker() reads the fields and opens or closes the button. A tap or an
 * auto-advance sends a page change, which the holder collects in `changes`. These calls are static
 * and act on the gate made last, so each test makes its gate before calling setup().
 */
#include "post/ui/pages/SubmitReauestBttonLevels.h"

#include "appManager/AppEventContent.h"
#include "contents/Contents.h"
#include "popForm/FormFixture.h"
#include "stageManager/StageManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace post::ui::pages {

using Order = post::core::SubmitRequestManager::Order;

namespace {

// Wizard pages in turn, each with its gate, in a holder that hears the page changes.
class SubmitReauestBttonLevelsTest : public FormTest
{
protected:
    SubmitReauestBttonLevelsTest()
    {
        contents::Contents::setUp({}, false, false, false);
        holder = platform::display::make<platform::display::Clip>();
        holder->addEventListener(appManager::AppEvent::PAGE_CHANGES, [this](appManager::AppEventContent* e) {
            changes.push_back(e->linkData);
        });
        stage().addChild(holder);
    }
    // A page's gate, named by the page it leads to.
    SubmitReauestBttonLevels& gate(const QString& nextPage)
    {
        const auto clip = library.create(QStringLiteral("SubmitReauestBttonLevels"));
        // The name is the page id a tap sends and the label the title shows, so it is given before
        // the clip is put to use.
        clip->setName(nextPage);
        holder->addChild(clip);
        return *qobject_cast<SubmitReauestBttonLevels*>(clip.get());
    }
    void tapOn(const platform::display::DisplayObject& part) { tap(part.getBounds(&stage()).center()); }
    static bool closed(const SubmitReauestBttonLevels& button)
    {
        // Both signs must agree: a button on the closed frame that still took touches would not
        // count as closed.
        return button.currentFrame() == SubmitReauestBttonLevels::closedFrame && !button.touchEnabled();
    }

    std::shared_ptr<Order> record = std::make_shared<Order>();
    platform::display::Ref<platform::display::Clip> holder;
    std::vector<contents::LinkData> changes;
};

TEST_F(SubmitReauestBttonLevelsTest, NothingZeroAndFalseKeepItClosedWhileAnyTextOrOtherNumberOpensIt)
{
    struct Case {
        const char* field;
        QVariant value; // invalid: the new record's own value
        bool open;
    };
    // Text is judged by emptiness alone, so "0" and a single space open the gate. Numbers are
    // judged against zero, so -1 opens it too. A name the record does not have counts as unset.
    const Case cases[] = {
        {"SenderFirstName", {}, false},          {"NoSuchField", {}, false},
        {"Title", QString(""), false},           {"ParcelType", 0, false},
        {"IsBreakable", false, false},           {"Title", QString("0"), true},
        {"Title", QString(" "), true},           {"ParcelType", 2, true},
        {"IsBreakable", true, true},             {"OriginId", -1, true},
        {"InsurSayAmount", {}, true}, // not yet a number is neither nothing nor zero
    };
    SubmitReauestBttonLevels& button = gate("submitrequest3");
    for (const Case& c : cases) {
        record = std::make_shared<Order>();
        // Cases without a value skip the write: NoSuchField has no property to write to, and the
        // others test the default.
        if (c.value.isValid())
            EXPECT_TRUE(Order::staticMetaObject.property(Order::staticMetaObject.indexOfProperty(c.field))
                            .writeOnGadget(record.get(), c.value));
        SubmitReauestBttonLevels::setup(record, {c.field});
        EXPECT_EQ(SubmitReauestBttonLevels::cheker(), c.open) << c.field << " " << c.value.toString().toStdString();
        EXPECT_EQ(closed(button), !c.open) << c.field;
    }
    // The last case leaves its record here. NaN does not equal 0, which is why the untouched
    // amount opened the gate.
    EXPECT_TRUE(std::isnan(record->InsurSayAmount));
}

TEST_F(SubmitReauestBttonLevelsTest, ItClosesOnTheFirstUnsetFieldAndFollowsTheRecordAsItChanges)
{
    SubmitReauestBttonLevels& button = gate("submitrequest6");
    record->Weight = "1200";
    SubmitReauestBttonLevels::setup(record, {"Weight", "ParcelType", "Description"});
    EXPECT_FALSE(SubmitReauestBttonLevels::cheker());
    // There is no new setup() after these writes. The gate shares the record and reads it afresh
    // at each cheker().
    record->ParcelType = 1;
    record->Description = "کتاب";
    EXPECT_TRUE(SubmitReauestBttonLevels::cheker());
    EXPECT_TRUE(button.touchEnabled());
    // This closes the button but keeps the record and field list, so the next cheker() opens it
    // again.
    SubmitReauestBttonLevels::disableCheck();
    EXPECT_TRUE(closed(button));
    EXPECT_TRUE(SubmitReauestBttonLevels::cheker());
    EXPECT_EQ(button.currentFrame(), SubmitReauestBttonLevels::openFrame);

    // The care-options page, and the truck photo page that passes no record.
    for (const auto& kept : {record, std::shared_ptr<Order>()}) {
        SubmitReauestBttonLevels::disableCheck();
        SubmitReauestBttonLevels::setup(kept, {});
        EXPECT_TRUE(SubmitReauestBttonLevels::cheker());
    }
}

TEST_F(SubmitReauestBttonLevelsTest, ATapGoesToTheButtonsPageUnlessThePageChecksFirst)
{
    // The id carries an Arabic combining mark after "Page". Label and page id are compared with
    // it, so dropping it in one place breaks the match.
    SubmitReauestBttonLevels& button = gate("submitrequestPageّFinal");
    SubmitReauestBttonLevels::setup(record, {"ParcelType"});
    EXPECT_EQ(qobject_cast<platform::display::Clip*>(button.getChildByName("title_mc"))->currentLabel(),
              "submitrequestPageّFinal");
    SubmitReauestBttonLevels::cheker();
    tapOn(button);
    EXPECT_TRUE(changes.empty()) << "closed";

    record->ParcelType = 2;
    SubmitReauestBttonLevels::cheker();
    tapOn(button);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].id, "submitrequestPageّFinal");
    EXPECT_EQ(changes[0].level, -1);

    int checks = 0;
    // The button is still open from the last cheker(), so the tap arrives, but now it runs the
    // given function and sends no page change.
    SubmitReauestBttonLevels::setup(record, {"ParcelType"}, false, [&] { ++checks; });
    tapOn(button);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(changes.size(), 1u) << "only the check decides";
    // Called directly, it sends the change without a tap: the count goes from 1 to 2.
    button.gotoLevel(button.name());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(SubmitReauestBttonLevelsTest, TheStaticsActOnTheButtonOfThePageBuiltLast)
{
    SubmitReauestBttonLevels& first = gate("submitrequest2");
    SubmitReauestBttonLevels::setup(record, {"ParcelType"});
    EXPECT_FALSE(SubmitReauestBttonLevels::cheker());
    SubmitReauestBttonLevels& second = gate("submitrequest3");
    SubmitReauestBttonLevels::setup(record, {});
    EXPECT_TRUE(SubmitReauestBttonLevels::cheker());
    EXPECT_TRUE(closed(first));
    EXPECT_EQ(SubmitReauestBttonLevels::current(), &second);

    // Taking the gates off the stage clears current(), so the static calls below must cope with
    // having no button.
    holder->removeChildren();
    EXPECT_EQ(SubmitReauestBttonLevels::current(), nullptr);
    EXPECT_FALSE(SubmitReauestBttonLevels::cheker()) << "no page, no gate";
    SubmitReauestBttonLevels::disableCheck();
}

TEST_F(SubmitReauestBttonLevelsTest, AutoAdvanceGoesOnAsSoonAsTheCheckPasses)
{
    gate("submitrequest7");
    SubmitReauestBttonLevels::setup(record, {"ParcelType"}, true);
    EXPECT_FALSE(SubmitReauestBttonLevels::cheker());
    EXPECT_TRUE(changes.empty());
    record->ParcelType = 1;
    EXPECT_TRUE(SubmitReauestBttonLevels::cheker());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].id, "submitrequest7");
}

TEST_F(SubmitReauestBttonLevelsTest, OnATallScreenTheButtonMovesDownByTheStagesExtraHeight)
{
    struct Forget {
        // As a destructor this also runs when the ASSERT below leaves the test early, so the stage
        // size does not leak into later tests.
        ~Forget() { stageManager::StageManager::forgetRun(); }
    } forget;
    stageManager::StageManager::setUp(&stage(), 768, 1365);
    const double extra = stageManager::StageManager::stageDelta().height();
    ASSERT_GT(extra, 0);
    SubmitReauestBttonLevels& button = gate("submitrequest8");
    // The y is set before setup(), which adds the extra height to the position it finds.
    button.setY(880);
    SubmitReauestBttonLevels::setup(record, {});
    EXPECT_DOUBLE_EQ(button.y(), 880 + extra);
}

} // namespace

} // namespace post::ui::pages
