/*
 * Checks how page and link records are read from XML markup and written back. The helpers wrap a
 * fragment in a page or link element, parse it and build the record, so each case shows just the
 * attributes under test. Much of it concerns numbers, where absent, empty and unreadable values
 * give different results depending on the field. The last tests cover export, copies and links
 * made from a page.
 */
#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "platform/data/XmlElement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace contents::test {

namespace {

// Returns a value, so it cannot use ASSERT, which needs a void function. Bad markup is reported as
// a failure and the test goes on with an empty element.
platform::data::XmlElement element(const QString& markup)
{
    const auto root = platform::data::XmlElement::parse(markup);
    EXPECT_TRUE(root.has_value()) << markup.toStdString();
    return root.value_or(platform::data::XmlElement());
}

LinkData link(const QString& attributes)
{
    return LinkData(element("<link " + attributes + "/>"));
}

// The id is always p, which the tests on reading fields and on links rely on.
PageData page(const QString& children)
{
    return PageData(element("<page id=\"p\">" + children + "</page>"));
}

TEST(LinkDataTest, LevelReadsAsASigned32BitInteger)
{
    const struct
    {
        const char* attributes;
        int level;
    } cases[] = {{"", -1},          {"level=\"\"", -1},          {"level=\"-2\"", -2},
                 {"level=\"3.7\"", 3}, {"level=\"abc\"", 0},        {"level=\"4294967295\"", -1},
                 {"level=\"0x10\"", 16}, {"level=\"Infinity\"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(link(c.attributes).level, c.level) << c.attributes;
}

TEST(LinkDataTest, SizesFromTheFileAreZeroWhenAbsentButNaNWhenMadeByCode)
{
    // Three ways to lack a number: w is empty and y is absent, and both read as 0, while x holds
    // text that is no number and reads as NaN.
    const LinkData read = link("w=\"\" h=\"12.5\" x=\"abc\"");
    EXPECT_EQ(read.w, 0);
    EXPECT_EQ(read.h, 12.5);
    EXPECT_TRUE(std::isnan(read.x));
    EXPECT_EQ(read.y, 0);
    // A link made in code starts with NaN, so a size nobody set can be told from a 0 that was
    // read. NaN is unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(LinkData().w));
    EXPECT_EQ(LinkData().level, -1);
}

TEST(LinkDataTest, ReadsTextsAndNestedLinks)
{
    const LinkData read(element("<link id=\"a\" name=\"نام\" icon=\"i.png\" icon2=\"j.png\">"
                                "<link id=\"b\"><link id=\"c\"/></link><link id=\"d\"/></link>"));
    EXPECT_EQ(read.id, "a");
    EXPECT_EQ(read.name, "نام");
    EXPECT_EQ(read.iconURL, "i.png");
    EXPECT_EQ(read.iconURL2, "j.png");
    // Stops the test on a wrong count, since the lines below index into the list. Only direct
    // children are counted: c belongs to b.
    ASSERT_EQ(read.subLinks.size(), 2);
    EXPECT_EQ(read.subLinks[0].subLinks[0].id, "c");
    EXPECT_EQ(read.subLinks[1].id, "d");
    EXPECT_EQ(link("").name, "");
}

// The volume is kept between 0 and 1, so 2 becomes 1 and -1 becomes 0. An absent or unreadable
// value means full volume, but an empty one reads as 0 and mutes the music.
TEST(PageDataTest, MusicVolumeIsClampedAndDefaultsToFull)
{
    const struct
    {
        const char* music;
        double volume;
    } cases[] = {{"<music v=\"2\"/>", 1}, {"<music v=\"-1\"/>", 0}, {"<music v=\"x\"/>", 1},
                 {"<music v=\"\"/>", 0},  {"<music/>", 1},          {"<music v=\"0.25\">a.mp3</music>", 0.25}};
    for (const auto& c : cases)
        EXPECT_EQ(page(c.music).musicVolume, c.volume) << c.music;
    EXPECT_EQ(page("<music>a.mp3</music>").musicURL, "a.mp3");
}

// The presence of the element alone turns scrolling on, even without sizes. Sizes are whole
// numbers, so 700.9 is cut to 700 and abc gives 0. The effect needs the exact text "true"; "TRUE"
// leaves it off.
TEST(PageDataTest, ScrollElementMakesThePageScrollable)
{
    const PageData bare = page("<scroll/>");
    EXPECT_TRUE(bare.scrollAble);
    EXPECT_EQ(bare.scrollWidth, 0);
    EXPECT_EQ(bare.scrollHeight, 0);
    EXPECT_FALSE(bare.scrollEffect);
    EXPECT_FALSE(page("<scroll effect=\"TRUE\"/>").scrollEffect);
    const PageData sized = page("<scroll w=\"700.9\" h=\"abc\" effect=\"true\"/>");
    EXPECT_EQ(sized.scrollWidth, 700);
    EXPECT_EQ(sized.scrollHeight, 0);
    EXPECT_TRUE(sized.scrollEffect);
    EXPECT_FALSE(page("").scrollAble);
}

TEST(PageDataTest, ReadsFieldsInAnyOrder)
{
    // The first links element fills links1 and the second links2, wherever they stand among the
    // others; a third is dropped, as is the unknown element at the end. The spaces around the
    // title are there to be trimmed.
    const PageData read = page("<links><link id=\"l1\"/></links><title> عنوان </title>"
                               "<content x=\"10\" w=\"\" align=\"right\">متن</content><menutype>m.Menu</menutype>"
                               "<links><link id=\"l2\"/><link id=\"l3\"/></links><links><link id=\"ignored\"/></links>"
                               "<images><img targ=\"a.png\" w=\"5\" text=\"t\"/><img/></images>"
                               "<type>post.ui.pages.Tracking</type><image>pic</image><other>x</other>");
    EXPECT_EQ(read.id, "p");
    EXPECT_EQ(read.title, "عنوان");
    EXPECT_EQ(read.type, "post.ui.pages.Tracking");
    EXPECT_EQ(read.menuType, "m.Menu");
    EXPECT_EQ(read.imageTarget, "pic");
    EXPECT_EQ(read.content, "متن");
    EXPECT_EQ(read.contentX, 10);
    // An empty width is NaN here, whereas an empty width on a link reads as 0.
    EXPECT_TRUE(std::isnan(read.contentW));
    EXPECT_TRUE(std::isnan(read.contentY));
    EXPECT_EQ(read.contentAlign, "right");
    ASSERT_EQ(read.links1.size(), 1);
    ASSERT_EQ(read.links2.size(), 2);
    EXPECT_EQ(read.links2[1].id, "l3");
    // An img without attributes still makes a record, so positions in the list match those in the
    // markup.
    ASSERT_EQ(read.images.size(), 2);
    EXPECT_EQ(read.images[0].targURL, "a.png");
    EXPECT_EQ(read.images[0].width, 5);
    EXPECT_TRUE(std::isnan(read.images[0].height));
    EXPECT_EQ(read.images[1].targURL, "");
    EXPECT_EQ(page("").musicURL, "");
}

TEST(PageDataTest, ContentWithChildElementsReadsAsItsMarkup)
{
    // The markup includes the content tag itself, not just what stands inside it.
    EXPECT_EQ(page("<content><b>x</b></content>").content, "<content><b>x</b></content>");
}

TEST(PageDataTest, ExportReadsBackTheSameRecord)
{
    // Quotes, ampersands and a less-than sign are in the data because they must be escaped on
    // export; written raw, they would break the second parse.
    const PageData original = page("<links><link id=\"a\" level=\"2\" name=\"&quot;n&amp;\"><link id=\"s\"/></link>"
                                   "</links><links><link id=\"b\"/></links><music v=\"0.5\">m.mp3</music>"
                                   "<title>t &lt; u</title><content x=\"1\" align=\"c\">c</content>"
                                   "<scroll w=\"3\" h=\"4\" effect=\"true\"/><images><img targ=\"i\"/></images>");
    const PageData copy(element(original.exportXml()));
    // Comparing the two exports covers the fields that are written. The checks below guard against
    // a field that is missing from both and would go unnoticed here.
    EXPECT_EQ(copy.exportXml(), original.exportXml());
    EXPECT_EQ(copy.links1[0].name, "\"n&");
    EXPECT_EQ(copy.title, "t < u");
    EXPECT_EQ(copy.musicVolume, 0.5);
    EXPECT_TRUE(copy.scrollEffect);
    EXPECT_EQ(copy.links1[0].subLinks[0].id, "s");
}

TEST(PageDataTest, CopiesShareDynamicDataOnly)
{
    auto shared = std::make_shared<QString>("row");
    PageData record = page("<links><link id=\"a\"/></links>");
    record.dynamicData = QVariant::fromValue(shared);
    PageData copy = record.clone();
    // The change goes into the copy's list and must not show in the original, while the dynamic
    // data is one object seen from both records.
    copy.links1[0].id = "changed";
    EXPECT_EQ(record.links1[0].id, "a");
    EXPECT_EQ(copy.dynamicData.value<std::shared_ptr<QString>>().get(), shared.get());
}

TEST(PageDataTest, LinkForAPage)
{
    const PageData record = page("");
    const LinkData forMe = record.createLinkForMe();
    EXPECT_EQ(forMe.id, "p");
    EXPECT_EQ(forMe.level, -1);
    // Without a page there is nothing to take an id from, so the link comes back with an empty one
    // instead of failing.
    EXPECT_EQ(LinkData().createLinkFor(nullptr, {}, 3, "n").id, "");
    EXPECT_EQ(LinkData().createLinkFor(&record, {}, 3, "n").level, 3);
}

} // namespace

} // namespace contents::test
