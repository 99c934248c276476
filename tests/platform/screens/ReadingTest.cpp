/*
 * Checks how symbol and palette files are read, from the fault messages in the log to the pixels
 * that a good file draws. The fixture loads a small palette before each test, so that symbol files
 * can name its colours and measures. The fault tests feed broken text to refusal, look for the
 * file, line and reason in the log it returns, and then see that the library has taken nothing
 * from that file. The other tests load a good file, create a clip from its symbol and look at the
 * clip's parts or at an image of it.
 */
#include "platform/screens/LibraryFixture.h"

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/screens/IconNames.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform::display;
using platform::screens::IconNames;
using platform::screens::Palette;

namespace {

// A valid symbol on line 1 and then the case's own lines, so that a fault
// anywhere in a file is seen to keep every symbol of it out.
QByteArray withNeighbour(const char* body)
{
    return QByteArray("<screens><symbol name=\"Fine\"/>") + body + "</screens>";
}

QColor pixel(const QImage& image, int x, int y)
{
    // QColor built from a QRgb drops the alpha and is opaque, so the result compares equal to
    // plain colours such as QColor(Qt::white).
    return QColor(image.pixel(x, y));
}

}  // namespace

// The four palette names loaded in SetUp are there for each test. A case that loads a palette file
// of its own has to reckon with them, as primary is taken already.
class ReadingTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the palette.
        ASSERT_TRUE(load(R"(<palette>
  <color name="primary" value="#1B4F9C"/>
  <size name="title" value="40"/>
  <radius name="corner" value="18"/>
  <space name="space2" value="16"/>
</palette>)",
                         "palette.xml"));
    }

    // The clip drawn on white, 200 x 120.
    static QImage picture(const Clip& clip)
    {
        QImage image(200, 120, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the tests take white for a place where nothing
        // was drawn.
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::render::Renderer::renderNode(painter, clip, QTransform());
        return image;
    }
};

TEST_F(ReadingTest, FaultsNameTheFileAndLineAndKeepTheWholeFileOut)
{
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"\n<symbol name=\"A\">\n<rect width=\"wide\"/></symbol>", "broken.xml:3: width=\"wide\""},
        {"\n<symbol name=\"A\">\n\n<oval/></symbol>", "broken.xml:4: unknown element <oval> in <symbol>"},
        {"\n<symbol name=\"A\"\n", "broken.xml:3:"},
        {"<symbol frames=\"2\"/>", "broken.xml:1: <symbol> needs the attribute name"},
        {"<symbol name=\"A\" frames=\"3\">\n<label name=\"x\" frame=\"4\"/></symbol>", "broken.xml:2: frame=\"4\""},
        {"<symbol name=\"A\">\n<circle radius=\"2\" frames=\"5-2\"/></symbol>", "broken.xml:2: frames=\"5-2\""},
        {"<symbol name=\"A\">\n<rect fill=\"red\"/></symbol>", "broken.xml:2: fill=\"red\" of <rect> is neither"},
        // Misspelt attributes, once passed over.
        {"<symbol name=\"A\">\n<rect widht=\"4\"/></symbol>", "broken.xml:2: <rect> has no attribute widht"},
        {"<symbol name=\"A\">\n<circle fil=\"#FF0000\"/></symbol>", "broken.xml:2: <circle> has no attribute fil"},
        {"<symbol name=\"A\">\n<text alhpa=\"0.5\"/></symbol>", "broken.xml:2: <text> has no attribute alhpa"},
        {"<symbol name=\"A\" clas=\"x.Y\"/>", "broken.xml:1: <symbol> has no attribute clas"},
        {"<symbol name=\"A\">\n<rect><key frame=\"1\" alpa=\"0\"/></rect></symbol>", "broken.xml:2: <key> has no attribute alpa"},
        {"<symbol name=\"A\">\n<line line=\"1\" fill=\"#000000\"/></symbol>", "broken.xml:2: <line> has no attribute fill"},
        {"<symbol name=\"A\">\n<rect><blur blurX=\"2\" color=\"#000000\"/></rect></symbol>",
         "broken.xml:2: <blur> has no attribute color"},
        // Elements where they have no place.
        {"<symbol name=\"A\">\n<rect><gradient><stop/><stop/><step/></gradient></rect></symbol>",
         "broken.xml:2: unknown element <step> in <gradient>"},
        {"<symbol name=\"A\">\n<line line=\"1\"><gradient><stop/><stop/></gradient></line></symbol>",
         "broken.xml:2: unknown element <gradient> in <line>"},
        {"<symbol name=\"A\">\n<label name=\"x\"><key/></label></symbol>", "broken.xml:2: unknown element <key> in <label>"},
        // Names given twice in one symbol: code would find only the first.
        {"<symbol name=\"A\">\n<rect name=\"a_mc\"/>\n<circle name=\"a_mc\"/></symbol>",
         "broken.xml:3: the part name \"a_mc\" is given twice"},
        {"<symbol name=\"A\" frames=\"4\">\n<label name=\"in\" frame=\"1\"/>\n<label name=\"in\" frame=\"3\"/></symbol>",
         "broken.xml:3: the label name \"in\" is given twice"},
        // Past the end of the timeline.
        {"<symbol name=\"A\" frames=\"10\">\n<rect><key frame=\"11\"/></rect></symbol>", "broken.xml:2: frame=\"11\""},
        {"<symbol name=\"A\" frames=\"10\">\n<rect><key frame=\"0\"/></rect></symbol>", "broken.xml:2: frame=\"0\""},
        {"<symbol name=\"A\" frames=\"10\">\n<rect frames=\"3-30\"/></symbol>", "broken.xml:2: frames=\"3-30\" of <rect> lies"},
        {"<symbol name=\"A\" frames=\"10\">\n<rect frames=\"30-\"/></symbol>", "broken.xml:2: frames=\"30-\" of <rect> lies"},
        // Palette and icon names.
        {"<symbol name=\"A\">\n<rect fill=\"primery\"/></symbol>", "broken.xml:2: fill=\"primery\" of <rect> is neither"},
        {"<symbol name=\"A\">\n<text size=\"titel\"/></symbol>", "broken.xml:2: size=\"titel\" of <text> is neither"},
        {"<symbol name=\"A\">\n<rect radius=\"primary\"/></symbol>",
         "broken.xml:2: radius=\"primary\" of <rect> names a colour of the palette, not a radius"},
        {"<symbol name=\"A\">\n<icon glyph=\"trcuk\"/></symbol>", "broken.xml:2: glyph=\"trcuk\" of <icon> is not an icon"},
        {"<symbol name=\"A\" class=\"x.Y\" base=\"x.Y\"/>", "broken.xml:1: symbol \"A\" has both class and base"},
    };
    // The same library serves all the cases, so a Fine that slipped in from one of them would fail
    // the later ones too.
    for (const Case& c : cases) {
        const std::string log = refusal(withNeighbour(c.body));
        EXPECT_NE(log.find(c.message), std::string::npos) << c.body << "\n" << log;
        // Neither A nor the sound Fine before it may stay, so nothing of a file may count until
        // all of it has passed.
        EXPECT_EQ(library.symbol("A"), nullptr);
        EXPECT_EQ(library.symbol("Fine"), nullptr) << c.body;
    }
}

TEST_F(ReadingTest, ASymbolOrAClassOfItsOwnGivenAgainKeepsTheLaterFileOut)
{
    // This file is sound and stays loaded. The first two refusals clash with it, once by the
    // symbol's name and once by its class.
    ASSERT_TRUE(load("<screens>\n<symbol name=\"Header\" class=\"x.Header\"/></screens>", "app.xml"));
    std::string log = refusal("<screens><symbol name=\"Other\"/>\n<symbol name=\"Header\"/></screens>", "later.xml");
    EXPECT_NE(log.find("later.xml:2: the symbol \"Header\" is defined already at "), std::string::npos) << log;
    // The message gives both places: the later one, where the name is given again, and the earlier
    // one, where it was first defined.
    EXPECT_NE(log.find("app.xml:2"), std::string::npos) << log;
    log = refusal("<screens>\n<symbol name=\"Again\" class=\"x.Header\"/></screens>", "later.xml");
    EXPECT_NE(log.find("later.xml:2: the class x.Header has its own symbol already, \"Header\""), std::string::npos) << log;
    // No Twin is in the library beforehand, so the second one has to be compared with the symbols
    // of the file still being read.
    log = refusal("<screens>\n<symbol name=\"Twin\"/>\n<symbol name=\"Twin\"/></screens>", "twice.xml");
    EXPECT_NE(log.find("twice.xml:3: the symbol \"Twin\" is defined already at "), std::string::npos) << log;
    EXPECT_EQ(library.symbol("Other"), nullptr);
    EXPECT_EQ(library.symbol("Again"), nullptr);
    EXPECT_EQ(library.symbol("Twin"), nullptr);
    // The first definition still stands for the class, untouched by the refused files.
    EXPECT_EQ(library.symbolOfClass("x.Header")->name, "Header");
    // With base in place of class the symbol does not claim to be the class's own, so the class
    // name that was refused for Again is accepted here.
    EXPECT_TRUE(load("<screens><symbol name=\"Look\" base=\"x.Header\"/></screens>", "looks.xml"))
        << "one more look of the class is welcome";
}

TEST_F(ReadingTest, ABrokenPaletteIsRefusedWholeWithItsFileAndLine)
{
    struct Case {
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {"<palette><color name=\"a\" value=\"#000000\"/>\n<colour name=\"b\" value=\"#000000\"/></palette>",
         "colors.xml:2: <palette> holds only"},
        {"<palette><color name=\"a\" value=\"#000000\"/>\n<size name=\"b\" value=\"big\"/></palette>",
         "colors.xml:2: value=\"big\""},
        {"<palette><color name=\"a\" value=\"#000000\"/>\n<color name=\"b\" valeu=\"#000000\"/></palette>",
         "colors.xml:2: <color> has no attribute valeu"},
        {"<palette><color name=\"a\" value=\"#000000\"/>\n<space name=\"primary\" value=\"8\"/></palette>",
         "colors.xml:2: the palette name \"primary\" is given already at "},
        {"<palette><color name=\"a\" value=\"#000000\"/>\n<space name=\"a\" value=\"8\"/></palette>",
         "colors.xml:2: the palette name \"a\" is given already at "},
    };
    for (const Case& c : cases) {
        const std::string log = refusal(c.document, "colors.xml");
        EXPECT_NE(log.find(c.message), std::string::npos) << c.document << "\n" << log;
        // The good entry before the fault must be gone as well, or half a palette would be in use.
        EXPECT_EQ(library.palette().find("a"), nullptr) << c.document;
    }
}

TEST_F(ReadingTest, AttributesNameThePalette)
{
    // Palette names and plain values are mixed on purpose: x takes 16 from space2 and fill takes
    // #1B4F9C from primary, while the width, the line and its colour are written out.
    ASSERT_TRUE(load(R"(<screens><symbol name="A">
      <rect name="box_mc" x="space2" width="100" height="40" radius="corner" fill="primary" line="2" lineColor="#00FF00"/>
      <text name="title_txt" size="title" color="primary"/>
      <rect name="hex_mc" fill="#ff"/>
    </symbol></screens>)"));
    // The clip is held for the whole test, since its parts are reached through bare pointers.
    const Ref<Clip> a = library.create("A");
    auto* box = qobject_cast<Shape*>(a->getChildByName("box_mc"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x(), 16);
    // The first figure of the drawing carries both the fill and the outline, so brush and pen are
    // read from the same one.
    EXPECT_EQ(box->graphics().figures().front().brush->color(), QColor(0x1B, 0x4F, 0x9C));
    EXPECT_EQ(box->graphics().figures().front().pen->color(), QColor(0, 255, 0));
    const auto& format = qobject_cast<TextField*>(a->getChildByName("title_txt"))->engine().defaultFormat();
    EXPECT_EQ(format.character.size, 40);
    // The text format keeps its colour as a bare 0xRRGGBB number, not as a QColor.
    EXPECT_EQ(format.character.color, 0x1B4F9Cu);
    // A short hex value is read as a number whose missing leading digits are zero: #ff is
    // 0x0000FF, which is blue.
    EXPECT_EQ(qobject_cast<Shape*>(a->getChildByName("hex_mc"))->graphics().figures().front().brush->color(),
              QColor(0, 0, 255));
}

TEST_F(ReadingTest, AnIconIsItsGlyphDrawnByTheTextEngine)
{
    const IconNames& names = IconNames::shared();
    EXPECT_GT(names.size(), 1500);
    // The name stands for one character of Unicode's private use area, and an unknown name gives
    // nullopt rather than a substitute.
    EXPECT_EQ(names.character("truck"), QChar(0xF53D));
    EXPECT_EQ(names.character("no-such-icon"), std::nullopt);

    ASSERT_TRUE(load(R"(<screens><symbol name="A">
      <icon name="truck_mc" glyph="truck" size="48" color="primary" x="10" y="10"/>
    </symbol></screens>)"));
    const Ref<Clip> a = library.create("A");
    auto* truck = qobject_cast<TextField*>(a->getChildByName("truck_mc"));
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->text(), QString(QChar(0xF53D)));
    // The field is 4 wider than the glyph size of 48. From its corner at 10 it reaches to 62,
    // which sets the bounds of the loops below.
    EXPECT_EQ(truck->width(), 52);
    const QImage image = picture(*a);
    // Counts only pixels of exactly the primary colour, so edges blended with the white ground add
    // nothing. The limit below is 48 * 48 / 5, which is 460 pixels.
    int inked = 0;
    for (int y = 10; y < 62; ++y)
        for (int x = 10; x < 62; ++x)
            inked += pixel(image, x, y) == QColor(0x1B, 0x4F, 0x9C);
    // The truck covers about a third of its box; a missing glyph draws nothing or a thin box.
    EXPECT_GT(inked, 48 * 48 / 5);
    // Nothing may be drawn outside the field, whose corner is at (10, 10).
    EXPECT_EQ(pixel(image, 5, 5), QColor(Qt::white));
}

// What the reader sets, seen on the drawn picture: rounded corners of the
// radius given, a span to the end present to the last frame, and a part
// standing as its own attributes say until its first later key.
TEST_F(ReadingTest, TheTimelineDrawsWhatTheFileSays)
{
    // round_mc is there for the corners, late_mc for the span with an open end and moving_mc for
    // the keys. The three do not overlap in any frame, so a pixel speaks for one part alone.
    ASSERT_TRUE(load(R"(<screens><symbol name="A" frames="10">
      <rect name="round_mc" width="100" height="60" radius="20" fill="#000000"/>
      <rect name="late_mc" x="150" width="20" height="20" frames="3-" fill="#FF0000"/>
      <rect name="moving_mc" x="110" y="80" width="20" height="20" fill="#0000FF" frames="2-">
        <key frame="5" x="150" tween="linear"/>
        <key frame="9" x="170"/>
      </rect>
    </symbol></screens>)"));
    const Ref<Clip> a = library.create("A");
    a->gotoAndStop(2);
    QImage image = picture(*a);
    // The arc of this corner has its centre at (20, 20). The middle of pixel (5, 5) is about 20.5
    // away from it and so outside, while that of (9, 9) is about 14.8 away and inside. If 20 were
    // taken for the diameter, (5, 5) would be black.
    EXPECT_EQ(pixel(image, 5, 5), QColor(Qt::white)) << "outside a corner of radius 20";
    EXPECT_EQ(pixel(image, 9, 9), QColor(Qt::black)) << "inside it";
    // Past the first 20 pixels the top edge runs straight, so a pixel one row down is filled; a
    // much larger radius would cut it off.
    EXPECT_EQ(pixel(image, 21, 1), QColor(Qt::black));
    // The bottom right corner is rounded as well; its arc has its centre at (80, 40).
    EXPECT_EQ(pixel(image, 95, 55), QColor(Qt::white));
    EXPECT_EQ(pixel(image, 160, 10), QColor(Qt::white)) << "late_mc comes at frame 3";
    // No key applies yet at frame 2, as the first is at frame 5, so the part covers x from 110 to
    // 130.
    EXPECT_EQ(pixel(image, 115, 90), QColor(Qt::blue)) << "before its first key, where its attributes put it";

    // The open span is tried on its first frame, on one inside it and on the last of the ten.
    for (int frame : {3, 7, 10}) {
        a->gotoAndStop(frame);
        image = picture(*a);
        EXPECT_EQ(pixel(image, 160, 10), QColor(Qt::red)) << "frame " << frame;
    }
    // The image is still that of frame 10. The last key, at frame 9, holds to the end, so the part
    // covers x from 170 to 190.
    EXPECT_EQ(pixel(image, 185, 90), QColor(Qt::blue)) << "at the last key's place";
    a->gotoAndStop(7);
    // Frame 7 is two of the four frames from key 5 to key 9, which gives 150 + 20 * 2 / 4 = 160.
    // The part then covers 160 to 180; had it stayed at 150, it would end at 170 and leave this
    // pixel white.
    EXPECT_EQ(pixel(picture(*a), 175, 90), QColor(Qt::blue)) << "half way from 150 to 170";
    // Goes backwards on the same clip, which has to take away a part that a later frame had put
    // there.
    a->gotoAndStop(2);
    EXPECT_EQ(pixel(picture(*a), 160, 10), QColor(Qt::white)) << "gone again before frame 3";
}
