/*
 * Checks how screen files become live display objects: load() reads a document into the active
 * library, and create(), make() or the class registry builds a symbol from it. The parts are in
 * place before a linked class's own constructor runs, which is why the sample classes here look
 * theirs up there and leave what they found where a test can see it. Most layout faults appear
 * when a symbol is built, not when its file is read, and are thrown as text that gives file and
 * line.
 */
#include "platform/screens/LibraryFixture.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace platform::display;
using platform::runtime::ClassRegistry;
using platform::screens::Library;

namespace screenstest {

// What the constructor of a linked class found of its parts.
struct Found {
    // Plain pointers into the card just built; they are good only as long as that card lives.
    TextField* title = nullptr;
    Clip* inner = nullptr;
    int labels = 0;
};
// Global because the registry calls the constructor without arguments, which leaves no way to hand
// in a place for the results.
Found found;

class LoginCard : public Clip {
    Q_OBJECT
public:
    Q_INVOKABLE LoginCard()
    {
        found.title = &platform::screens::part<TextField>(*this, "title_txt");
        found.inner = &platform::screens::part<Clip>(*this, "inner_mc");
        // Counting the labels here shows that the timeline, too, is set up before the constructor
        // runs.
        found.labels = int(currentLabels().size());
    }
};

// A class with several looks; the constructor finds its part by name.
class Tinted : public Clip {
    Q_OBJECT
public:
    // The part is looked up in the initialiser list, right after the Clip base is built. If it is
    // absent or of another type, the lookup throws and the object never comes into being.
    Q_INVOKABLE Tinted() : swatch(&platform::screens::part<Shape>(*this, "swatch_mc")) {}
    // rgb() carries the alpha in its top byte; the mask leaves 0xRRGGBB to compare with. The
    // swatch must hold at least one filled figure.
    unsigned colour() const { return swatch->graphics().figures().front().brush->color().rgb() & 0xFFFFFF; }
    Shape* swatch;
};

// Counts the instances alive, to see that nothing of a refused build stays.
class Counted : public Clip {
    Q_OBJECT
public:
    Q_INVOKABLE Counted() { ++alive; }
    ~Counted() override { --alive; }
    // Goes up and down with each object, so a return to 0 after a failed build shows that the
    // parts already made were destroyed.
    static inline int alive = 0;
};

}  // namespace screenstest

// The class and base attributes in the documents below name these classes with dots, as in
// screenstest.LoginCard.
PLATFORM_REGISTER_CLASS(screenstest::LoginCard)
PLATFORM_REGISTER_CLASS(screenstest::Tinted)
PLATFORM_REGISTER_CLASS(screenstest::Counted)

namespace {

// A card whose two labels split its 20 frames into 1-10 and 11-20. inner_mc is shown in the first
// half, but its second key stands at frame 11, one past its last, so the tween is still on its way
// when the part leaves. picture_mc comes in at 11 and stays to the end, and its mask is written
// after it. touch_mc is filled with no opacity, and the title's colour is the short "#ff".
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

// Three looks of one class: its own and two more.
const char* const tintedFile = R"(<screens>
  <symbol name="Plain" class="screenstest.Tinted"><rect name="swatch_mc" width="4" height="4" fill="#0000FF"/></symbol>
  <symbol name="Red" base="screenstest.Tinted"><rect name="swatch_mc" width="4" height="4" fill="#FF0000"/></symbol>
  <symbol name="Green" base="screenstest.Tinted">
    <rect name="edge_mc" width="6" height="6" fill="#000000"/>
    <rect name="swatch_mc" width="4" height="4" fill="#00FF00"/>
  </symbol>
  <symbol name="Pair"><instance name="red_mc" symbol="Red"/><instance name="green_mc" symbol="Green"/></symbol>
</screens>)";

using Tinted = screenstest::Tinted;

// Gives null when the clip is not a Tinted. The pointer does not keep the clip alive: in a call
// such as tinted(library.create("Red"))->colour() the temporary lasts just to the end of that
// expression.
Tinted* tinted(const Ref<Clip>& clip)
{
    return qobject_cast<Tinted*>(clip.get());
}

}  // namespace

class LibraryTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        // The global outlives a test, so without this it would still point into the card of the
        // test before.
        screenstest::found = {};
    }
};

TEST_F(LibraryTest, ALinkedClassFindsItsPartsInItsConstructor)
{
    ASSERT_TRUE(load(cardFile));
    Ref<Clip> card;
    // Builds the same card by C++ type, by registered class name and by symbol name; each way must
    // come out as a LoginCard with the parts and timeline of "Card".
    for (int way = 0; way < 3; ++way) {
        // Cleared before each build, or a constructor that found nothing would pass on the
        // pointers of the round before.
        screenstest::found = {};
        card = way == 0   ? make<screenstest::LoginCard>()
               : way == 1 ? ClassRegistry::create<Clip>("screenstest.LoginCard")
                          : library.create("Card");
        ASSERT_NE(card, nullptr);
        EXPECT_NE(qobject_cast<screenstest::LoginCard*>(card.get()), nullptr);
        ASSERT_NE(screenstest::found.title, nullptr) << way;
        ASSERT_NE(screenstest::found.inner, nullptr) << way;
        EXPECT_EQ(screenstest::found.labels, 2);
        EXPECT_EQ(card->totalFrames(), 20);
        EXPECT_EQ(card->frameOfLabel("out"), 11);
        EXPECT_EQ(card->symbolName(), "Card");
    }
    EXPECT_EQ(screenstest::found.title->text(), QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3"));
    // "#ff" is read as the number 0xFF, which is blue, and not widened into a grey or white.
    EXPECT_EQ(screenstest::found.title->engine().defaultFormat().character.color, 0x0000FFu);
    EXPECT_EQ(screenstest::found.title->x(), 10);
    // An instance without a class is a plain clip with its symbol's content.
    EXPECT_EQ(screenstest::found.inner->metaObject(), &Clip::staticMetaObject);
    EXPECT_NE(screenstest::found.inner->getChildByName("box_mc"), nullptr);
}

TEST_F(LibraryTest, EveryInstanceIsBuiltFromTheSymbolItNames)
{
    ASSERT_TRUE(load(tintedFile));
    EXPECT_EQ(tinted(library.create("Red"))->colour(), 0xFF0000u);
    EXPECT_EQ(tinted(library.create("Green"))->colour(), 0x00FF00u);
    // Plain names its class with class=, which makes it the look used when the class is built
    // without a symbol name. Red and Green use base= and are reached by their own names, so
    // make<Tinted>() stays blue.
    EXPECT_EQ(tinted(library.create("Plain"))->colour(), 0x0000FFu);
    EXPECT_EQ(make<Tinted>()->colour(), 0x0000FFu) << "made by class, the class's own symbol";
    EXPECT_EQ(tinted(ClassRegistry::create<Clip>("screenstest.Tinted"))->colour(), 0x0000FFu);

    const Ref<Clip> pair = library.create("Pair");
    auto* red = qobject_cast<Tinted*>(pair->getChildByName("red_mc"));
    auto* green = qobject_cast<Tinted*>(pair->getChildByName("green_mc"));
    ASSERT_TRUE(red && green);
    EXPECT_EQ(red->colour(), 0xFF0000u);
    EXPECT_EQ(green->colour(), 0x00FF00u);
    // edge_mc and swatch_mc; the other looks have one part.
    EXPECT_EQ(green->numChildren(), 2);

    // A list row made from its sample row takes the sample's look.
    const std::shared_ptr<QObject> ofGreen = ClassRegistry::newInstanceOf(green);
    // The copy follows the symbol as well as the class: by class alone it would be the blue Plain
    // with a single part.
    auto* greenCopy = qobject_cast<Tinted*>(ofGreen.get());
    ASSERT_NE(greenCopy, nullptr);
    EXPECT_EQ(greenCopy->colour(), 0x00FF00u);
    EXPECT_EQ(greenCopy->numChildren(), 2);
    EXPECT_EQ(greenCopy->symbolName(), "Green");
    const std::shared_ptr<QObject> ofInner = ClassRegistry::newInstanceOf(pair.get());
    EXPECT_NE(qobject_cast<Clip*>(ofInner.get())->getChildByName("green_mc"), nullptr)
        << "a copy of a plain symbol's clip has its parts too";
}

TEST_F(LibraryTest, PartsComeGoAndTweenWithTheTimeline)
{
    ASSERT_TRUE(load(cardFile));
    Ref<Clip> card = library.create("Card");
    DisplayObject* inner = card->getChildByName("inner_mc");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(card->getChildByName("picture_mc"), nullptr);
    card->gotoAndStop(6);
    // Frame 6 is halfway between the keys at 1 and 11: (6 - 1) / (11 - 1) = 0.5, which gives x =
    // 0.5 * 100 = 50 and alpha 0.5.
    EXPECT_DOUBLE_EQ(inner->x(), 50);
    EXPECT_DOUBLE_EQ(inner->alpha(), 0.5);
    card->gotoAndStop("out");
    // The part has left the tree but its object must still exist, since inner is a plain pointer
    // read here after the removal.
    EXPECT_EQ(inner->parent(), nullptr);
    auto* picture = qobject_cast<Bitmap*>(card->getChildByName("picture_mc"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->image().size(), QSize(8, 8));
    // The mask is a part written later in the document, so names are matched up once the parts are
    // there.
    EXPECT_EQ(picture->mask(), card->getChildByName("mask_mc"));
}

TEST_F(LibraryTest, AnInvisibleFillStillTakesTouches)
{
    ASSERT_TRUE(load(cardFile));
    Ref<Clip> card = library.create("Card");
    stage().addChild(card);
    card->setX(300);
    // With the card at x = 300 the point is (190, 90) inside it, below the title, which ends at y
    // = 45, and within the 200 x 100 touch_mc. Nothing visible lies there, and the target is the
    // card, not the shape that was hit.
    EXPECT_EQ(stage().touchTargetAt({490, 90}), card.get());
}

// Start-up reads every screen file but decodes no picture: a picture is
// decoded when a part first shows it, once for all the parts that show it.
TEST_F(LibraryTest, APictureIsDecodedWhenFirstShownAndOnce)
{
    ASSERT_TRUE(load(R"(<screens><symbol name="Two">
      <bitmap name="a_mc" src="picture.png"/><bitmap name="b_mc" src="picture.png"/>
      </symbol>
      <symbol name="Broken">

      <bitmap src="broken.png"/></symbol></screens>)"));
    // Replaces the fixture's 8 x 8 picture after the document was read. A library that decoded
    // while reading would still show 8 x 8.
    QImage later(3, 5, QImage::Format_ARGB32);
    later.fill(Qt::blue);
    ASSERT_TRUE(later.save(folder.filePath("picture.png")));
    QFile broken(folder.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    const Ref<Clip> two = library.create("Two");
    const QImage& a = qobject_cast<Bitmap*>(two->getChildByName("a_mc"))->image();
    const QImage& b = qobject_cast<Bitmap*>(two->getChildByName("b_mc"))->image();
    EXPECT_EQ(a.size(), QSize(3, 5)) << "decoded on first show, not on reading";
    // constBits() does not detach a QImage, so equal addresses mean that both parts share one
    // block of pixels. The next check shows that a second build shares it as well.
    EXPECT_EQ(a.constBits(), b.constBits()) << "one decoded copy";
    EXPECT_EQ(qobject_cast<Bitmap*>(library.create("Two")->getChildByName("a_mc"))->image().constBits(),
              a.constBits());

    const LogCapture log;
    const Ref<Clip> shown = library.create("Broken");
    // A picture that cannot be decoded is no layout fault: the symbol is built, its bitmap stays
    // empty and the log gets one line with the place.
    EXPECT_TRUE(qobject_cast<Bitmap*>(shown->getChildAt(0))->image().isNull());
    EXPECT_EQ(log.captured().filter("cards.xml:6: the image").size(), 1) << log.captured().join('\n').toStdString();
    const qsizetype lines = log.captured().size();
    library.create("Broken");
    EXPECT_EQ(log.captured().size(), lines) << "a file that failed is not tried for every part";
}

TEST_F(LibraryTest, AMissingSymbolClassOrPartIsALayoutFault)
{
    ASSERT_TRUE(load("<screens>\n<symbol name=\"Holder\">\n<instance symbol=\"Nowhere\"/></symbol>\n"
                     "<symbol name=\"Linked\" class=\"screenstest.Unknown\"/>\n"
                     "<symbol name=\"Masked\"><rect width=\"1\" height=\"1\" mask=\"nothing\"/></symbol>\n"
                     "<symbol name=\"Bare\" class=\"screenstest.Tinted\"><text name=\"swatch_mc\"/></symbol>\n"
                     "<symbol name=\"NoSwatch\" base=\"screenstest.Tinted\"/></screens>"));
    // Compared whole, since a name asked for by code has no file or line to go in front. The same
    // fault inside Holder does carry its place.
    EXPECT_EQ(faultOf([&] { library.create("Absent"); }), "there is no symbol named \"Absent\"");
    EXPECT_TRUE(faultOf([&] { library.create("Holder"); }).endsWith("cards.xml:3: there is no symbol named \"Nowhere\""));
    EXPECT_TRUE(faultOf([&] { library.create("Linked"); }).contains("cards.xml:4: symbol \"Linked\" is linked to the "
                                                                    "class screenstest.Unknown, which is not registered"));
    EXPECT_TRUE(faultOf([&] { library.create("Masked"); }).contains("no part named \"nothing\""));
    // Here the fault begins in the class's constructor, yet the message still names the symbol,
    // its line and the class it was made as.
    const QString missing = faultOf([&] { library.create("NoSwatch"); });
    EXPECT_TRUE(missing.contains("cards.xml:7: symbol \"NoSwatch\", made as the class screenstest.Tinted, has no part "
                                 "\"swatch_mc\""))
        << missing.toStdString();
    // Bare has a part of the right name but of type TextField where Tinted asks for a Shape, so
    // the message differs from that for a missing part.
    const QString wrongType = faultOf([&] { library.create("Bare"); });
    EXPECT_TRUE(wrongType.contains("cards.xml:6:") && wrongType.contains("a part \"swatch_mc\" that is a "
                                                                         "platform.display.TextField"))
        << wrongType.toStdString();
}

TEST_F(LibraryTest, MasksThatWouldHoldTheirPartsAreLayoutFaultsAndLeaveNothingBehind)
{
    ASSERT_TRUE(load(R"(<screens>
  <symbol name="C" class="screenstest.Counted"/>
  <symbol name="Self">
    <instance name="a_mc" symbol="C" mask="a_mc"/>
  </symbol>
  <symbol name="Pair">
    <instance name="a_mc" symbol="C" mask="b_mc"/>
    <instance name="b_mc" symbol="C" mask="a_mc"/>
  </symbol>
  <symbol name="Ring">
    <instance name="a_mc" symbol="C" mask="b_mc"/>
    <instance name="b_mc" symbol="C" mask="c_mc"/>
    <instance name="c_mc" symbol="C" mask="a_mc"/>
  </symbol>
</screens>)"));
    const std::pair<const char*, const char*> cases[] = {
        {"Self", "cards.xml:4: the mask \"a_mc\" of part \"a_mc\""},
        {"Pair", "cards.xml:8: the mask \"a_mc\" of part \"b_mc\""},
        {"Ring", "cards.xml:13: the mask \"a_mc\" of part \"c_mc\""},
    };
    for (const auto& [symbol, message] : cases) {
        const QString fault = faultOf([&] { library.create(symbol); });
        EXPECT_TRUE(fault.contains(message)) << fault.toStdString();
        // The instances were already made when the mask was refused, so a count above 0 would mean
        // that some of them were kept.
        EXPECT_EQ(screenstest::Counted::alive, 0) << symbol;
    }
}

TEST_F(LibraryTest, ASymbolThatHoldsItselfIsRefused)
{
    // Reading accepts the document; the build has to notice the loop, as it would otherwise go
    // down without end.
    ASSERT_TRUE(load("<screens><symbol name=\"Loop\"><instance symbol=\"Loop\"/></symbol></screens>"));
    EXPECT_TRUE(faultOf([&] { library.create("Loop"); }).contains("symbol \"Loop\" holds itself"));
}

// Each level holds two instances of the one below: a small file that would
// build parts beyond count is stopped at the most one build may make.
TEST_F(LibraryTest, NestedInstancesThatMultiplyAreStoppedAtTheMostPartsOfOneBuild)
{
    QByteArray document = "<screens>\n<symbol name=\"L0\"><rect/></symbol>\n";
    // L0 makes 1 part, and each level makes its two instances plus all that is in them: 4 for L1,
    // 10 for L2. L15 comes to 98302, still under the limit, and L16 to 196606, so 16 is the lowest
    // level that passes 100000.
    const int levels = 16;  // 3 * 2^16 - 2 parts
    for (int i = 1; i <= levels; ++i)
        document += QStringLiteral("<symbol name=\"L%1\"><instance symbol=\"L%2\"/><instance symbol=\"L%2\"/></symbol>\n")
                        .arg(i)
                        .arg(i - 1)
                        .toUtf8();
    ASSERT_TRUE(load(document + "</screens>"));
    const QString fault = faultOf([&] { library.create(QStringLiteral("L%1").arg(levels)); });
    EXPECT_TRUE(fault.contains(QStringLiteral("cards.xml:%1: symbol \"L%2\" makes more than 100000 parts")
                                   .arg(levels + 2)
                                   .arg(levels)))
        << fault.toStdString();
    // L3 makes 22 parts; a count carried over from the refused build would stop it at once.
    EXPECT_EQ(library.create("L3")->numChildren(), 2) << "a new build counts afresh";
}

TEST_F(LibraryTest, LogicalPersianGoesThroughTheTextHookWithItsFieldSetUp)
{
    // Holds the field's state at the moment the hook is called, which shows whether width and line
    // mode were set before the text.
    struct Put {
        QString text;
        bool html;
        double width;
        bool multiline;
    };
    std::vector<Put> puts;
    // Setting a hook returns the one before it. The lambda refers to the local puts, so the old
    // hook has to be back before this test ends.
    const Library::TextHook before = Library::setTextHook([&](TextField& field, const QString& text, bool html) {
        puts.push_back({text, html, field.width(), field.engine().multiline()});
        // The hook itself puts the text in the field; what it sets here is what the field shows
        // afterwards.
        field.setText(QStringLiteral("shaped"));
    });
    ASSERT_TRUE(load(R"(<screens><symbol name="Texts">
      <text name="logical_txt" width="300" multiline="true">سلام دنیا</text>
      <text name="shaped_txt">&#xFEE1;&#xFEFC;&#xFEB3;</text>
      <text name="latin_txt">Post 1403</text>
      <text name="html_txt" width="120" html="&lt;b&gt;پست&lt;/b&gt;"/>
      <text name="mixed_txt">Tracking کد</text>
    </symbol></screens>)"));
    const Ref<Clip> texts = library.create("Texts");
    // Also needed for the last check, which builds the symbol once more without the hook.
    Library::setTextHook(before);
    const auto textOf = [&](const char* name) { return qobject_cast<TextField*>(texts->getChildByName(name))->text(); };
    // Three of the five texts contain logical Persian letters. The one already in presentation
    // forms and the Latin one go straight into their fields.
    ASSERT_EQ(puts.size(), 3u);
    EXPECT_EQ(puts[0].text, "سلام دنیا");
    EXPECT_FALSE(puts[0].html);
    EXPECT_EQ(puts[0].width, 300);
    EXPECT_TRUE(puts[0].multiline);
    // The XML entities are resolved before the hook sees the text, so it gets real tags along with
    // html = true.
    EXPECT_EQ(puts[1].text, "<b>پست</b>");
    EXPECT_TRUE(puts[1].html);
    // One Persian word among Latin ones is enough to send the whole text through the hook.
    EXPECT_EQ(puts[2].text, "Tracking کد");
    EXPECT_EQ(textOf("logical_txt"), "shaped");
    EXPECT_EQ(textOf("shaped_txt"), QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3"));
    EXPECT_EQ(textOf("latin_txt"), "Post 1403");
    // Without a hook, text loads as written.
    EXPECT_EQ(qobject_cast<TextField*>(library.create("Texts")->getChildByName("logical_txt"))->text(), "سلام دنیا");
}

TEST_F(LibraryTest, ScreenFilesAreReadFromEveryFolderWithThePaletteFirst)
{
    const QDir data(folder.path());
    ASSERT_TRUE(data.mkpath("screens/post/ui/pages"));
    // Returns nothing, as ASSERT_TRUE needs inside a function. A failed open therefore ends this
    // one call, with the failure recorded.
    const auto write = [&](const QString& path, const QByteArray& content) {
        QFile file(data.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The files are written in the reverse of the order they depend on: Page uses Tile, and Tile
    // uses the colour "brand" from the palette.
    write("screens/post/ui/pages/Page.xml", R"(<screens><symbol name="Page"><instance symbol="Tile"/></symbol></screens>)");
    write("screens/kit.xml", R"(<screens><symbol name="Tile"><rect width="4" fill="brand"/></symbol></screens>)");
    write("screens/palette.xml", R"(<palette><color name="brand" value="#123456"/></palette>)");
    // A separate library that reads the folder in its constructor; the fixture's own library stays
    // empty.
    const Library read(folder.path());
    // kit.xml directly in screens comes before the file in the deeper folder, and the palette adds
    // no symbol.
    EXPECT_EQ(read.symbolNames(), (QStringList{"Tile", "Page"}));
    EXPECT_NE(read.create("Page"), nullptr);
    // The fill was written as "brand", so this number shows that the palette was known when Tile
    // was read.
    EXPECT_EQ(read.symbol("Tile")->parts.front().drawing.figures().front().brush->color().rgb() & 0xFFFFFF, 0x123456u);
}

#include "LibraryTest.moc"
