/*
 * Runs the review page that ends the order wizard, from the rows it lists to the requests it posts
 * and the state it leaves behind. Submitting and keeping for later both ask for a price first; a
 * good price leads on to the submission or to the kept list, and anything else stops with a
 * message. A finished or cancelled order must also clear the wizard's choices, which are static
 * members of several page classes. The tests therefore fill those with rememberChoices() before
 * the page is used and check them with expectForgotten() afterwards.
 */
#include "post/ui/pages/SubmitRequestUi.h"

#include "ReviewPagesTesting.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "com/Base64.h"
#include "dataManager/GlobalStorage.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/Timer.h"
#include "popForm/Hints.h"
#include "post/ui/linkItem/SubmitUserDataLinkItem.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "tabMenu/TabMenuManager.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace post::ui::pages {

namespace {

using linkItem::SubmitUserDataLinkItem;

class SubmitRequestUiTest : public ReviewPagesTest {
protected:
    SubmitRequestUi& review() { return open<SubmitRequestUi>(); }

    // Gives the value of the first row with this caption, which travels in iconURL. The marker
    // text tells a row that was left out from a row whose value is empty.
    static QString valueOf(const Order& order, const QString& caption)
    {
        for (const contents::LinkData& row : SubmitRequestUi::rows(order))
            if (row.name == caption)
                return row.iconURL;
        return QStringLiteral("<no row>");
    }
    static bool buttonsOn(SubmitRequestUi& page)
    {
        return page.submitButton()->touchEnabled() && page.laterButton()->touchEnabled()
               && page.submitButton()->alpha() == 1 && page.laterButton()->alpha() == 1;
    }
    // Not the negation of buttonsOn(): a page with only one button disabled, or with a wrong
    // alpha, satisfies neither.
    static bool buttonsOff(SubmitRequestUi& page)
    {
        return !page.submitButton()->touchEnabled() && !page.laterButton()->touchEnabled()
               && page.submitButton()->alpha() == 0.3 && page.laterButton()->alpha() == 0.3;
    }
    // The status stays 200 whatever the body says, so the page has to find a refused price in the
    // body.
    void answerPrice(const QByteArray& body) { answerWith(QString::fromLatin1(pricePath), 200, body); }

    // The wizard's memory of the order, as a run leaves it.
    static void rememberChoices()
    {
        // Apart from Zaman, each value set here differs from the one expectForgotten() wants, so a
        // reset that misses one is noticed.
        SubmitRequest5::group1_stateId = 8;
        SubmitRequest5::group2_cityId = 301;
        SubmitRequest5::markerOrigin = map::Marker(35.7, 51.4);
        SubmitRequest8::amount = "1250000";
        SubmitRequest8::status = true;
        SubmitRequest8::currentTab = "R2";
        SubmitRequest6::Zaman = "روز بعد";
        // An empty map is enough, since the check afterwards is for the pointer being null.
        ChekButton::statusSave = std::make_shared<ChekButton::StatusMap>();
        tabMenu::TabMenuManager::setCurrentTabe(TabItemParcelType::GROUPNAME, "B2", true);
    }
    // The order must have been replaced by a new record, not emptied in place, hence the
    // comparison of addresses before the look at the title.
    static void expectForgotten(const Order* sent)
    {
        EXPECT_NE(Manager::DataSubmitRequest.get(), sent);
        EXPECT_EQ(Manager::DataSubmitRequest->Title, "");
        EXPECT_EQ(SubmitRequest5::group1_stateId, 0);
        EXPECT_EQ(SubmitRequest5::group2_cityId, 0);
        EXPECT_FALSE(SubmitRequest5::markerOrigin.has_value());
        EXPECT_EQ(SubmitRequest8::amount, "");
        EXPECT_FALSE(SubmitRequest8::status);
        // Stricter than the check on amount above: an empty text that is not null passes there but
        // fails here.
        EXPECT_TRUE(SubmitRequest8::currentTab.isNull());
        EXPECT_EQ(ChekButton::statusSave, nullptr);
        EXPECT_FALSE(tabMenu::TabMenuManager::getCurrentTabe(TabItemParcelType::GROUPNAME, "B2"));
        EXPECT_EQ(SubmitRequest6::Zaman, "روز بعد") << "the special service's time stays";
    }
};

TEST_F(SubmitRequestUiTest, TheRowsFollowTheCaptionTableAndShowTheChoicesByName)
{
    // An order with nothing set shows which rows are there by default. The title's row is not
    // among them, and appears below once a title is set.
    Order fresh;
    QStringList captions;
    for (const contents::LinkData& row : SubmitRequestUi::rows(fresh))
        captions << row.name;
    // Only the empty texts drop out; a null text or a number shows a row.
    EXPECT_EQ(captions, (QStringList{"نوع مرسوله:", "نوع سرویس:", "ابعاد:", "نوع بیمه:", "مبلغ مرسوله:",
                                     "اشیاء شکستنی:", "حاوی مایعات:", "نام فرستنده", "نام خانوادگی فرستنده:",
                                     "کد پستی فرستنده:", "تلفن همراه فرستنده:", "نام گیرنده:", "نام خانوادگی گیرنده:",
                                     "کد پستی گیرنده:", "تلفن همراه گیرنده:", "تصویر مرسوله"}));
    EXPECT_TRUE(valueOf(fresh, "مبلغ مرسوله:").isNull()) << "a value never set shows empty";
    EXPECT_EQ(valueOf(fresh, "تصویر مرسوله"), SubmitRequestUi::photoRow);

    // The name of service type 3 has this text in its brackets, so it must be set before the cases
    // run.
    SubmitRequest6::Zaman = "روز بعد";
    // Each case changes one field of a new order and looks at one row. A code without a name, such
    // as parcel type 3 or insurance type 4, keeps its row and shows an empty value. The amount is
    // still ungrouped at this stage, 1250000; the commas are added by the row item.
    const struct {
        std::function<void(Order&)> change;
        QString caption;
        QString shown;
    } cases[] = {
        {[](Order& o) { o.ParcelType = 1; }, "نوع مرسوله:", "پاکت"},
        {[](Order& o) { o.ParcelType = 2; }, "نوع مرسوله:", "بسته"},
        {[](Order& o) { o.ParcelType = 3; }, "نوع مرسوله:", ""},
        {[](Order& o) { o.ParcelType = 4; }, "نوع مرسوله:", ""},
        {[](Order& o) { o.InsuranceType = 1; }, "نوع بیمه:", "فاقد اشیاء قیمتی"},
        {[](Order& o) { o.InsuranceType = 2; }, "نوع بیمه:", "وجه نقد"},
        {[](Order& o) { o.InsuranceType = 3; }, "نوع بیمه:", "اوراق بانکی"},
        {[](Order& o) { o.InsuranceType = 5; }, "نوع بیمه:", "سایر"},
        {[](Order& o) { o.InsuranceType = 4; }, "نوع بیمه:", ""},
        {[](Order& o) { o.ParcelServiceType = 1; }, "نوع سرویس:", "پست پیشتاز"},
        {[](Order& o) { o.ParcelServiceType = 2; }, "نوع سرویس:", "پست سفارشی"},
        {[](Order& o) { o.ParcelServiceType = 3; }, "نوع سرویس:", "پست ویژه(روز بعد)"},
        {[](Order& o) { o.ParcelServiceType = 5; }, "نوع سرویس:", "پیک درون شهری"},
        {[](Order& o) { o.ParcelServiceType = 4; }, "نوع سرویس:", ""},
        {[](Order& o) { o.InsurSayAmount = 1250000; }, "مبلغ مرسوله:", "1250000"},
        {[](Order& o) { o.Title = "کتاب"; }, "عنوان:", "کتاب"},
        {[](Order& o) { o.IsBreakable = true; }, "اشیاء شکستنی:", ""},
    };
    for (const auto& c : cases) {
        Order changed;
        c.change(changed);
        EXPECT_EQ(valueOf(changed, c.caption), c.shown) << c.caption.toStdString() << " " << c.shown.toStdString();
    }
    // The yes or no of a tick row travels in dynamicData, its text being empty. Only one of the
    // two is set and both rows are checked, so a flag that reached the wrong row would show.
    Order ticked;
    ticked.IsLiquid = true;
    for (const contents::LinkData& row : SubmitRequestUi::rows(ticked))
        if (row.name == "حاوی مایعات:" || row.name == "اشیاء شکستنی:")
            EXPECT_EQ(row.dynamicData, QVariant(row.name == "حاوی مایعات:"));
}

TEST_F(SubmitRequestUiTest, ARowShowsTheAmountInGroupsInRialsATickAndABackgroundOfAtLeast58)
{
    // Long enough to need more height than the smallest background gives.
    order().Description = QString("محتوای بلند ").repeated(30);
    SubmitRequestUi& page = review();
    EXPECT_FALSE(Obj::findAllClass(&SubmitUserDataLinkItem::staticMetaObject, page.list()).empty());
    // Each row of the order as the list makes it.
    std::vector<platform::display::DisplayObject*> rows;
    // The loop keeps plain pointers, and each made item goes out of scope at the end of its turn,
    // so the rows depend on holder keeping them as children.
    for (const contents::LinkData& link : SubmitRequestUi::rows(order())) {
        const auto made = library.create(QStringLiteral("SubmitUserDataLinkItem"));
        holder->addChild(made);
        qobject_cast<SubmitUserDataLinkItem*>(made.get())->setUp(link);
        rows.push_back(made.get());
    }
    // The checks inside the loop run only for a matching caption. These flags make the test fail
    // if such a row never came up.
    bool amountSeen = false, tickSeen = false, longSeen = false;
    for (platform::display::DisplayObject* shown : rows) {
        auto* row = qobject_cast<SubmitUserDataLinkItem*>(shown);
        const QString caption = row->caption()->text();
        EXPECT_GE(row->background()->height(), 58);
        // The background has to follow the text once the text is tall. A value 40 high needs only
        // 45, so the 58 above decides; one 80 high needs 85, less the half pixel allowed for
        // rounding.
        EXPECT_GE(row->background()->height(), row->value()->height() + 5 - 0.5);
        // The row holds its caption in shaped form, so the plain text would never match.
        if (caption == shaped("مبلغ مرسوله:")) {
            amountSeen = true;
            EXPECT_EQ(row->value()->text(), "1,250,000");
            EXPECT_EQ(row->rialText()->text(), shaped("ریال"));
        }
        if (caption == shaped("اشیاء شکستنی:")) {
            tickSeen = true;
            EXPECT_TRUE(row->tick()->visible());
            EXPECT_EQ(row->tick()->currentFrame(), 2);
        }
        if (caption == shaped("محتوای مرسوله:")) {
            longSeen = true;
            EXPECT_GT(row->background()->height(), 58) << "a long text makes the row taller";
        }
        if (caption == shaped("عنوان:"))
            EXPECT_FALSE(row->tick()->visible());
    }
    EXPECT_TRUE(amountSeen);
    EXPECT_TRUE(tickSeen);
    EXPECT_TRUE(longSeen);
}

TEST_F(SubmitRequestUiTest, TheLateNoticeShowsFrom1300Through0730)
{
    const QDate day(2026, 12, 30);
    // Takes both sides of each limit: 07:30 shows the notice and 07:31 does not, 12:59 does not
    // and 13:00 does. 00:10 proves that the span runs on over midnight, which a plain test for a
    // time between two limits would get wrong.
    for (const auto& [time, shows] : {std::pair{QTime(7, 30), true}, std::pair{QTime(7, 31), false},
                                      std::pair{QTime(12, 59), false}, std::pair{QTime(13, 0), true},
                                      std::pair{QTime(0, 10), true}}) {
        // The time already run is taken off, so that start plus elapsed gives the wanted time of
        // day however long the test has been going.
        clock().setEpochStart(QDateTime(day, time).toMSecsSinceEpoch() - clock().elapsed());
        // A new page is opened for each time, after the clock is set, and left before the next.
        SubmitRequestUi& page = review();
        EXPECT_EQ(page.alarm()->visible(), shows) << time.toString().toStdString();
        leave(page);
    }
}

// The note and the late notice show whole: each paragraph holds its two
// lines (a taller text would scroll in the paragraph's drawn height), the
// note lies above the notice, the notice's text on its band, and both clear
// of the buttons.
TEST_F(SubmitRequestUiTest, TheNoteAndTheLateNoticeShowWholeAboveTheButtons)
{
    using appManager::displayContentElemets::TextParag;
    // 14:00 lies within the hours of the late notice, which has to be visible to be measured.
    clock().setEpochStart(QDateTime(QDate(2026, 12, 30), QTime(14, 0)).toMSecsSinceEpoch() - clock().elapsed());
    SubmitRequestUi& page = review();
    ASSERT_TRUE(page.alarm()->visible());
    const auto* note = qobject_cast<const TextParag*>(page.getChildByName(QStringLiteral("note_mc")));
    const auto* notice = Obj::findThisClass<TextParag>(page.alarm(), true);
    ASSERT_NE(note, nullptr);
    ASSERT_NE(notice, nullptr);
    // Stops here if the text no longer takes two lines, as the height checks below would then
    // prove little.
    ASSERT_EQ(note->getTextField()->numLines(), 2) << "a text of two lines";
    ASSERT_EQ(notice->getTextField()->numLines(), 2) << "a text of two lines";
    for (const TextParag* paragraph : {note, notice})
        EXPECT_GE(paragraph->height(), paragraph->getTextField()->textHeight()) << "a line is hidden";
    // All bounds are taken in the page's coordinates, so edges of parts with different parents can
    // be compared. Y grows downwards: a bottom not greater than a top means that the part lies
    // above.
    const QRectF band = Obj::get(QStringLiteral("back_mc"), page.alarm())->getBounds(&page);
    EXPECT_LE(note->getBounds(&page).bottom(), band.top());
    EXPECT_TRUE(band.contains(notice->getTextField()->getBounds(&page)));
    // The smaller top belongs to the higher of the two buttons, so the notice clears both.
    EXPECT_LE(page.alarm()->getBounds(&page).bottom(),
              std::min(page.submitButton()->getBounds(&page).top(), page.laterButton()->getBounds(&page).top()));
}

TEST_F(SubmitRequestUiTest, SubmittingPricesSendsThePhotoAndResetsTheWizard)
{
    const QByteArray photo = takePhoto();
    rememberChoices();
    // These values make the page fill in or convert what it sends: the empty title becomes a fixed
    // text, insurance type 0 goes out as 1, parcel type 1 goes out as 3, and the empty postal code
    // becomes the number 0 in the price request.
    order().Title = "";
    order().InsuranceType = 0;
    order().ParcelServiceType = 2;
    order().ParcelType = 1;
    order().SenderPostalCode = "";
    order().OriginPlaceId = "تهران";
    const Order* sent = Manager::DataSubmitRequest.get();
    // Copied out of Manager before the run, so that the file can still be asked about after the
    // wizard has been reset.
    const platform::files::File photoFile = *Manager::tempFile;
    SubmitRequestUi& page = review();
    tapOn(page, "submitRequestBtn_mc");
    // Off as soon as the button is tapped, before any answer, so a second tap can't start another
    // run.
    EXPECT_TRUE(buttonsOff(page));
    EXPECT_TRUE(page.preLoader()->visible());

    // The price is asked before the order is sent, so once the submission has arrived both bodies
    // are there to read.
    ASSERT_TRUE(until([&] { return countOf(submitPath) == 1; }));
    const QJsonObject price = bodyOf(pricePath);
    EXPECT_EQ(price.size(), 25);
    // The whole object is compared, with types: Weight is a text while the postal codes are
    // numbers. 9123456789.0 is written as a double because it does not fit in 32 bits.
    // OriginStateId 8 is the state set by rememberChoices(). The keys must stay spelled as they
    // are here, DetinationCityId included.
    const QJsonObject expectedPrice{
        {"Lafaf", 4}, {"DestinationCode", 301}, {"InsuranceType", 1}, {"NonStandardPackage", false},
        {"ParcelServiceType", 2}, {"ParcelType", 3}, {"Weight", "1200"}, {"OriginCityId", 0}, {"OriginStateId", 8},
        {"DetinationCityId", 301}, {"DestinationStateId", 4}, {"InsurSayAmount", 1250000},
        {"RecieverPostalCode", 9123456789.0}, {"SenderPostalCode", 0}, {"SendPlaceType", false}, {"Tls", -1},
        {"ServiceTable", false}, {"IsCOT", false}, {"ElectronicTwoReceiptant", false}, {"SmsService", false},
        {"TwoReceiptant", false}, {"IsBulkConsign", false}, {"IsExpress", false}, {"ElectronicDue", false},
        {"ExtraTime", 0}};
    EXPECT_EQ(price, expectedPrice);

    const QJsonObject submitted = bodyOf(submitPath);
    EXPECT_EQ(submitted.size(), 44);
    // These fields are for the app's own use or travel in another form, so they must not appear
    // under their own names.
    for (const char* absent : {"SpsTls", "SenderDesc", "ReciverDesc", "Id", "FileName"})
        EXPECT_FALSE(submitted.contains(absent)) << absent;
    EXPECT_EQ(unwrapped(submitted["ImageFile"].toString()), photo.toBase64());
    EXPECT_EQ(submitted["Title"], "بدون عنوان...");
    EXPECT_EQ(submitted["InsuranceType"], 1);
    EXPECT_EQ(submitted["ParcelType"], 3);
    // The amounts go out as texts. PriceSum stays empty when pricing fails, so a value here also
    // shows that the price was taken over into the order.
    EXPECT_EQ(submitted["PriceSum"], "141000");
    EXPECT_EQ(submitted["OutTaxAmount"], "9000");
    EXPECT_EQ(submitted["OutCustomerCommAmount"], "12000");
    EXPECT_EQ(submitted["FirstName"], "علی");
    // The same 301 goes out twice, as a number here and as a text in the next field.
    EXPECT_EQ(submitted["DestinationPlaceId"], 301);
    EXPECT_EQ(submitted["DestinationCityId"], "301");
    // The sender's and receiver's notes are joined to the description behind their captions, and
    // the captions stay even when nothing follows them.
    EXPECT_EQ(submitted["Description"], "کتاب درسی  توضیحات فرستنده:  توضیحات گیرنده:");

    // Going to the next page marks the end of the run, so the message, the reset and the deleted
    // photo are checked only after it.
    ASSERT_TRUE(until([&] { return next == QStringList{"userrequestUi"}; }));
    EXPECT_EQ(shownText(), "سفارش شما با کد رهگیری 1405123 ثبت شد.");
    expectForgotten(sent);
    EXPECT_FALSE(photoFile.exists()) << "the photo file is deleted";
    EXPECT_TRUE(buttonsOn(page));
    EXPECT_FALSE(page.preLoader()->visible());
}

TEST_F(SubmitRequestUiTest, EveryPriceThatIsNoPriceStopsWithItsMessageAndSendsNothing)
{
    // In order: an ErrorId other than 0 shows ErrorTitle; an OutErrorMessage stops the order even
    // with a total of 141000; a total of 0 with a null or an empty message shows the page's own
    // fixed text.
    const struct {
        QByteArray body;
        QString shown;
    } cases[] = {
        {R"({"ErrorId":-3,"ErrorTitle":"مقصد پشتیبانی نمی شود","Result":null})", "مقصد پشتیبانی نمی شود"},
        {R"({"ErrorId":0,"ErrorTitle":"","Result":{"OutTotalAmount":141000,"OutErrorMessage":"وزن بیش از حد مجاز"}})",
         "وزن بیش از حد مجاز"},
        {R"({"ErrorId":0,"ErrorTitle":"","Result":{"OutTotalAmount":0,"OutErrorMessage":null}})",
         "سیتم قادر به محاسبه نرخ مرسوله نمی باشد لطفا اطلاعات ورودی را مجددا بررسی نمایید"},
        {R"({"ErrorId":0,"ErrorTitle":"","Result":{"OutTotalAmount":0,"OutErrorMessage":""}})",
         "سیتم قادر به محاسبه نرخ مرسوله نمی باشد لطفا اطلاعات ورودی را مجددا بررسی نمایید"},
    };
    for (const auto& c : cases) {
        answerPrice(c.body);
        // The server's count grows through the loop, so each round waits for one more than it
        // started with.
        const qsizetype asked = countOf(pricePath);
        SubmitRequestUi& page = review();
        // Uses the button for keeping, which shows that this way is priced first as well and that
        // a bad price puts nothing in the list.
        tapOn(page, "submitLater_mc");
        ASSERT_TRUE(until([&] { return countOf(pricePath) == asked + 1 && buttonsOn(page); })) << c.body.data();
        settle();
        EXPECT_EQ(shownText(), c.shown) << c.body.data();
        EXPECT_FALSE(page.preLoader()->visible());
        EXPECT_EQ(order().PriceSum, QString());
        EXPECT_TRUE(Manager::SubmitRequestList.isEmpty());
        leave(page);
    }
    EXPECT_EQ(countOf(submitPath), 0);
}

TEST_F(SubmitRequestUiTest, ARefusedSubmissionKeepsTheOrderAndALostOneIsNotSentAgain)
{
    answerWith(QString::fromLatin1(submitPath), 200, R"({"ErrorId":-1,"ErrorTitle":"سفارش ثبت نشد","Result":null})", 1);
    const Order* kept = Manager::DataSubmitRequest.get();
    SubmitRequestUi& page = review();
    tapOn(page, "submitRequestBtn_mc");
    // The count alone would be reached before the answer is handled. The buttons coming back on
    // show that the run is over.
    ASSERT_TRUE(until([&] { return countOf(submitPath) == 1 && buttonsOn(page); }));
    settle();
    EXPECT_EQ(shownText(), "سفارش ثبت نشد");
    // The same record, not an equal copy, so the user can correct it and submit again.
    EXPECT_EQ(Manager::DataSubmitRequest.get(), kept);
    EXPECT_EQ(order().Title, "کتاب");
    EXPECT_TRUE(next.isEmpty());

    // The connection broke after the order went out: the answer is lost, not the order.
    serve(submitPath, "drop");
    tapOn(page, "submitRequestBtn_mc");
    // At least two, since the number of dropped attempts is not what matters here. The count is
    // fixed after settle() and must not move during the next 20 s.
    ASSERT_TRUE(until([&] { return countOf(submitPath) >= 2 && buttonsOn(page) && shownText() == noInternet; }));
    settle();
    const qsizetype sent = countOf(submitPath);
    advance(20000);
    settle();
    EXPECT_EQ(countOf(submitPath), sent) << "a lost answer never makes the page send the order again";
    EXPECT_EQ(Manager::DataSubmitRequest.get(), kept);
    EXPECT_FALSE(page.preLoader()->visible());
}

TEST_F(SubmitRequestUiTest, AnAnswerAfterThePageIsGoneStillFinishesTheOrder)
{
    StandIn::Behaviour slow;
    // The delay of 300 ms leaves time to close the page while the submission is still waiting for
    // its answer.
    slow.delayMs = 300;
    server.setBehaviour(QString::fromLatin1(submitPath), slow);
    rememberChoices();
    const Order* sent = Manager::DataSubmitRequest.get();
    SubmitRequestUi& page = review();
    tapOn(page, "submitRequestBtn_mc");
    ASSERT_TRUE(until([&] { return countOf(submitPath) == 1; }));
    leave(page);

    // A review page opened while the run goes on shows it and starts no second one.
    SubmitRequestUi& again = review();
    // The new page takes over the look of the run in progress, so that state cannot belong to the
    // page that was closed.
    EXPECT_TRUE(buttonsOff(again));
    EXPECT_TRUE(again.preLoader()->visible());
    tapOn(again, "submitRequestBtn_mc");
    ASSERT_TRUE(until([&] { return shownText() == "سفارش شما با کد رهگیری 1405123 ثبت شد."; }));
    expectForgotten(sent);
    EXPECT_TRUE(buttonsOn(again));
    EXPECT_FALSE(again.preLoader()->visible());
    EXPECT_EQ(next, QStringList{"userrequestUi"});
    // One price and one submission in all, so the tap on the second page had no effect.
    EXPECT_EQ(countOf(pricePath), 1);
    EXPECT_EQ(countOf(submitPath), 1);
}

TEST_F(SubmitRequestUiTest, KeepingForLaterStoresTheOrderUnderANewIdAndGoesHome)
{
    const QByteArray photo = takePhoto();
    rememberChoices();
    order().Title = "";
    // Holding a share keeps the old record alive after the wizard lets go of it, so its address
    // can't be reused by the new record that expectForgotten() compares it with.
    const Manager::OrderRef sent = Manager::DataSubmitRequest;
    SubmitRequestUi& page = review();
    tapOn(page, "submitLater_mc");
    ASSERT_TRUE(until([&] { return next == QStringList{"home"}; }));
    // The price was asked, as PriceSum below shows, but the order itself must not go out.
    EXPECT_EQ(countOf(submitPath), 0);
    ASSERT_EQ(Manager::SubmitRequestList.size(), 1);
    const Order& kept = *Manager::SubmitRequestList[0];
    EXPECT_EQ(kept.Title, "بدون عنوان...");
    EXPECT_EQ(kept.InsuranceType, 2);
    EXPECT_EQ(kept.PriceSum, "141000");
    EXPECT_EQ(unwrapped(kept.FileName), photo.toBase64());
    // Decoded, the Id reads as a number up to 10000, an underscore, the current time, a hash sign
    // and a number up to 100000000.
    const QString id = com::Base64::Decode(kept.Id);
    const QRegularExpression shape(QStringLiteral("^(\\d+)_(\\d+)#(\\d+)$"));
    const auto parts = shape.match(id);
    // Has to stop the test: without a match the captured texts are empty and convert to 0, which
    // would pass both upper limits below.
    ASSERT_TRUE(parts.hasMatch()) << id.toStdString();
    EXPECT_LE(parts.captured(1).toLongLong(), 10000);
    EXPECT_EQ(parts.captured(2).toLongLong(), platform::runtime::epochTime());
    EXPECT_LE(parts.captured(3).toLongLong(), 100000000);
    EXPECT_EQ(shownText(), popForm::Hints::text("submitLaterTitle"));
    // 60 hours are 216000000 ms, so this stops one second short of the end, when the message must
    // still be up.
    advance(215999000);
    EXPECT_EQ(shownText(), popForm::Hints::text("submitLaterTitle")) << "shown for 60 hours";
    expectForgotten(sent.get());

    // Stored: a new run finds it.
    Manager::loadSubmitRequest();
    ASSERT_EQ(Manager::SubmitRequestList.size(), 1);
    EXPECT_EQ(Manager::SubmitRequestList[0]->Id, kept.Id);
}

TEST_F(SubmitRequestUiTest, CancelForgetsTheOrderAndAnOpenedKeptOrderItsEdits)
{
    Manager::OrderRef saved = std::make_shared<Order>(order());
    saved->Id = "a";
    Manager::SubmitRequestList = {saved};
    Manager::saveSubmitRequest();
    // The wizard works on the list's own record, as it does after a kept order is opened for
    // editing.
    Manager::DataSubmitRequest = saved;
    Manager::SubmitRequestSelectList = {saved};
    // Changed after the save, so the store still has the old title and only the record in memory
    // has the new one.
    saved->Title = "تغییر نگه داشته نشده";
    rememberChoices();

    SubmitRequestUi& page = review();
    tapOn(page, "cancel_mc");
    EXPECT_EQ(next, QStringList{"home"});
    EXPECT_FALSE(Hints::isOpen()) << "no question";
    expectForgotten(saved.get());
    ASSERT_EQ(Manager::SubmitRequestList.size(), 1);
    // The old title is back, so cancelling restores the list from the store. Dropping the wizard's
    // reference alone would leave the edit in the list.
    EXPECT_EQ(Manager::SubmitRequestList[0]->Title, "کتاب");
    ASSERT_EQ(Manager::SubmitRequestSelectList.size(), 1);
    // The tick must point to the restored record. If it still held the old one, a later send or
    // delete would work on an order that is no longer in the list.
    EXPECT_EQ(Manager::SubmitRequestSelectList[0], Manager::SubmitRequestList[0]);
    EXPECT_EQ(countOf(pricePath), 0);
}

TEST_F(SubmitRequestUiTest, ASubmittedKeptOrderLeavesTheList)
{
    // The two orders differ only in their Ids, so the right one can't be found by its contents.
    Manager::OrderRef saved = std::make_shared<Order>(order());
    saved->Id = "a";
    Manager::OrderRef other = std::make_shared<Order>(order());
    other->Id = "b";
    Manager::SubmitRequestList = {saved, other};
    Manager::SubmitRequestSelectList = {saved};
    Manager::saveSubmitRequest();
    Manager::DataSubmitRequest = saved;
    SubmitRequestUi& page = review();
    tapOn(page, "submitRequestBtn_mc");
    ASSERT_TRUE(until([&] { return next == QStringList{"userrequestUi"}; }));
    // Compares pointers: the remaining entry is the untouched record, and the submitted one has
    // lost its tick too.
    EXPECT_EQ(Manager::SubmitRequestList, QList<Manager::OrderRef>{other});
    EXPECT_TRUE(Manager::SubmitRequestSelectList.isEmpty());
    Manager::loadSubmitRequest();
    ASSERT_EQ(Manager::SubmitRequestList.size(), 1);
    // After the reload the order is known by its Id, which shows that the removal was saved as
    // well.
    EXPECT_EQ(Manager::SubmitRequestList[0]->Id, "b");
}

} // namespace

} // namespace post::ui::pages
