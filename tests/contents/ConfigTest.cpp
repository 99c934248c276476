/*
 * Checks how Config turns an XML file into typed settings: declared fields, extra elements read by
 * name through value(), and the stage rectangles from which the page area is worked out. Most
 * tests write a small file, load it and compare. Overrides come from an environment variable or
 * the static add functions and take effect when applyOverrides() runs, after the load. The base
 * fixture clears the added ones.
 */
#include "ContentsTestSupport.h"

#include "contents/Config.h"

#include <cmath>

namespace contents::test {

namespace {

class ConfigTest : public DataFilesTest
{
protected:
    // Every call writes the same config.xml. Opening it write-only empties it first, so a loop may
    // call this once per case.
    Config loaded(const QByteArray& settings)
    {
        Config config;
        config.load(write("config.xml", "<config>" + settings + "</config>"));
        return config;
    }
};

TEST_F(ConfigTest, SwitchIsOnForAnyTextButFalse)
{
    // Only an empty text or "false" in lower or upper case switches off; "0" and "no" are ordinary
    // text and so count as on.
    const struct
    {
        const char* text;
        bool on;
    } cases[] = {{"0", true}, {"no", true}, {"TRUE", true}, {"FALSE", false}, {"", false}, {"false", false}};
    for (const auto& c : cases)
        EXPECT_EQ(loaded(QByteArray("<skipAnimations>") + c.text + "</skipAnimations>").skipAnimations, c.on)
            << c.text;
}

TEST_F(ConfigTest, ExtraElementsAreTypedByTheirText)
{
    // Hexadecimal reading stops at the first character that is no digit, so 0x1Fzz gives 0x1F =
    // 31, while 0xzz has no digit at all and stays text. An empty element is the number 0, and
    // spaces around a number are ignored.
    const Config config = loaded("<a>0x10</a><b>0X10</b><c>16</c><d>0x1Fzz</d><e></e><f>True</f>"
                                 "<g>Images/Users/</g><h>0xzz</h><i> 1e3 </i>");
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(config.value(name), QVariant(16.0)) << name;
    EXPECT_EQ(config.value("d"), QVariant(31.0));
    EXPECT_EQ(config.value("e"), QVariant(0.0));
    EXPECT_EQ(config.value("f"), QVariant(true));
    EXPECT_EQ(config.value("g"), QVariant(QString("Images/Users/")));
    EXPECT_EQ(config.value("h"), QVariant(QString("0xzz")));
    EXPECT_EQ(config.value("i"), QVariant(1000.0));
    // An invalid value tells an element that was never there from an empty one, which gives 0.
    EXPECT_FALSE(config.value("absent").isValid());
}

TEST_F(ConfigTest, ExtraGivenTwiceKeepsTheKindOfItsFirstValue)
{
    // The first value fixes the kind and the second is converted to it: "abc" as a number is NaN,
    // "12" stays text, and "0" as a switch is true.
    const Config config = loaded("<n>5</n><n>abc</n><s>text</s><s>12</s><y>true</y><y>0</y>");
    EXPECT_TRUE(std::isnan(config.value("n").toDouble()));
    EXPECT_EQ(config.value("s"), QVariant(QString("12")));
    EXPECT_EQ(config.value("y"), QVariant(true));
}

TEST_F(ConfigTest, DeclaredNumbersAndTheDebugSizes)
{
    // Text that is no number gives 0 in the debug sizes but NaN in maximomStageWidth. The domain
    // is declared as text, so 42 is not turned into a number.
    const Config config = loaded("<debugStageWidth></debugStageWidth><debugStageHeight>tall</debugStageHeight>"
                                 "<maximomStageWidth>wide</maximomStageWidth><domain>42</domain>");
    EXPECT_EQ(config.debugStageWidth, 0);
    EXPECT_EQ(config.debugStageHeight, 0);
    EXPECT_TRUE(std::isnan(config.maximomStageWidth));
    EXPECT_EQ(config.domain, "42");
}

TEST_F(ConfigTest, RectanglesCannotBeSetFromTheFile)
{
    LogCapture log;
    const Config config = loaded("<pageRect>1</pageRect><stageRect>5</stageRect>");
    EXPECT_TRUE(logged(log, "Rectangle values cannot be overriten by config xml"));
    EXPECT_EQ(config.stageRect(), QRectF());
    // The refused element must not turn up as an extra either.
    EXPECT_FALSE(config.has("pageRect"));
}

TEST_F(ConfigTest, MissingAndBrokenFilesKeepTheDefaults)
{
    LogCapture log;
    Config config;
    config.load(missing());
    EXPECT_TRUE(logged(log, "none.xml file is not exists"));
    // The domain element comes before the error, yet nothing of a broken file is taken over.
    config.load(write("broken.xml", "<config><domain>x</config>"));
    EXPECT_TRUE(logged(log, "broken.xml is not well-formed XML"));
    EXPECT_EQ(config.domain, "");
    EXPECT_TRUE(config.createDownLoadLink);
    EXPECT_FALSE(config.version_controll_url.isEmpty());
}

TEST_F(ConfigTest, PageAreaFollowsTheStageLessTheMargins)
{
    Config config = loaded("<internal_menu_height_top>109</internal_menu_height_top>");
    // No stage is set yet, so the height is 0 - 109; it is not held at zero.
    EXPECT_EQ(config.pageRect().height(), -109);
    config.setStageOrgRect(QRectF(0, 0, 768, 1024));
    config.setStageRect(QRectF(0, 20, 900, 1300));
    // The top margin moves the page down and shortens it to 1300 - 109 = 1191. The stage's own y
    // of 20 does not enter.
    EXPECT_EQ(config.pageRect(), QRectF(0, 109, 900, 1300 - 109));
    EXPECT_EQ(config.pageRectXY0(), QRectF(0, 0, 900, 1300 - 109));
    // The growth over the original stage is 900 - 768 = 132 and 1300 - 1024 = 276. The moved
    // rectangle goes back by half of each, 66 and 138, and then adds the stage's y of 20.
    EXPECT_EQ(config.deltaStageRect(), QRectF(0, 0, 132, 276));
    EXPECT_EQ(config.stageMovedRect(), QRectF(-66, -138 + 20, 900, 1300));
}

TEST_F(ConfigTest, FirstStageRectangleIsKept)
{
    LogCapture log;
    Config config;
    config.setStageOrgRect(QRectF(0, 0, 768, 1024));
    config.setStageOrgRect(QRectF(0, 0, 1, 1));
    EXPECT_EQ(config.stageOrgRect(), QRectF(0, 0, 768, 1024));
    EXPECT_TRUE(logged(log, "Stage size cannot change on Config"));
}

TEST_F(ConfigTest, OverridesReplaceKnownSettingsOnly)
{
    Config config = loaded("<domain2>https://far.example/</domain2><imageW>1024</imageW>");
    // Entries are parted by semicolons, and the space before imageW is ignored. No setting is
    // called secret and nonsense has no equals sign, so neither is taken.
    qputenv(Config::OVERRIDE_VARIABLE, "domain=http://127.0.0.1:8080/; imageW=640;secret=1;nonsense");
    // Only the first equals sign parts name from value, so "a=b" stays whole in the address.
    Config::addOverride("domain2=http://127.0.0.1:8081/a=b");
    config.applyOverrides();
    // The variable belongs to the whole process; left set, it would reach later tests too.
    qunsetenv(Config::OVERRIDE_VARIABLE);
    EXPECT_EQ(config.domain, "http://127.0.0.1:8080/");
    EXPECT_EQ(config.value("imageW"), QVariant(640.0));
    EXPECT_EQ(config.value("domain2"), QVariant(QString("http://127.0.0.1:8081/a=b")));
    EXPECT_FALSE(config.has("secret"));
    EXPECT_FALSE(config.applyOverride("pageRect=1"));
}

TEST_F(ConfigTest, ServerOverridesPointEveryAddressAtOneServer)
{
    Config config = loaded("<domain2>https://far.example/</domain2>");
    // Given without a closing slash, which is added; the test below passes one and it is not
    // doubled.
    Config::addServerOverrides("http://127.0.0.1:9000");
    config.applyOverrides();
    EXPECT_EQ(config.domain, "http://127.0.0.1:9000/");
    EXPECT_EQ(config.reserveDomain, "http://127.0.0.1:9000/reserve/");
    EXPECT_EQ(config.value("domain2"), QVariant(QString("http://127.0.0.1:9000/")));
    EXPECT_EQ(config.version_controll_url, "http://127.0.0.1:9000/version/check");
    EXPECT_EQ(config.placesApiDomain, "http://127.0.0.1:9000/places");
}

TEST_F(ConfigTest, ServerOverridesPointTheOutsidePagesAtTheStandInsPages)
{
    // The file has to name both pages, because an override replaces known settings only.
    Config config = loaded("<postalCodeMapBase>https://map.example</postalCodeMapBase>"
                           "<servicesAndRulesUrl>https://www.example/rules</servicesAndRulesUrl>");
    Config::addServerOverrides("http://127.0.0.1:9000/");
    config.applyOverrides();
    EXPECT_EQ(config.value("postalCodeMapBase"), QVariant(QString("http://127.0.0.1:9000/postalcodemap")));
    EXPECT_EQ(config.value("servicesAndRulesUrl"), QVariant(QString("http://127.0.0.1:9000/servicesandrules")));
}

} // namespace

} // namespace contents::test
