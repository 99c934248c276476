#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::display;
using platform::screens::Library;

namespace screenstest {

// What the constructor of a linked class found of its parts.
struct Found {
    TextField* title = nullptr;
    Clip* inner = nullptr;
    int labels = 0;
};
Found found;

class LoginCard : public Clip {
    Q_OBJECT
public:
    Q_INVOKABLE LoginCard()
    {
        found.title = qobject_cast<TextField*>(getChildByName("title_txt"));
        found.inner = qobject_cast<Clip*>(getChildByName("inner_mc"));
        found.labels = int(currentLabels().size());
    }
};

}  // namespace screenstest

PLATFORM_REGISTER_CLASS(screenstest::LoginCard)

namespace {

const char* const cardFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<screens>
  <symbol name="Inner" frames="2">
    <rect name="box_mc" width="10" height="10" fill="#00FF00"/>
  </symbol>
  <symbol name="Card" class="screenstest.LoginCard" frames="20">
    <label name="in" frame="1"/>
    <label name="out" frame="11"/>
    <rect name="touch_mc" width="200" height="100" fill="#000000" fillAlpha="0"/>
    <text name="title_txt" x="10" y="5" width="180" height="40" font="B Yekan" size="20"
          color="#ff" align="right">&#xFEE1;&#xFEFC;&#xFEB3;</text>
    <instance name="inner_mc" symbol="Inner" frames="1-10">
      <key frame="1" x="0" alpha="0" tween="linear"/>
      <key frame="11" x="100" alpha="1"/>
    </instance>
    <bitmap name="picture_mc" src="picture.png" frames="11-" mask="mask_mc"/>
    <circle name="mask_mc" x="4" y="4" radius="4" fill="#000000"/>
  </symbol>
</screens>
)";

}  // namespace

class LibraryTest : public ManualRuntimeTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.filePath("picture.png")));
        previous = Library::setActive(&library);
        screenstest::found = {};
    }
    void TearDown() override { Library::setActive(previous); }

    bool load(const QByteArray& document, const QString& name = "cards.xml")
    {
        return library.add(document, folder.filePath(name));
    }
    // The message a layout fault throws.
    QString faultOf(const std::function<void()>& make)
    {
        try {
            make();
        } catch (const QString& fault) {
            return fault;
        }
        return {};
    }

    QTemporaryDir folder;
    Library library;
    Library* previous = nullptr;
};

TEST_F(LibraryTest, ALinkedClassFindsItsPartsInItsConstructor)
{
    ASSERT_TRUE(load(cardFile));
    Ref<Clip> card;
    for (int way = 0; way < 3; ++way) {
        screenstest::found = {};
        card = way == 0   ? make<screenstest::LoginCard>()
                         : way == 1 ? platform::runtime::ClassRegistry::create<Clip>("screenstest.LoginCard")
                                    : library.create("Card");
        ASSERT_NE(card, nullptr);
        EXPECT_NE(qobject_cast<screenstest::LoginCard*>(card.get()), nullptr);
        ASSERT_NE(screenstest::found.title, nullptr) << way;
        ASSERT_NE(screenstest::found.inner, nullptr) << way;
        EXPECT_EQ(screenstest::found.labels, 2);
        EXPECT_EQ(card->totalFrames(), 20);
        EXPECT_EQ(card->frameOfLabel("out"), 11);
    }
    EXPECT_EQ(screenstest::found.title->text(), QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3"));
    EXPECT_EQ(screenstest::found.title->engine().defaultFormat().character.color, 0x0000FFu);
    EXPECT_EQ(screenstest::found.title->x(), 10);
    // An instance without a class is a plain clip with its symbol's content.
    EXPECT_EQ(screenstest::found.inner->metaObject(), &Clip::staticMetaObject);
    EXPECT_NE(screenstest::found.inner->getChildByName("box_mc"), nullptr);
}

TEST_F(LibraryTest, PartsComeGoAndTweenWithTheTimeline)
{
    ASSERT_TRUE(load(cardFile));
    Ref<Clip> card = library.create("Card");
    DisplayObject* inner = card->getChildByName("inner_mc");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(card->getChildByName("picture_mc"), nullptr);
    card->gotoAndStop(6);
    EXPECT_DOUBLE_EQ(inner->x(), 50);
    EXPECT_DOUBLE_EQ(inner->alpha(), 0.5);
    card->gotoAndStop("out");
    EXPECT_EQ(inner->parent(), nullptr);
    auto* picture = qobject_cast<Bitmap*>(card->getChildByName("picture_mc"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->image().size(), QSize(8, 8));
    EXPECT_EQ(picture->mask(), card->getChildByName("mask_mc"));
}

TEST_F(LibraryTest, AnInvisibleFillStillTakesTouches)
{
    ASSERT_TRUE(load(cardFile));
    Ref<Clip> card = library.create("Card");
    stage().addChild(card);
    card->setX(300);
    EXPECT_EQ(stage().touchTargetAt({490, 90}), card.get());
}

TEST_F(LibraryTest, FaultsNameTheFileAndLine)
{
    struct Case {
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {"<screens>\n<symbol name=\"A\">\n<rect width=\"wide\"/></symbol></screens>", "broken.xml:3: width=\"wide\""},
        {"<screens>\n<symbol name=\"A\">\n\n<oval/></symbol></screens>", "broken.xml:4: unknown element <oval>"},
        {"<screens>\n<symbol name=\"A\"\n</screens>", "broken.xml:3:"},
        {"<screens><symbol frames=\"2\"/></screens>", "broken.xml:1: <symbol> needs the attribute name"},
        {"<screens><symbol name=\"A\" frames=\"3\">\n<label name=\"x\" frame=\"4\"/></symbol></screens>",
         "broken.xml:2: frame=\"4\""},
        {"<screens><symbol name=\"A\">\n<circle radius=\"2\" frames=\"5-2\"/></symbol></screens>",
         "broken.xml:2: frames=\"5-2\""},
        {"<screens><symbol name=\"A\">\n<rect fill=\"red\"/></symbol></screens>", "broken.xml:2: fill=\"red\""},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(load(c.document, "broken.xml")) << c.document;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        EXPECT_EQ(library.symbol("A"), nullptr);
    }
}

TEST_F(LibraryTest, AMissingSymbolOrClassIsALayoutFault)
{
    ASSERT_TRUE(load("<screens>\n<symbol name=\"Holder\">\n<instance symbol=\"Nowhere\"/></symbol>\n"
                     "<symbol name=\"Linked\" class=\"screenstest.Unknown\"/>\n"
                     "<symbol name=\"Masked\"><rect width=\"1\" height=\"1\" mask=\"nothing\"/></symbol></screens>"));
    EXPECT_EQ(faultOf([&] { library.create("Absent"); }), "there is no symbol named \"Absent\"");
    EXPECT_TRUE(faultOf([&] { library.create("Holder"); }).endsWith("cards.xml:3: there is no symbol named \"Nowhere\""));
    EXPECT_TRUE(faultOf([&] { library.create("Linked"); }).contains("cards.xml:4: symbol \"Linked\" is linked to the "
                                                                    "class screenstest.Unknown, which is not registered"));
    EXPECT_TRUE(faultOf([&] { library.create("Masked"); }).contains("no part named \"nothing\""));
}

TEST_F(LibraryTest, ASymbolThatHoldsItselfIsRefused)
{
    ASSERT_TRUE(load("<screens><symbol name=\"Loop\"><instance symbol=\"Loop\"/></symbol></screens>"));
    EXPECT_TRUE(faultOf([&] { library.create("Loop"); }).contains("symbol \"Loop\" holds itself"));
}

TEST(SampleScreen, TheShippedScreensLoad)
{
    const Library& shipped = Library::shared();
    ASSERT_NE(shipped.symbol("SampleScreen"), nullptr);
    Ref<Clip> screen = shipped.create("SampleScreen");
    EXPECT_NE(screen->getChildByName("title_txt"), nullptr);
    auto* stamp = qobject_cast<Bitmap*>(screen->getChildByName("stamp_mc"));
    ASSERT_NE(stamp, nullptr);
    EXPECT_FALSE(stamp->image().isNull());
}

#include "LibraryTest.moc"
