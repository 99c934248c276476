#include "post/ui/JobsBankFixture.h"

#include "UnicodeStatic.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "post/ui/linkItem/WorkBankLinkItem.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/WorkBankPage.h"
#include "popForm/PopField.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace post::ui::pages {

using linkItem::WorkBankLinkItem;

namespace {

const QString workBankPath = QStringLiteral("/api/mainapi/WorkBank");

struct Activity {
    QString code;
    QString title;
    int level;
};

// The defaults make an accepted answer. An empty list gives an empty Result array, not a missing
// one, which is how tests get an answer without rows.
QByteArray answer(const std::vector<Activity>& rows, int errorId = 0, const QString& errorTitle = QString())
{
    QJsonArray result;
    for (const Activity& row : rows)
        result.append(QJsonObject{{"Code", row.code}, {"Title", row.title}, {"Level", row.level}});
    return QJsonDocument(QJsonObject{{"ErrorId", errorId}, {"ErrorTitle", errorTitle}, {"Result", result}}).toJson();
}

class WorkBankPageTest : public JobsBankTest {
protected:
    WorkBankPage* shown() const { return page<WorkBankPage>(); }
    std::vector<WorkBankLinkItem*> rows() const { return rowsOf<WorkBankLinkItem>(shown()); }
    // Waits for the page of that id to show the rows of the codes.
    bool shows(const QString& pageId, const QStringList& codes)
    {
        // The id is compared as well as the codes, because the page of the level above is also a
        // WorkBankPage and would pass the null check. The codes come from each row's link data, so
        // the shaping of captions plays no part, and their order counts.
        return waitFor([&] {
            if (shown() == nullptr || currentId() != pageId)
                return false;
            QStringList shownCodes;
            for (WorkBankLinkItem* row : rows())
                shownCodes << row->myLinkData->dynamicData.value<webservice::type::WorkBankRespondResultModel>().Code;
            return shownCodes == codes;
        });
    }
    // The child must exist and be a Clip, since the result is dereferenced at once. Where absence
    // is a valid outcome, tests call getChildByName and compare with nullptr.
    platform::display::Clip& part(const platform::display::DisplayObject* owner, const char* name) const
    {
        return *qobject_cast<platform::display::Clip*>(
            static_cast<const platform::display::Container*>(owner)->getChildByName(QString::fromLatin1(name)));
    }
    QJsonObject lastWorkBankBody() { return bodyOf(requestsTo(workBankPath.toLatin1()).last()); }
    // Opens the top level of the tree as the service desk does.
    void openTop(const std::vector<Activity>& rows)
    {
        serve(workBankPath, answer(rows));
        open(QStringLiteral("workBankPage"), 1);
    }
    void search(const QString& text)
    {
        partOfClass<popForm::PopField>(*shown()).setText(text);
        tapOn(part(shown(), "searchBtn_mc"));
    }
};

TEST_F(WorkBankPageTest, EachLevelIsAPageOfItsOwnAndTheBackKeyWalksThemBackToTheDesk)
{
    openTop({{"A", "کشاورزی", 1}});
    ASSERT_TRUE(shows("workBankPage", {"A"}));
    EXPECT_EQ(lastWorkBankBody(), (QJsonObject{{"code", ""}, {"title", ""}}));

    // The three arrays run in step. For i = 0 a tap on row A opens workBankPage_A, sends code A
    // and shows A01; for i = 1 the tap on A01 opens workBankPage_A01, and so on.
    const std::vector<Activity> below[] = {{{"A01", "زراعت", 2}}, {{"A011", "غلات", 3}}, {{"A0111", "گندم", 4}}};
    const QString pages[] = {"workBankPage_A", "workBankPage_A01", "workBankPage_A011"};
    const QString parents[] = {"A", "A01", "A011"};
    for (int i = 0; i < 3; ++i) {
        serve(workBankPath, answer(below[i]));
        tapOn(part(rows().front(), "linkClick_mc"));
        ASSERT_TRUE(shows(pages[i], {below[i].front().code})) << pages[i].toStdString();
        EXPECT_EQ(lastWorkBankBody(), (QJsonObject{{"code", parents[i]}, {"title", ""}}));
        const contents::PageData registered = contents::Contents::getPage(pages[i]);
        EXPECT_EQ(registered.content, parents[i]);
        EXPECT_EQ(registered.type, "post.ui.pages.WorkBankPage");
        EXPECT_EQ(registered.title, contents::Contents::getPage("workBankPage").title);
    }

    // The last level: its row does not open further; its button opens the units page.
    const qsizetype sent = server.requests().size();
    tapOn(part(rows().front(), "linkClick_mc"));
    settle();
    EXPECT_EQ(currentId(), "workBankPage_A011");
    // The count was taken before the tap, so an unchanged number proves that a level 4 row asks
    // for nothing.
    EXPECT_EQ(server.requests().size(), sent);
    auto* isicButton = rows().front()->getChildByName("getIsicRecordBtn_mc");
    ASSERT_NE(isicButton, nullptr);
    tapOn(*isicButton);
    settle();
    EXPECT_EQ(currentId(), "getIsicRecord_A0111");
    EXPECT_EQ(contents::Contents::getPage("getIsicRecord_A0111").content, "A0111");
    EXPECT_EQ(historyIds(), (QStringList{"home", "workBankPage", "workBankPage_A", "workBankPage_A01",
                                         "workBankPage_A011", "getIsicRecord_A0111"}));

    for (const QString& back : {"workBankPage_A011", "workBankPage_A01", "workBankPage_A", "workBankPage", "home"}) {
        pressBack();
        EXPECT_EQ(currentId(), back);
    }
}

TEST_F(WorkBankPageTest, OnlyTheLastLevelsLookCarriesTheUnitsButton)
{
    openTop({{"A", "کشاورزی", 1}, {"A0111", "گندم", 4}});
    ASSERT_TRUE(shows("workBankPage", {"A", "A0111"}));
    EXPECT_EQ(rows()[0]->currentLabel(), "other");
    EXPECT_EQ(rows()[0]->getChildByName("getIsicRecordBtn_mc"), nullptr);
    EXPECT_EQ(rows()[1]->currentLabel(), "level4");
    EXPECT_NE(rows()[1]->getChildByName("getIsicRecordBtn_mc"), nullptr);
}

TEST_F(WorkBankPageTest, CaptionsTurnAClosingParenthesisWrittenFirstIntoAnOpeningOne)
{
    // A title changes when its first parenthesis is a closing one: ") x (" becomes "( x )", while
    // "(x) y" stays as it is.
    const std::pair<QString, QString> cases[] = {
        {"(x) y", "(x) y"}, {") x (", "( x )"}, {")", "("}, {"(", "("}, {"x", "x"}, {"", ""},
        {"a (b) c (d)", "a (b) c (d)"}};
    for (const auto& [title, shown] : cases)
        EXPECT_EQ(WorkBankLinkItem::caption(title), shown) << title.toStdString();

    openTop({{"A", ") کشت (", 1}});
    ASSERT_TRUE(shows("workBankPage", {"A"}));
    auto& caption = *qobject_cast<appManager::displayContentElemets::TitleText*>(
        rows().front()->getChildByName("workName_mc"));
    // A fresh title field from the library gets the corrected text, so both sides of the
    // comparison have gone through the same shaping.
    auto reference = platform::screens::Library::shared().create("WorkBankLinkItemTitle");
    auto* expected = qobject_cast<appManager::displayContentElemets::TitleText*>(reference.get());
    expected->setUp("( کشت )");
    EXPECT_EQ(caption.text(), expected->text());
}

TEST_F(WorkBankPageTest, ASearchSendsTheNormalisedTitleAndAnEmptyOneShowsTheTopOnTheSamePage)
{
    openTop({{"A", "کشاورزی", 1}});
    ASSERT_TRUE(shows("workBankPage", {"A"}));
    serve(workBankPath, answer({{"A01", "زراعت", 2}}));
    tapOn(part(rows().front(), "linkClick_mc"));
    ASSERT_TRUE(shows("workBankPage_A", {"A01"}));
    const QStringList history = historyIds();
    auto& busy = partOfClass<PreLoader>(*shown());
    EXPECT_FALSE(busy.visible());

    // Persian yeh and keheh go as the Arabic letters; quotes and brackets as typed.
    serveMode(workBankPath, "hang");
    const qsizetype before = server.requests().size();
    search(QStringLiteral("کیک \"ویژه\" [۱] {x} (ی)"));
    ASSERT_TRUE(requestsReached(before + 1));
    // The server holds its answer back here, which gives time to see the PreLoader and to read the
    // body of the request.
    EXPECT_TRUE(busy.visible());
    // A search by title sends code 0, not the A of the page it is made on.
    EXPECT_EQ(lastWorkBankBody(),
              (QJsonObject{{"code", "0"}, {"title", QStringLiteral("كيك \"ويژه\" [۱] {x} (ي)")}}));

    serve(workBankPath, answer({{"B", "صنعت", 1}, {"C", "خدمات", 1}}));
    // An empty title sends an empty code too, the same body as the first opening of the tree. The
    // answer still lands on workBankPage_A: the history and the registered content stay as they
    // were.
    search(QString());
    ASSERT_TRUE(shows("workBankPage_A", {"B", "C"}));
    EXPECT_EQ(lastWorkBankBody(), (QJsonObject{{"code", ""}, {"title", ""}}));
    EXPECT_FALSE(busy.visible());
    EXPECT_EQ(historyIds(), history);
    EXPECT_EQ(contents::Contents::getPage("workBankPage_A").content, "A");
}

TEST_F(WorkBankPageTest, TheBaseOfficeButtonFollowsTheFirstRowOfTheLastNonEmptyAnswer)
{
    openTop({{"A", "کشاورزی", 1}});
    ASSERT_TRUE(shows("workBankPage", {"A"}));
    auto& button = part(shown(), "workBankBaseOffice_mc");
    EXPECT_DOUBLE_EQ(button.alpha(), 0.3);
    EXPECT_FALSE(shown()->baseOfficeEnabled());
    tapOn(button);
    EXPECT_EQ(currentId(), "workBankPage");

    struct Step {
        std::vector<Activity> rows;
        bool enabled;
    };
    // The first row decides: level 4 in front enables the button even with level 1 behind it, and
    // the reverse order disables it. An empty answer has no first row, so it keeps what the step
    // before left, once true and once false.
    const Step steps[] = {{{{"A0111", "گندم", 4}, {"A", "کشاورزی", 1}}, true},
                          {{}, true},
                          {{{"A", "کشاورزی", 1}, {"A0111", "گندم", 4}}, false},
                          {{}, false}};
    // A text of each step's own: no stored answer of an earlier step stands in.
    int searches = 0;
    for (const Step& step : steps) {
        serve(workBankPath, answer(step.rows));
        const qsizetype before = server.requests().size();
        search(QString::number(++searches));
        ASSERT_TRUE(requestsReached(before + 1));
        // The PreLoader is the sign of completion because an empty answer has no rows to wait for.
        // The request is awaited first, since the PreLoader is hidden before a search as well.
        ASSERT_TRUE(waitFor([&] { return !partOfClass<PreLoader>(*shown()).visible(); }));
        EXPECT_EQ(shown()->baseOfficeEnabled(), step.enabled) << step.rows.size();
        EXPECT_DOUBLE_EQ(button.alpha(), step.enabled ? 1 : 0.3);
    }

    serve(workBankPath, answer({{"A0111", "گندم", 4}}));
    search(QStringLiteral("x"));
    ASSERT_TRUE(waitFor([&] { return shown()->baseOfficeEnabled(); }));
    tapOn(button);
    EXPECT_TRUE(waitFor([] { return currentId() == "WorkBankBaseOffice"; }));
    EXPECT_EQ(historyIds(), (QStringList{"home", "workBankPage", "WorkBankBaseOffice"}));
}

TEST_F(WorkBankPageTest, ARefusedAnswerShowsItsTitleAndGoesBack)
{
    // Gives the step back a target other than home, so it can be told from a reset to the start.
    open(QStringLiteral("serviceTable"), 1);
    serve(workBankPath, answer({}, 3, QStringLiteral("کد فعالیت معتبر نیست")));
    open(QStringLiteral("workBankPage"), 2);
    ASSERT_TRUE(waitFor([&] { return currentId() == "serviceTable"; }));
    EXPECT_EQ(dialogText(), "کد فعالیت معتبر نیست");
    EXPECT_EQ(historyIds(), (QStringList{"home", "serviceTable"}));
}

TEST_F(WorkBankPageTest, AStoredLevelShowsOnTheNextFrameAndTheFreshOneReplacesItWhenItDiffers)
{
    openTop({{"A", "کشاورزی", 1}});
    ASSERT_TRUE(shows("workBankPage", {"A"}));
    open(QStringLiteral("home"), 0);

    serveMode(workBankPath, "hang");
    open(QStringLiteral("workBankPage"), 1);
    // The request must have reached the server before it is told to answer.
    ASSERT_TRUE(waitFor([&] { return requestsTo(workBankPath.toLatin1()).size() == 2; }));
    // One request came from openTop() and one from this opening. With the second unanswered, row A
    // can only come from the stored answer.
    ASSERT_TRUE(shows("workBankPage", {"A"})) << "the stored answer, while the server is silent";

    serve(workBankPath, answer({{"A", "کشاورزی", 1}, {"B", "صنعت", 1}}));
    open(QStringLiteral("home"), 0);
    open(QStringLiteral("workBankPage"), 1);
    ASSERT_TRUE(shows("workBankPage", {"A", "B"}));
}

TEST_F(WorkBankPageTest, WithoutAConnectionTheLevelIsAskedAgainUntilThePageGoes)
{
    serveMode(workBankPath, "drop", -1);
    open(QStringLiteral("workBankPage"), 1);
    ASSERT_TRUE(waitFor([&] { return !requestsTo(workBankPath.toLatin1()).isEmpty(); }));
    // The condition is never true, so this pumps for the whole 300 and lets the dropped connection
    // be noticed before the requests are counted.
    pumpUntil([] { return false; }, 300);
    const qsizetype failed = requestsTo(workBankPath.toLatin1()).size();
    EXPECT_TRUE(partOfClass<PreLoader>(*shown()).visible());
    advance(20000);
    ASSERT_TRUE(waitFor([&] { return requestsTo(workBankPath.toLatin1()).size() > failed; }));

    pumpUntil([] { return false; }, 300);
    const qsizetype beforeLeaving = requestsTo(workBankPath.toLatin1()).size();
    open(QStringLiteral("home"), 0);
    // Three times the wait that brought a new request above; none may come now that the page is
    // gone.
    advance(60000);
    settle(2);
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(requestsTo(workBankPath.toLatin1()).size(), beforeLeaving);
}

} // namespace
} // namespace post::ui::pages
