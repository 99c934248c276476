// Item tracking: the barcode gate, what goes on the wire, how answers and
// failures show, and the event rows.
#include "post/ui/pages/LookupPageTesting.h"

#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "post/ui/linkItem/TrackingLinkItem2.h"
#include "post/ui/pages/Gettrack.h"
#include "post/webservice/type/SingleTrackingRespond2.h"
#include "UnicodeStatic.h"

#include <gtest/gtest.h>

namespace {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using post::core::EventManager;
using post::ui::linkItem::TrackingLinkItem2;
using post::ui::pages::Gettrack;

const QString path = QStringLiteral("/Api/MainApi/gettrack");

// A null title leaves ErrorTitle out of the answer altogether, while "" sends it empty. With an
// empty table, events(0, "", "") still has a Result with a Table, just without rows.
QByteArray events(int errorId, const char* title, const QByteArray& table)
{
    QByteArray answer = "{\"ErrorId\":" + QByteArray::number(errorId);
    if (title != nullptr)
        answer += ",\"ErrorTitle\":\"" + QByteArray(title) + "\"";
    return answer + ",\"Result\":{\"Table\":[" + table + "]}}";
}

// The type is also the last digit of the day, so type 1 gives day 21 and type 5 day 25. It has to
// be a single digit for the date to keep its form.
QByteArray event(int type, const char* describe = "یک")
{
    return "{\"TFDate\":\"1405/09/2" + QByteArray::number(type) + " 08:12\",\"State\":\"تهران\",\"Type\":"
           + QByteArray::number(type) + ",\"Describe\":\"" + describe + "\"}";
}

// Works on the tracking form through its named parts. track() types a barcode, taps the send
// button and hands back the request the server got; the tests then wait with answered() before
// reading rows or messages.
class GettrackTest : public LookupPageTest {
protected:
    // A barcode typed and sent.
    StandIn::Request track(Gettrack& page, const QString& barcode = QStringLiteral("1185"))
    {
        type(part(page, "barCode_mc"), barcode);
        tapOn(part<platform::display::DisplayObject>(page, "sendRequest_mc"));
        return sent();
    }
    static QString shown(const TrackingLinkItem2& row, const char* name) { return part<TitleText>(row, name).text(); }
};

// The button is at half alpha and sends nothing while the field is empty, and follows the text as
// it is typed and erased. The barcode goes out exactly as the field holds it, with the token as a
// header.
TEST_F(GettrackTest, TheSendButtonWaitsForABarcodeAndSendsItUnchanged)
{
    Gettrack& page = open<Gettrack>();
    auto& barcode = part(page, "barCode_mc");
    auto& send = part<platform::display::DisplayObject>(page, "sendRequest_mc");
    EXPECT_EQ(barcode.title(), "بارکد:");
    EXPECT_EQ(barcode.textField()->engine().maxChars(), 24);
    EXPECT_FALSE(busy(page));
    EXPECT_DOUBLE_EQ(send.alpha(), 0.5);
    tapOn(send);
    EXPECT_TRUE(nothingSent());
    EXPECT_FALSE(busy(page));

    type(barcode, "1");
    EXPECT_DOUBLE_EQ(send.alpha(), 1);
    eraseOne(barcode);
    EXPECT_DOUBLE_EQ(send.alpha(), 0.5);
    barcode.setText(" ");
    // The test fires the field's event itself after setting the text, so the button looks at the
    // field again. A single blank enables it, so the text isn't trimmed for this check.
    barcode.dispatchEvent(platform::events::Event(popForm::PopField::RENDER));
    EXPECT_DOUBLE_EQ(send.alpha(), 1) << "a blank is text";

    // The blank has to go first, as it would take one of the 24 characters.
    barcode.setText(QString());
    type(barcode, "1185001234567890123456789999");
    // Of the 28 characters typed the first 24 stay, and those are what the request must carry.
    EXPECT_EQ(barcode.text(), "118500123456789012345678");
    tapOn(send);
    EXPECT_TRUE(busy(page));
    const StandIn::Request request = sent();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/Api/MainApi/gettrack");
    EXPECT_EQ(request.queryValue("barcode"), "118500123456789012345678");
    EXPECT_EQ(request.header("Token"), validToken.toUtf8());
    ASSERT_TRUE(answered(page));
    EXPECT_EQ(rows<TrackingLinkItem2>(page).size(), 3u);
}

// The first description has two Persian commas and so three lines; the second has none and stays
// on one. The row's background and the position of the next row must follow that height.
TEST_F(GettrackTest, ARowShowsItsDateAsWrittenAndOneLinePerPartOverABackgroundAsTall)
{
    Gettrack& page = open<Gettrack>();
    answerOnce(path, events(0, nullptr,
                            event(1, "تحویل نامه رسان شد،در مسیر توزیع،نشانی گیرنده") + "," + event(2) + "," + event(5)));
    track(page);
    ASSERT_TRUE(answered(page));
    const auto shownRows = rows<TrackingLinkItem2>(page);
    ASSERT_EQ(shownRows.size(), 3u);
    // The date is compared as plain text, while the province next to it is expected in the
    // converted form used for Persian text.
    EXPECT_EQ(shown(*shownRows[0], "date_mc"), "1405/09/21 08:12") << "left to right, unshaped";
    EXPECT_EQ(shown(*shownRows[0], "state_mc"), UnicodeStatic::convert("تهران"));

    auto& several = part<TextParag>(*shownRows[0], "describe_mc");
    auto& one = part<TextParag>(*shownRows[1], "describe_mc");
    EXPECT_EQ(several.getTextField()->numLines(), 3);
    EXPECT_EQ(one.getTextField()->numLines(), 1);
    const auto* tall = shownRows[0]->getChildByName("bg_mc");
    const auto* low = shownRows[1]->getChildByName("bg_mc");
    EXPECT_GT(tall->height(), low->height());
    // Compares the gap between the bottom of the text and the bottom of the background in both
    // rows, allowing a difference of 1 for rounding.
    EXPECT_NEAR(tall->y() + tall->height() - (several.y() + several.height()),
                low->y() + low->height() - (one.y() + one.height()), 1)
        << "the background reaches as far below every description";
    EXPECT_GE(shownRows[1]->y(), shownRows[0]->y() + tall->height()) << "the next row starts below the taller one";

    tapOn(*shownRows[0]);
    EXPECT_EQ(pageChanges, 0) << "a row opens nothing";
}

// Rows are built and set up without a page or server. Types 1 to 4 have captions; 0, 5 and a value
// that is not a number must leave the caption empty.
TEST_F(GettrackTest, EachKnownKindHasItsCaptionAndAnyOtherNone)
{
    const std::pair<double, const char*> kinds[] = {
        {1, "وارده به نقطه مبادله"}, {2, "صادره از نقطه مبادله"}, {3, "ورود به توزیع"}, {4, "باجه معطله"},
        {0, ""}, {5, ""}, {std::nan(""), ""},
    };
    for (const auto& [kind, caption] : kinds) {
        auto row = shipped.create(QStringLiteral("TrackingLinkItem2"));
        post::webservice::type::SingleTrackingRespondResultModelTableModel2 model;
        model.Type = kind;
        contents::LinkData link;
        // A row takes its data from the link's dynamicData, so the model is wrapped there just
        // before setUp().
        link.dynamicData = QVariant::fromValue(model);
        qobject_cast<TrackingLinkItem2*>(row.get())->setUp(link);
        const QString shownCaption = part<TitleText>(*row, "type_mc").text();
        EXPECT_EQ(shownCaption, *caption ? UnicodeStatic::convert(caption) : QString()) << kind;
    }
}

// The title decides, not the id alone: a non-zero id with a title shows the message and leaves the
// old rows, whereas without a title the events are listed as usual.
TEST_F(GettrackTest, AnErrorShowsOnlyItsMessageAndAnAnswerWithoutEventsEmptiesTheList)
{
    Gettrack& page = open<Gettrack>();
    track(page);
    ASSERT_TRUE(answered(page));
    ASSERT_EQ(rows<TrackingLinkItem2>(page).size(), 3u);

    struct Step {
        const char* what;
        QByteArray answer;
        const char* message;
        std::size_t rowsAfter;
    };
    // The steps run on one page and build on each other. The first two expect the 3 rows loaded
    // above although their answers hold one event; the third replaces them with 2, and the last
    // two empty the list.
    const Step steps[] = {
        {"an id but 0 with a title", events(5, "مرسوله یافت نشد", event(1)), "مرسوله یافت نشد", 3},
        {"-21 with a title", events(-21, "نشست پایان یافت", event(1)), "نشست پایان یافت", 3},
        {"an id but 0 without a title", events(5, nullptr, event(1) + "," + event(2)), nullptr, 2},
        {"an empty table", events(0, "", ""), nullptr, 0},
        {"no table", "{\"ErrorId\":0,\"Result\":null}", nullptr, 0},
    };
    for (const Step& step : steps) {
        // Removes the message of the step before, which would otherwise be read again in the steps
        // that expect none.
        post::ui::pages::Hints::hide();
        answerOnce(path, step.answer);
        track(page);
        ASSERT_TRUE(answered(page)) << step.what;
        EXPECT_EQ(message(), step.message ? QString::fromUtf8(step.message) : QString()) << step.what;
        EXPECT_EQ(rows<TrackingLinkItem2>(page).size(), step.rowsAfter) << step.what;
    }
    EXPECT_TRUE(listOf(page).getChildByName("no_link_mc")->visible()) << "the list says it has nothing";
    // Ids 5 and -21 came in the steps above, yet neither reached the hub as an error: the form
    // handles them itself.
    EXPECT_FALSE(hub.lines.contains("hub:ERROR")) << "the form's answers pass no reply check";
    EXPECT_FALSE(hub.lines.contains("hub:SERVER_RESULT"));
    EXPECT_EQ(listOf(page).height(), contents::Contents::config().pageRect().height() - listOf(page).y())
        << "the list reaches the bottom of the page area";
}

// A dropped connection is retried with the same query and an unreadable answer is not, though the
// busy sign stays on in both cases. Removing the form cancels a retry that is still waiting.
TEST_F(GettrackTest, FailuresGoToTheHubAndALeftFormSendsNothingMore)
{
    Gettrack& page = open<Gettrack>();
    answerIn(path, "drop");
    const StandIn::Request first = track(page, "42");
    ASSERT_TRUE(pumpUntil([&] { return hub.lines.contains("hub:CONNECTION_ERROR"); }));
    EXPECT_TRUE(busy(page)) << "while the resend waits";
    answerIn(path, "normal");
    // Marks the requests already looked at before time moves on, so that sent() returns the
    // repeated one and not the first.
    seen = server.requests().size();
    advance(20000);
    EXPECT_EQ(sent().query, first.query) << "the same request again";
    ASSERT_TRUE(answered(page));

    answerIn(path, "garbled");
    track(page);
    ASSERT_TRUE(pumpUntil([&] { return hub.lines.contains("hub:SERVER_ERROR"); }));
    EXPECT_TRUE(busy(page));
    advance(20000);
    EXPECT_TRUE(nothingSent()) << "an unreadable answer is not asked again";

    answerIn(path, "drop");
    track(page);
    // The hub's lines are not cleared in between, so the second connection error is awaited by its
    // count; asking only whether one is there would succeed at once.
    ASSERT_TRUE(pumpUntil([&] { return hub.lines.count("hub:CONNECTION_ERROR") == 2; }));
    seen = server.requests().size();
    stage().removeChild(&page);
    advance(20000);
    EXPECT_TRUE(nothingSent()) << "the waiting resend went with the form";
}

} // namespace
