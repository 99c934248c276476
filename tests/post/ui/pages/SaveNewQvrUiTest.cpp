#include "post/ui/pages/SaveNewQvrUi.h"

#include "post/ui/pages/ComplaintPagesTesting.h"
#include "post/ui/pages/QvrTree.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/events/Keyboard.h"
#include "platform/files/Folders.h"
#include "platform/runtime/Application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using popForm::PopField;

namespace {

const QString savePath = QStringLiteral("/Api/MainApi/SaveNewQvr");

class SaveNewQvrUiTest : public ComplaintPagesTest
{
protected:
    // kindFile outlives the test, so without this the next form would look for a file in a folder
    // already deleted.
    ~SaveNewQvrUiTest() override { QvrTree::kindFile = QStringLiteral("Data/NewQVR_kind.xml"); }

    // Starts the application and opens the form. A test that needs a signed-in user calls signIn
    // before this, as the mobile field is filled when the form opens.
    SaveNewQvrUi& form()
    {
        start();
        return open<SaveNewQvrUi>("saveNewQvr");
    }
    // Fills just the three texts that the form insists on; the description, the mobile and the
    // serial may stay as they are.
    void fill(SaveNewQvrUi& page, const QString& first, const QString& last, const QString& code)
    {
        field(page, "firstName_mc").setText(first);
        field(page, "lastName_mc").setText(last);
        field(page, "nationalCode_mc").setText(code);
    }
    QString pickerTitle(SaveNewQvrUi& page, const QString& picker)
    {
        // The search is limited to the given picker, because each of the three has a text_mc of
        // its own.
        return Obj::get<TitleText>(QStringLiteral("text_mc"), partOf(page, picker))->text();
    }
    // The first leaf of the kind list, as a user reaches it.
    void chooseKind(SaveNewQvrUi& page, const QString& group, const QString& leaf)
    {
        press(partOf(page, "kind_mc"));
        choose(group);
        choose(leaf);
    }
};

TEST_F(SaveNewQvrUiTest, TheFieldsStartAsTheFormAsksAndTheMobileIsTheUsers)
{
    signIn(QStringLiteral("09121234567"));
    SaveNewQvrUi& page = form();
    struct Field {
        const char* name;
        const char* label;
        int maxChars;
        const char* start;
    };
    for (const Field& f : {Field{"Description_mc", "متن شکایت:", 0, ""}, Field{"firstName_mc", "نام:", 0, ""},
                           Field{"lastName_mc", "نام خانوادگی:", 0, ""}, Field{"nationalCode_mc", "کد ملی:", 10, ""},
                           Field{"mobile_mc", "شماره همراه:", 11, "09121234567"},
                           Field{"serial_mc", "سریال بسته:", 24, ""}}) {
        PopField& input = field(page, f.name);
        EXPECT_EQ(input.title(), QString::fromUtf8(f.label)) << f.name;
        EXPECT_EQ(input.textField()->engine().maxChars(), f.maxChars) << f.name;
        EXPECT_EQ(input.text(), QString::fromUtf8(f.start)) << f.name;
    }
    EXPECT_TRUE(field(page, "Description_mc").textField()->engine().multiline());
    EXPECT_EQ(pickerTitle(page, "kind_mc"), shaped("لطفا انتخاب نمایید"));
    EXPECT_EQ(pickerTitle(page, "location_mc"), shaped("لطفا انتخاب نمایید"));
    EXPECT_EQ(pickerTitle(page, "service_mc"), "");
    auto* service = partOf<platform::display::Clip>(page, "service_mc");
    // The service part starts faded and closed to touches, its children included, so a tap on
    // something inside it does not open the list either. The kind 99 opens it.
    EXPECT_FALSE(service->touchEnabled());
    EXPECT_DOUBLE_EQ(service->alpha(), 0.3);
    EXPECT_FALSE(service->touchChildren());
}

TEST_F(SaveNewQvrUiTest, SignedOutTheMobileFieldStartsEmpty)
{
    EXPECT_EQ(field(form(), "mobile_mc").text(), "");
}

TEST_F(SaveNewQvrUiTest, APickerWalksItsFileAndOnlyALeafIsAChoice)
{
    SaveNewQvrUi& page = form();
    press(partOf(page, "kind_mc"));
    const popForm::PopMenuContent* top = general();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->mainTXT, "نوع شکایت");
    EXPECT_TRUE(PopMenu1::instance->titleField()->text().isEmpty());
    // With no timer running the list stays until the user chooses, unlike a refusal, which closes
    // by itself.
    EXPECT_FALSE(PopMenu1::instance->timerRunning());
    // Two groups, then an empty spacer that cannot be selected, then the entry for going back.
    // These last two follow the entries of every list, which is why the counts below add 2.
    EXPECT_EQ(captions(top), (QStringList{"شکایت از خدمات 10", "شکایت از کارکنان 11", "", "بازگشت"}));
    const auto look = [](const popForm::PopButtonEntry& entry) { return entry.data()->buttonFrame; };
    EXPECT_EQ(look(top->buttonList[0]), 2u);
    EXPECT_EQ(look(top->buttonList[2]), 6u);
    EXPECT_FALSE(top->buttonList[2].data()->selectable);
    EXPECT_EQ(look(top->buttonList[3]), 1u);

    // A group opens its entries at once; back there keeps its level and chooses nothing.
    choose("شکایت از خدمات 10");
    // The list now shows the group's entries; the two compared are only the first of them.
    EXPECT_EQ(captions(general()).mid(0, 2), (QStringList{"مورد خدمات 73", "مورد خدمات 74"}));
    choose("بازگشت");
    // Going back closes the list altogether instead of climbing one level.
    EXPECT_EQ(general(), nullptr);
    EXPECT_EQ(pickerTitle(page, "kind_mc"), shaped("لطفا انتخاب نمایید"));
    // The names and the code are checked before the kind, so they must be filled for the refusal
    // about the kind to come up.
    fill(page, "علی", "رضایی", "0012345679");
    press(partOf(page, "sendRequest_mc"));
    EXPECT_EQ(message(), SaveNewQvrUi::noKind) << "a group passed through is no kind";
    closeMessage();

    press(partOf(page, "kind_mc"));
    // Seven entries of the group plus the spacer and the way back make 9; the top level would give
    // 4.
    EXPECT_EQ(captions(general()).size(), 9) << "the same level opens again";
    runtime.application().keyDown(platform::events::Keyboard::BACK);
    settle(10);
    EXPECT_EQ(general(), nullptr) << "the back key closes it";
    press(partOf(page, "kind_mc"));
    // The leaf can be chosen without its group, since the picker still stands at the group's
    // level.
    choose("مورد خدمات 75");
    EXPECT_EQ(pickerTitle(page, "kind_mc"), shaped("مورد خدمات 75"));
    press(partOf(page, "kind_mc"));
    EXPECT_EQ(captions(general()).first(), "شکایت از خدمات 10") << "after a leaf the top opens";
    choose("بازگشت");

    press(partOf(page, "location_mc"));
    EXPECT_EQ(general()->mainTXT, "انتخاب منطقه");
    EXPECT_EQ(captions(general()).size(), 39 + 2);
    EXPECT_EQ(look(general()->buttonList[0]), 1u);
    choose("مرکز مکانیزه 121");
    EXPECT_EQ(pickerTitle(page, "location_mc"), shaped("مرکز مکانیزه 121"));
    // Each picker keeps its own choice: picking a region leaves the kind as it was.
    EXPECT_EQ(pickerTitle(page, "kind_mc"), shaped("مورد خدمات 75"));
}

TEST_F(SaveNewQvrUiTest, TheChecksRefuseInOrderAndSendNothing)
{
    SaveNewQvrUi& page = form();
    struct Case {
        const char* first;
        const char* last;
        const char* code;
        QString refusal;
    };
    // Each case fills one text more than the one before, so the refusals show the order of the
    // checks: first name, last name, national code, kind. The code "1" already passes, as the form
    // asks only that there be one and leaves its validity to the server.
    for (const Case& c : {Case{"", "", "", SaveNewQvrUi::noFirstName}, Case{"علی", "", "", SaveNewQvrUi::noLastName},
                          Case{"علی", "رضایی", "", SaveNewQvrUi::noNationalCode},
                          Case{"علی", "رضایی", "1", SaveNewQvrUi::noKind}}) {
        fill(page, c.first, c.last, c.code);
        press(partOf(page, "sendRequest_mc"));
        EXPECT_EQ(message(), c.refusal);
        advance(3000);
        settle(10);
        EXPECT_EQ(message(), "") << "closed after three seconds";
    }
    // The condition is never true, so this simply runs events for 100 ms, time for a stray request
    // to arrive before none is expected.
    pumpUntil([] { return false; }, 100);
    EXPECT_TRUE(sentTo(savePath).isEmpty());
    EXPECT_EQ(field(page, "firstName_mc").text(), "علی") << "entries stay";
}

TEST_F(SaveNewQvrUiTest, ASendCarriesTheNineTextsAndShowsTheNewCodeUntilClosed)
{
    SaveNewQvrUi& page = form();
    fill(page, "علی", "رضایی", "0012345679");
    field(page, "Description_mc").setText("مرسوله دیر رسید");
    // Twenty-four digits, exactly the field's limit, so the whole serial must arrive.
    field(page, "serial_mc").setText("118500123456789012345678");
    chooseKind(page, "شکایت از کارکنان 11", "مورد کارکنان 84");
    answerJson(savePath, R"({"ErrorId":0,"ErrorTitle":"ok","Result":"1001"})");
    press(partOf(page, "sendRequest_mc"));
    // Checked before any event runs, so the loader has to appear within the press itself.
    EXPECT_TRUE(partOf(page, "loader_mc")->visible());
    ASSERT_TRUE(answered(savePath, 1));
    const StandIn::Request sent = sentTo(savePath).at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, savePath.toUtf8());
    // The whole object is compared, so a key too many fails as well. All values are strings: the
    // leaf's id 84, "0" for the two pickers left alone, and an empty mobile because nobody is
    // signed in. The description travels as Title.
    EXPECT_EQ(bodyOf(sent), QJsonDocument::fromJson(R"({"Code_Meli":"0012345679","ComplaintType":"84",
        "FirstName":"علی","LastName":"رضایی","Mobile":"","Serial_No":"118500123456789012345678",
        "ServiceId":"0","Title":"مرسوله دیر رسید","To_Org_Id":"0"})").object());
    EXPECT_FALSE(partOf(page, "loader_mc")->visible());
    EXPECT_EQ(message(), "شکایت شما ثبت شد\nکد رهگیری:\n 1001");
    // A refusal is gone after 3000 ms; a minute shows that the tracking code has no such limit.
    advance(60000);
    settle(10);
    EXPECT_EQ(message(), "شکایت شما ثبت شد\nکد رهگیری:\n 1001") << "it waits for the user";
    closeMessage();

    // The same complaint again waits for the server's new code: no stored answer stands in.
    press(partOf(page, "location_mc"));
    choose("استان 35");
    // The answer is held back so that the time before it can be looked at: a message at that point
    // could only come from the earlier answer.
    answerLater(savePath, R"({"ErrorId":0,"ErrorTitle":"ok","Result":"1002"})");
    press(partOf(page, "sendRequest_mc"));
    settle(10);
    EXPECT_EQ(message(), "");
    ASSERT_TRUE(answered(savePath, 2));
    pumpUntil([] { return !message().isEmpty(); }, 3000);
    // The region's id replaces the "0" that the first complaint carried.
    EXPECT_EQ(bodyOf(sentTo(savePath).at(1))["To_Org_Id"], "35");
    EXPECT_EQ(message(), "شکایت شما ثبت شد\nکد رهگیری:\n 1002");
    EXPECT_EQ(field(page, "firstName_mc").text(), "علی") << "nothing on the form changes";
}

TEST_F(SaveNewQvrUiTest, ARefusedComplaintShowsTheServersWordsForThreeSecondsAndKeepsTheEntries)
{
    SaveNewQvrUi& page = form();
    fill(page, "علی", "رضایی", "123");
    chooseKind(page, "شکایت از خدمات 10", "مورد خدمات 73");
    // A refusal is a regular answer with a negative ErrorId; its ErrorTitle is shown word for
    // word.
    answerJson(savePath, R"({"ErrorId":-1,"ErrorTitle":"کد ملی معتبر نیست","Result":null})");
    press(partOf(page, "sendRequest_mc"));
    ASSERT_TRUE(answered(savePath, 1));
    EXPECT_EQ(message(), "کد ملی معتبر نیست");
    advance(3000);
    settle(10);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(field(page, "nationalCode_mc").text(), "123");
    EXPECT_EQ(pickerTitle(page, "kind_mc"), shaped("مورد خدمات 73"));
}

// A complaint whose answer was lost may have been filed: it is not sent
// again by itself; the form stops waiting, says the connection failed, and
// the user's next press files it once.
TEST_F(SaveNewQvrUiTest, AComplaintWhoseAnswerWasLostIsNotFiledAgainAndTheFormWorksOn)
{
    SaveNewQvrUi& page = form();
    fill(page, "علی", "رضایی", "0012345679");
    chooseKind(page, "شکایت از کارکنان 11", "مورد کارکنان 84");
    StandIn::Behaviour drop;
    // The server receives the request but the form gets no answer, and only this once.
    drop.mode = "drop";
    drop.times = 1;
    server.setBehaviour(savePath, drop);
    press(partOf(page, "sendRequest_mc"));
    ASSERT_TRUE(answered(savePath, 1));
    EXPECT_FALSE(partOf(page, "loader_mc")->visible());
    EXPECT_EQ(message(), "دسترسی به اینترنت امکان پذیر نمی باشد");
    // The minute lets a timed retry fall due, and the 200 ms after it let its request reach the
    // server, so a count of one means that none was made.
    advance(60000);
    settle(10);
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(sentTo(savePath).size(), 1) << "no retry files it a second time";

    answerJson(savePath, R"({"ErrorId":0,"ErrorTitle":"ok","Result":"1001"})");
    press(partOf(page, "sendRequest_mc"));
    EXPECT_TRUE(partOf(page, "loader_mc")->visible());
    // The dropped request counts too, so the second press makes it 2.
    ASSERT_TRUE(answered(savePath, 2));
    EXPECT_FALSE(partOf(page, "loader_mc")->visible());
    EXPECT_EQ(message(), "شکایت شما ثبت شد\nکد رهگیری:\n 1001");
    EXPECT_EQ(sentTo(savePath).size(), 2);
}

// Pick-list files of the test's own, in place of the shipped kinds.
class SaveNewQvrUiKindsTest : public SaveNewQvrUiTest
{
protected:
    // Call this before form(), which reads the lists as it opens. The text is on disk by then,
    // because the QFile closes when this method returns.
    void useKinds(const QByteArray& text)
    {
        QFile file(folder.filePath("kinds.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The kind file is named relative to the application's folder, as the shipped
        // "Data/NewQVR_kind.xml" is.
        QvrTree::kindFile = QDir(platform::files::Folders::application()).relativeFilePath(file.fileName());
    }
    // Lies inside the application's folder so that the relative path stays a plain one downwards.
    // Qt replaces the XXXXXX with a unique ending and deletes the folder along with the fixture.
    QTemporaryDir folder{platform::files::Folders::application() + QStringLiteral("/qvr-kinds-XXXXXX")};
};

TEST_F(SaveNewQvrUiKindsTest, TheKindNinetyNineOpensTheServicePartEvenAsAGroupLeftByBack)
{
    // One group with the id 99 that holds a single leaf with the id 5.
    useKinds(R"(<r><r name="همه 99" id="99"><r name="مورد 5" id="5"/></r></r>)");
    SaveNewQvrUi& page = form();
    press(partOf(page, "kind_mc"));
    choose("همه 99");
    // Back chooses no kind, but having entered the group 99 is enough to open the service part.
    choose("بازگشت");
    auto* service = partOf<platform::display::Clip>(page, "service_mc");
    EXPECT_TRUE(service->touchEnabled());
    EXPECT_DOUBLE_EQ(service->alpha(), 1);
    EXPECT_EQ(pickerTitle(page, "service_mc"), shaped("لطفا انتخاب نمایید"));
    press(service);
    EXPECT_EQ(general()->mainTXT, "انتخاب سرویس");
    choose("خدمات بین المللی 11");
    choose("سرویس بین المللی 70");
    EXPECT_EQ(pickerTitle(page, "service_mc"), shaped("سرویس بین المللی 70"));

    press(partOf(page, "kind_mc"));
    // The picker still stands inside the group 99, so its leaf is offered at once. The complaint
    // then carries 5, not 99, and keeps the service chosen before.
    choose("مورد 5");
    fill(page, "علی", "رضایی", "1");
    press(partOf(page, "sendRequest_mc"));
    ASSERT_TRUE(answered(savePath, 1));
    const QJsonObject sent = bodyOf(sentTo(savePath).at(0));
    EXPECT_EQ(sent["ComplaintType"], "5");
    EXPECT_EQ(sent["ServiceId"], "70");
}

TEST_F(SaveNewQvrUiKindsTest, ABrokenFileIsLoggedAndItsPickerOffersOnlyBack)
{
    // Neither element is closed, so the text is not well-formed XML and even the entry that could
    // be read is not offered.
    useKinds("<r><r name=\"a\" id=\"1\">");
    SaveNewQvrUi& page = form();
    EXPECT_FALSE(log.captured().filter("kinds.xml").isEmpty());
    press(partOf(page, "kind_mc"));
    EXPECT_EQ(captions(general()), (QStringList{"", "بازگشت"}));
    choose("بازگشت");
    press(partOf(page, "location_mc"));
    // The 39 regions plus the spacer and the way back.
    EXPECT_EQ(captions(general()).size(), 41) << "the other files are read as ever";
}

} // namespace

} // namespace post::ui::pages
