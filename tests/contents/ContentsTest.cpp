/*
 * Checks the Contents registry: loading a page list and a language file, looking records up by id,
 * adding records at run time and withholding pages from foreign devices. The fixture's setUp()
 * writes both files, points the static paths at them and loads; getPage() then gives a copy with
 * language keys replaced by texts. The registry is static, so every test loads its own data, and
 * tests that add a listener or sanctions undo that at their end.
 */
#include "ContentsTestSupport.h"

#include "contents/Contents.h"
#include "contents/ContentsEvent.h"

#include "com/velqorapp/sanction/SanctionControl.h"

namespace contents::test {

namespace {

// The two links groups become links1 and links2. Two records share the id "twin" to show which one
// a lookup finds. Values ending in _key have an entry in the language file; the others are plain
// text.
const QByteArray pageList = R"(<app>
  <page id="first"><type>a.First</type><title>title_key</title><content>plain</content>
    <links><link id="link_key" name="name_key"/><link id="other" name="عنوان"/></links>
    <links><link id="second" name="missing_key"/></links>
    <images><img text="name_key"/></images></page>
  <page id="twin"><title>one</title></page>
  <page id="twin"><title>two</title></page>
</app>)";

// The current language is fa at first. missing_key has no fa text, which gives a key that exists
// but says nothing in the current language.
const QByteArray languageFile = R"(<lang><currentlang>fa</currentlang>
  <language_info><fa rtl="1" arabic="1"/><en rtl="0" arabic="0"/></language_info>
  <texts>
    <title_key><fa>عنوان صفحه</fa><en>Page title</en></title_key>
    <name_key><fa>نام</fa></name_key>
    <link_key><fa>target</fa></link_key>
    <missing_key><en>only English</en></missing_key>
  </texts></lang>)";

class ContentsTest : public DataFilesTest
{
protected:
    void setUp(const QByteArray& pages, bool languages = true)
    {
        // The paths must be set before Contents::setUp(), which reads the files they name.
        Contents::dataFile = write("data.xml", pages);
        Contents::langFile = write("language.xml", languageFile);
        Contents::setUp({}, languages, false, false);
    }
};

TEST_F(ContentsTest, LookupPutsInTheTextsOfTheCurrentLanguage)
{
    setUp(pageList);
    const PageData page = Contents::getPage("first");
    EXPECT_EQ(page.title, "عنوان صفحه");
    EXPECT_EQ(page.content, "plain");
    EXPECT_EQ(page.links1[0].name, "نام");
    // Link ids are translated as well as visible texts, so link_key leads to "target".
    EXPECT_EQ(page.links1[0].id, "target");
    EXPECT_EQ(page.links1[1].name, "عنوان");
    // A known key without a text in the current language gives an empty text, while a value with
    // no entry, such as "plain", stays as written.
    EXPECT_EQ(page.links2[0].name, "");
    EXPECT_EQ(page.images[0].text, "نام");
    EXPECT_EQ(page.type, "a.First");

    // With true the keys stay in place, which also shows that the translated lookup before it did
    // not change the stored record.
    const PageData untouched = Contents::getPage("first", true);
    EXPECT_EQ(untouched.title, "title_key");
    EXPECT_EQ(untouched.links1[0].id, "link_key");

    // The change acts on the next lookup, with no new loading.
    Contents::changeLanguage("en");
    EXPECT_EQ(Contents::getPage("first").title, "Page title");
    EXPECT_EQ(Contents::getPage("first").links2[0].name, "only English");
}

TEST_F(ContentsTest, WithoutLanguagesValuesStayAndChangingLanguageThrows)
{
    setUp(pageList, false);
    EXPECT_EQ(Contents::getPage("first").title, "title_key");
    EXPECT_FALSE(Contents::hasThisLanguage("fa"));
    // The thrown object is a QString, so a handler for std::exception does not catch it.
    EXPECT_THROW(Contents::changeLanguage("en"), QString);
}

TEST_F(ContentsTest, LookupGivesACopyAndAnEmptyRecordForAnUnknownId)
{
    setUp(pageList);
    PageData copy = Contents::getPage("first");
    copy.links1.clear();
    copy.title = "changed";
    EXPECT_EQ(Contents::getPage("first").links1.size(), 2);
    const PageData none = Contents::getPage("nothing");
    EXPECT_EQ(none.id, "");
    EXPECT_EQ(none.type, "");
    EXPECT_TRUE(Contents::isReady());
}

TEST_F(ContentsTest, AddingReplacesTheFirstRecordOfTheId)
{
    setUp(pageList);
    EXPECT_EQ(Contents::getPage("twin").title, "one");
    PageData added = Contents::getPage("twin");
    added.title = "added";
    auto row = std::make_shared<int>(7);
    added.dynamicData = QVariant::fromValue(row);
    // Adding drops the first record of the id and appends the new one: "one", "two" becomes "two",
    // "added". Adding "two" again drops it from the front and appends it, which leaves "added"
    // first.
    Contents::addSinglePageData(added);
    EXPECT_EQ(Contents::getPage("twin").title, "two"); // the file's second record now comes first
    Contents::addSinglePageData(Contents::getPage("twin"));
    EXPECT_EQ(Contents::getPage("twin").title, "added");
    // The same address shows that the pointer was handed on and the int behind it was not copied.
    EXPECT_EQ(Contents::getPage("twin").dynamicData.value<std::shared_ptr<int>>().get(), row.get());
}

TEST_F(ContentsTest, AddMoreDataAndExportAll)
{
    setUp(pageList);
    // The added text is a bare row of pages without a root element.
    Contents::addMoreData(R"(<page id="new"><title>n</title></page><page id="first"><title>f</title></page>)");
    EXPECT_EQ(Contents::getPage("new").title, "n");
    EXPECT_EQ(Contents::getPage("first").title, "f");
    const QStringList exported = Contents::exportAll().split('\n', Qt::SkipEmptyParts);
    // One line for each record: three at first, "new" makes four, and "first" is replaced, which
    // moves it to the end at index 3.
    ASSERT_EQ(exported.size(), 4);
    EXPECT_TRUE(exported[3].startsWith(R"(<page id="first">)"));
}

TEST_F(ContentsTest, DebugModeReadsThePageListOnEveryLookup)
{
    // The debug element in the list makes each lookup load the file again, so a record added at
    // run time is gone by the next one.
    setUp("<app><debug/><page id=\"a\"><title>x</title></page></app>");
    int readyEvents = 0;
    const platform::events::Callback count = [&] { ++readyEvents; };
    // Added after setUp(), so it can count only events from the later readings.
    Contents::eventDispatcher().addEventListener(ContentsEvent::CONTENT_READY_EVENT, count);
    LogCapture log;
    PageData added;
    added.id = "runtime";
    Contents::addSinglePageData(added);
    EXPECT_EQ(Contents::getPage("runtime").id, "");
    EXPECT_EQ(Contents::getPage("a").title, "x");
    EXPECT_TRUE(logged(log, "Debug mode. Warning:"));
    EXPECT_EQ(readyEvents, 0); // the ready event belongs to the first reading only
    // Removal needs the same callback that was added. Left in the shared dispatcher, it would
    // write to readyEvents after this test has ended.
    Contents::eventDispatcher().removeEventListener(ContentsEvent::CONTENT_READY_EVENT, count);
}

TEST_F(ContentsTest, MissingOrBrokenPageListLeavesAnEmptyRegistryAndStillCallsBack)
{
    // One pass has no file and the other an unclosed page element; in both, code waiting for the
    // callback must still be able to go on.
    for (const bool broken : {false, true}) {
        LogCapture log;
        Contents::dataFile = broken ? write("data.xml", "<app><page id=\"a\"></app>") : missing();
        bool called = false;
        Contents::setUp([&] { called = true; });
        EXPECT_TRUE(called);
        EXPECT_TRUE(Contents::isReady());
        EXPECT_EQ(Contents::getPage("a").id, "");
        EXPECT_TRUE(logged(log, broken ? "data.xml is not well-formed XML" : "none.xml file is not exists"));
    }
}

TEST_F(ContentsTest, HomeRecordAndLink)
{
    setUp("<app><page id=\"home\"><type>home</type></page></app>");
    EXPECT_EQ(Contents::homePage().type, "home");
    EXPECT_EQ(Contents::homeLink().id, "home");
    EXPECT_EQ(Contents::homeLink().level, 0);
}

TEST_F(ContentsTest, PagesWithheldFromForeignDevicesOpenEmptyAndLeaveTheLinkLists)
{
    using com::velqorapp::sanction::SanctionControl;
    // Languages are off, so link ids are compared as the file has them: link_key, not "target".
    setUp(pageList, false);
    Contents::activateSanctionForThesePages({"second"});
    EXPECT_EQ(Contents::getPage("first").links2.size(), 1) << "a device that is not foreign sees every page";

    SanctionControl::forceToBeForeingDebug = true;
    Contents::activateSanctionForThesePages({"second", "other"});
    // Only the link to "other" leaves links1, while links2 loses its single link and ends empty.
    const PageData first = Contents::getPage("first");
    ASSERT_EQ(first.links1.size(), 1);
    EXPECT_EQ(first.links1[0].id, "link_key");
    EXPECT_TRUE(first.links2.isEmpty());
    EXPECT_EQ(Contents::getPage("other").id, "");

    // The fixture resets neither of these static settings; left on, they would take links out of
    // later tests.
    Contents::activateSanctionForThesePages({});
    SanctionControl::forceToBeForeingDebug = false;
}

} // namespace

} // namespace contents::test
