/*
 * Checks the data files that ship with the program: menus, pages, settings and texts. The fixture
 * loads them through Contents before each test and keeps what was logged meanwhile, so the tests
 * only read and compare. A change to the shipped data therefore has to be made in these tables as
 * well. Link levels have the meaning that History gives them, the number of entries kept beneath
 * the new page. Texts are compared in Persian first and then, after a switch, in English.
 */
#include "ContentsTestSupport.h"

#include "contents/Contents.h"

namespace contents::test {

namespace {

// One row of a menu as the files should hold it. The texts are UTF-8 and an empty icon stands for
// a link without one; the pointers are read without a check, so a row has to fill all four fields.
struct ExpectedLink
{
    const char* id;
    int level;
    const char* name;
    const char* icon;
};

// Put before the icon names in the tables, so iamge1.png is expected as
// Data/images/menu/iamge1.png. The comparison is exact, and the spelling of the names has to
// follow the data.
const char* const menuIcons = "Data/images/menu/";

class ShippedFilesTest : public DataFilesTest
{
protected:
    // The capture has to exist before setUp, as the complaints are logged while the files are
    // read. It ends with the constructor, so its lines are copied into startLog for the tests.
    ShippedFilesTest()
    {
        LogCapture log;
        Contents::setUp({}, true, false, true);
        startLog = log.captured();
    }

    // Compares a menu row by row, in order. It returns void because ASSERT requires that.
    static void expectLinks(const QList<LinkData>& links, std::initializer_list<ExpectedLink> expected)
    {
        // Without this check a short list would be indexed past its end below. A failure leaves
        // only this helper, and the calling test carries on.
        ASSERT_EQ(links.size(), qsizetype(expected.size()));
        qsizetype i = 0;
        for (const ExpectedLink& e : expected) {
            const LinkData& link = links[i++];
            // The rows after the id are reported with it, since a line number inside a shared
            // helper doesn't tell which link differs.
            EXPECT_EQ(link.id, e.id);
            EXPECT_EQ(link.level, e.level) << e.id;
            EXPECT_EQ(link.name, QString::fromUtf8(e.name)) << e.id;
            EXPECT_EQ(link.iconURL, *e.icon ? menuIcons + QString(e.icon) : QString("")) << e.id;
        }
    }

    QStringList startLog;
};

TEST_F(ShippedFilesTest, LoadWithoutComplaint)
{
    // Parts of the messages logged for absent, malformed or skipped data. One matching line is
    // enough to fail, and the whole log is printed with it.
    for (const char* complaint : {"not exists", "not well-formed", "cannot", "ignored"})
        EXPECT_TRUE(startLog.filter(complaint).isEmpty()) << complaint << ": " << startLog.join('\n').toStdString();
    EXPECT_EQ(Contents::lang().id(), "fa");
    EXPECT_TRUE(Contents::lang().rtl());
}

// The home page carries two link lists, and several links stand in both, so a change to one of
// those has to be made twice.
TEST_F(ShippedFilesTest, HomePageHoldsBothSideMenus)
{
    const PageData home = Contents::homePage();
    EXPECT_EQ(home.type, "home");
    EXPECT_EQ(home.title, "صفحه اصلی");
    EXPECT_FALSE(home.scrollAble);
    const char* one = "iamge1.png";
    // With level 1 a page opens directly above home, as in [home, about]. Level 0 clears the
    // history first, so home never stacks on itself and powerpoint stands alone.
    expectLinks(home.links1, {{"login", 1, "ورود", one},
                              {"register", 1, "ایجاد حساب کاربری جدید", one},
                              {"home", 0, "صفحه اصلی", "iamge2.png"},
                              {"serviceTable", 1, "میز خدمت", one},
                              {"powerpoint", 0, "ارکان جهت ساز و راهبردها", one},
                              {"about", 1, "درباره ما", one},
                              {"contact", 1, "تماس با ما", one},
                              {"helpPage", 1, "راهنمای نرم افزار", one}});
    expectLinks(home.links2, {{"home", 0, "صفحه اصلی", "iamge2.png"},
                              {"signTurnPage", 1, "دریافت نوبت باجه حضوری", one},
                              {"serviceTable", 1, "میز خدمت", one},
                              {"submitrequest1", 1, "ثبت سفارش پستی", "iamge5.png"},
                              {"useraddresslistUi", 1, "مدیریت آدرس\u200cها", "iamge3.png"},
                              {"userrequestUi", 1, "سفارش\u200cهای پستی من", "iamge4.png"},
                              {"submitRequestListUi", 1, "سفارشات آماده ارسال", "iamge3.png"},
                              {"powerpoint", 0, "ارکان جهت ساز و راهبردها", one},
                              {"about", 1, "درباره ما", one},
                              {"contact", 1, "تماس با ما", one},
                              {"helpPage", 1, "راهنمای نرم افزار", one},
                              {"exit", 1, "خروج", "iamge6.png"}});
}

TEST_F(ShippedFilesTest, ServiceDeskAndCounterBookingPages)
{
    const PageData desk = Contents::getPage("serviceTable");
    EXPECT_EQ(desk.type, "post.ui.pages.ServiceTableUi");
    EXPECT_EQ(desk.title, "میز خدمت");
    const char* one = "iamge1.png";
    // The desk is itself opened at level 1, so level 2 keeps home and the desk: tracking gives
    // [home, serviceTable, tracking], and a step back returns to the desk.
    expectLinks(desk.links1, {{"servicesAndRules", 2, "معرفی سرویس ها و قوانین پستی", one},
                              {"getPostalCode", 2, "دریافت کد پستی", one},
                              {"postLocations", 2, "مکان یابی دفاتر پستی", one},
                              {"getCalcPrice", 2, "نرخ نامه مرسولات پستی", one},
                              {"tracking", 2, "رهگیری مرسولات پستی", one},
                              {"workBankPage", 2, "اطلاعات بانک مشاغل", one},
                              {"ComplaintsPage", 2, "ثبت و پیگیری شکایات و تخلفات", one},
                              {"myPostalCode", 2, "صندوق پستی من", one}});
    EXPECT_TRUE(desk.links2.isEmpty());

    const PageData signTurn = Contents::getPage("signTurnPage");
    EXPECT_EQ(signTurn.type, "post.ui.pages.OrderPostAddressUi");
    EXPECT_EQ(signTurn.title, "ثبت نوبت");
    // Level -1 appends, which gives [home, signTurnPage, registerTurnPage]. The link of that last
    // page has level 2 and so replaces it, leaving [home, signTurnPage, servicesAndRules].
    expectLinks(signTurn.links1, {{"registerTurnPage", -1, "انتخاب ساعت و", ""}});
    const PageData registerTurn = Contents::getPage("registerTurnPage");
    EXPECT_EQ(registerTurn.type, "post.ui.pages.signTurn.SignTurnTime");
    EXPECT_EQ(registerTurn.title, "ثبت نوبت");
    expectLinks(registerTurn.links1, {{"servicesAndRules", 2, "انتخاب ساعت و", ""}});
    // None of the three pages sets these fields, and a field left out reads as an empty text.
    for (const PageData& page : {desk, signTurn, registerTurn}) {
        EXPECT_EQ(page.menuType, "") << page.id.toStdString();
        EXPECT_EQ(page.content, "") << page.id.toStdString();
        EXPECT_EQ(page.imageTarget, "") << page.id.toStdString();
    }
}

TEST_F(ShippedFilesTest, EveryPageIdTheSystemOpensHasAClass)
{
    // Ids are matched exactly, with their odd spellings and mixed capitals. The last one has a
    // combining mark between Page and Final that is easily lost in editing and belongs to the id.
    const QStringList ids = {
        "tracking", "login", "register", "about", "contact", "helpPage", "powerpoint", "servicesAndRules",
        "postLocations", "getCalcPrice", "ComplaintsPage", "myPostalCode", "submitRequestListUi",
        "useraddresslistUi", "userrequestUi", "userprofileUi", "orderPostAddress", "getIsicRecord",
        "workBankPage", "WorkBankBaseOffice", "SurvayPage", "requstpostmanUi", "calcpriceUi",
        "CalcPriceUiMisKhedmat", "PorterageRate", "showQVR", "postLocationsDetail", "submitrequest1",
        "submitrequest2", "submitrequest3", "submitrequest5", "submitrequest6", "submitrequest7",
        "submitrequest8", "submitrequestPage1", "submitrequestPage2", QString::fromUtf8("submitrequestPageّFinal")};
    for (const QString& id : ids) {
        const PageData page = Contents::getPage(id);
        EXPECT_EQ(page.id, id);
        // Only the presence of a type is checked, as text; no object of that class is made here.
        EXPECT_FALSE(page.type.isEmpty()) << id.toStdString();
        EXPECT_FALSE(page.title.isEmpty()) << id.toStdString();
    }
    const QStringList tracking = {"gettrack", "getCarCard", "getMotorDoc", "getLicence", "getNezamVazife"};
    // Every link on the tracking page has to be one of the five ids above and lead to a page that
    // names a type.
    for (const LinkData& link : Contents::getPage("tracking").links1)
        EXPECT_TRUE(tracking.contains(link.id) && !Contents::getPage(link.id).type.isEmpty()) << link.id.toStdString();
    // The links of this page carry the plain numbers 1 to 3 as ids, so they are checked against
    // that set and not looked up as pages.
    const PageData trucks = Contents::getPage("trukList");
    EXPECT_FALSE(trucks.title.isEmpty());
    ASSERT_EQ(trucks.links1.size(), 3);
    for (const LinkData& truck : trucks.links1)
        EXPECT_TRUE(QStringList({"1", "2", "3"}).contains(truck.id));
}

// Covers settings with a member of their own and settings read by name. The latter come back as
// QVariant, so the expected side is wrapped in one too, text as QString and numbers as double.
TEST_F(ShippedFilesTest, Settings)
{
    const Config& config = Contents::config();
    EXPECT_EQ(config.wsdl, "ParcelPrice/Service1.svc?wsdl");
    EXPECT_EQ(config.value("ImagesUsers"), QVariant(QString("Images/Users/")));
    EXPECT_EQ(config.maximomStageWidth, 768);
    EXPECT_EQ(config.maximomStageHeight, 1400);
    EXPECT_EQ(config.debugStageWidth, 0);
    EXPECT_EQ(config.debugStageHeight, 0);
    EXPECT_FALSE(config.skipAnimations);
    EXPECT_FALSE(config.debug1 || config.debug2 || config.debug3 || config.debug4);
    EXPECT_EQ(config.value("imageW"), QVariant(1024.0));
    EXPECT_EQ(config.value("imageH"), QVariant(768.0));
    EXPECT_EQ(config.value("TitleErrorName"), QVariant(QString("Error")));
    // For these settings only presence, or the start and end of the text, is checked, so another
    // value of the same form passes.
    EXPECT_TRUE(config.has("domain2") && config.has("oneSignalAppId") && config.has("projectId"));
    EXPECT_TRUE(config.domain.startsWith("https://"));
    EXPECT_TRUE(config.reserveDomain.startsWith("http") && config.reserveDomain.endsWith("/"));
    EXPECT_TRUE(config.createDownLoadLink);
    EXPECT_FALSE(config.activateURLCaller);
    // The stage size is set on a copy, as Contents hands out its settings as const.
    Config stage = config;
    stage.setStageRect(QRectF(0, 0, 768, 1024));
    // On a stage 768 wide and 1024 high the page area starts 109 from the top and takes the
    // remaining 915, so it ends exactly at the lower edge.
    EXPECT_EQ(stage.pageRect(), QRectF(0, 109, 768, 1024 - 109));
}

// Texts with a fixed wording are compared in full, the others only for not being empty.
TEST_F(ShippedFilesTest, Texts)
{
    const struct
    {
        const char* key;
        const char* fa;
    } texts[] = {{"back", "بازگشت"},
                 {"no_internet", "دسترسی به اینترنت امکان پذیر نمی باشد"},
                 {"yes", "بله"},
                 {"no", "خیر"},
                 {"search", "جستجو"},
                 {"please_wait", "لطفا منتظر بمانید"},
                 {"no_matches_found", ""},
                 {"cansel", "انصراف"},
                 {"gallery_l", "گالری"},
                 {"noAnyItem", "موردی  یافت نشد"},
                 {"back_folder", "بازگشت"},
                 {"FianlScore", "ندارد"},
                 {"amountTitle", "مبلغ به ریال:"},
                 {"amountTitleEnter", "لطفا ارزش ریالی مرسوله ارسالی را وارد نمایید"},
                 {"logOffMessage", "آیا مایل به خروج از حساب کاربری خود هستید"},
                 {"id_submit", "ثبت"},
                 {"YYYY", ":سال"},
                 {"MM", ":ماه"},
                 {"DD", ":روز"},
                 {"descriptionAskTitle", "ویرایش محتوای مرسوله؟"},
                 {"defaultLoginPopField", "شماره موبایل خود را وارد کنید"},
                 {"reagentCodePopField", "شماره معرف(اختیاری)"},
                 {"activeINputTextTitle", "کد ارسالی را وارد کنید"},
                 {"activeINputTextPassTitle", "رمز عبور"},
                 {"reINputTextPassTitle", "تکرار رمز عبور"},
                 {"chekPass", "در وارد کردن رمز عبور بیشتر دقت کنید"},
                 {"rechekPass", "پسورد و تکرار آن برار نیستند"},
                 {"activeBtnTitle", "ورود"},
                 {"changeUserPhone", "تغییر شماره موبایل"},
                 {"recoveryPassword", "بازیابی رمز عبور"},
                 {"exitAskMessage", "آیا برای خروج از کاربری اطمینان دارید؟"},
                 {"oneSignalConnectUserMessage", "درحال شناسایی دستگاه"},
                 {"askDeletImageProfile", "آیا از حذف این تصویر اطمینان دارید؟"},
                 {"askDeletAddress", "آیا از حذف این آدرس اطمینان دارید؟"},
                 {"submitReauestEmptyFeildError", "موارد ستاره دار را تکمیل نمایید."},
                 {"GpsNoActive", "موقعیت یاب دستگاه روشن نمی باشد"},
                 {"submitLaterTitle", "مرسوله به فهرست مرسولات اضافه شد"}};
    // Kept as a reference on purpose: the same object has to give the English texts after the
    // switch below, without being fetched again.
    const multiLanguage::SmartObject& t = Contents::lang().t();
    // An expected "" means that the key is listed with an empty text. An unlisted key gives no
    // value at all and would fail the comparison.
    for (const auto& text : texts)
        EXPECT_EQ(t.value(text.key), QString::fromUtf8(text.fa)) << text.key;
    for (const char* key : {"impermissible", "later", "do_you_whant_to_rank", "dont_remind_me_again",
                            "selectImage_l", "camera_l", "delete_l", "cancel", "help"})
        EXPECT_FALSE(t.value(key).value_or("").isEmpty()) << key;
    // The line break is part of the text and must survive the reading of the file.
    EXPECT_TRUE(t.value("impermissible")->contains('\n'));

    Contents::changeLanguage("en");
    EXPECT_EQ(t.value("gallery_l"), "Gallery");
    EXPECT_EQ(t.value("GpsNoActive"), "please turn on your location");
    // Listed in Persian only, so in English it is empty rather than falling back to the Persian
    // word.
    EXPECT_EQ(t.value("back"), "");
    // The shipped file describes four languages, though the tables here cover texts in just two of
    // them.
    for (const char* id : {"en", "fa", "ch", "ar"})
        EXPECT_TRUE(Contents::hasThisLanguage(id)) << id;
}

} // namespace

} // namespace contents::test
