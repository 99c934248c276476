/*
 * Tests how TextPutter lays text into a field and, on request, shows bitmaps in the field's place.
 * The fixture puts a field named "t", 200 by 40, on a clip; the tests call one of the put
 * functions and then inspect the field, the clip's children and the static lastInfo values. Much
 * depends on calls made in a row: a later call must start from a clean field, remove the bitmaps
 * it replaces and leave those of other fields alone.
 */
#include "CaptueBitmap.h"
#include "PersianSentence.h"
#include "TextPutter.h"
#include "UnicodeStaticFixture.h"
#include "support/ManualRuntime.h"

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/system/UrlOpener.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>

using platform::display::Bitmap;
using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;
using platform::display::TextField;
using platform::system::UrlOpener;

namespace {

const QString& persianWords = persianSentence;

// A button or element clip of the layouts with its text field, on the stage.
class TextPutterTest : public UnicodeStaticFixture<ManualRuntimeTest>
{
protected:
    void SetUp() override
    {
        UnicodeStaticFixture::SetUp();
        // Calls that name no resolution now take one pixel per unit, so their bitmaps have a scale
        // of 1.
        TextPutter::defaultResolution = 1;
        field = addField(QStringLiteral("t"), 200, 40);
        // Records the links instead of opening them. The handler holds a pointer to this fixture,
        // so TearDown has to remove it before the fixture goes away.
        UrlOpener::setHandler([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        UrlOpener::setHandler({});
        TextPutter::defaultResolution = 2;
        UnicodeStaticFixture::TearDown();
    }

    // The place (7, 3) is away from the origin on purpose of the checks: it shows that OnButton
    // moves a field to (0, 0) and that slices of a text area follow the field's own place. The
    // name matters too, as slice names are built from it.
    Ref<TextField> addField(const QString& name, double width, double height)
    {
        auto added = make<TextField>();
        added->setName(name);
        setUpField(added->engine(), width, height);
        added->setX(7);
        added->setY(3);
        clip->addChild(added);
        return added;
    }

    // Names in child order, so a comparison checks the stacking as well as the presence of the
    // bitmaps.
    QStringList childNames() const
    {
        QStringList names;
        for (const auto& child : clip->children())
            names << child->name();
        return names;
    }

    // True as soon as one pixel is not fully transparent; an empty image gives false.
    static bool drawsSomething(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    return true;
        return false;
    }

    // Made during construction, so it is on the stage before SetUp adds the field to it.
    Ref<Clip> clip = [this] {
        auto made = make<Clip>();
        stage().addChild(made);
        return made;
    }();
    Ref<TextField> field;
    QStringList opened;
};

} // namespace

TEST_F(TextPutterTest, OnButtonPutsOneLineAtTheOrigin)
{
    // Both kinds of line break turn into blanks, as a button has a single line.
    TextPutter::OnButton(*field, QStringLiteral("one\ntwo\rthree"));
    EXPECT_EQ(field->text(), QStringLiteral("one two three"));
    EXPECT_FALSE(field->engine().multiline());
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(field->y(), 0);
    EXPECT_EQ(TextPutter::lastInfo_numLines, 1u);
    EXPECT_EQ(TextPutter::lastInfo_textWidth, field->textWidth());
    EXPECT_EQ(TextPutter::lastInfo_textHeidth, field->textHeight());

    TextPutter::OnButton(*field, QString());
    EXPECT_EQ(field->text(), QString());
    TextPutter::OnButton(*field, persianWords.left(10), true, false, true, true);
    EXPECT_EQ(field->text(), UnicodeStatic::convert(persianWords.left(10), false, true));
    // The last flag turns digits into Persian ones even in text not marked as Arabic: 42 becomes
    // U+06F4 U+06F2.
    TextPutter::OnButton(*field, QStringLiteral("no 42"), false, false, false, true);
    EXPECT_EQ(field->text(), QString::fromUtf16(u"no \u06F4\u06F2"));
}

TEST_F(TextPutterTest, OnButtonScalesATooWideTextToItsBoxAndBack)
{
    TextPutter::OnButton(*field, QStringLiteral("narrow"));
    // Height at scale 1, kept to check that the field gets it back after being scaled down.
    const double fullHeight = field->height();
    QString wide = QStringLiteral("word");
    // Adds words until the text is at least twice the box's width. Each round puts text into a
    // field that may already be scaled, so a scale that built up from call to call would break the
    // checks below.
    while (field->engine().textWidth() < 400) {
        wide += QStringLiteral(" word");
        TextPutter::OnButton(*field, wide);
    }
    const double textWidth = field->textWidth();
    // The text gets 10 units of margin: at a text width of 400 the scale is 200 / 410, about 0.49,
    // which is why it must be below 0.5.
    EXPECT_NEAR(field->scaleX(), 200 / (textWidth + 10), 1e-9);
    EXPECT_EQ(field->scaleY(), field->scaleX());
    EXPECT_LT(field->scaleX(), 0.5);
    EXPECT_NEAR(field->width(), 200, 1e-6);
    // The shrunken field is centred in the original height of 40: a shown height of 20 gives y =
    // 10.
    EXPECT_NEAR(field->y(), (40 - field->height()) / 2, 1e-6);
    EXPECT_EQ(field->x(), 0);

    // The next call starts from the box the field showed.
    TextPutter::OnButton(*field, QStringLiteral("short"));
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_NEAR(field->width(), 200, 1e-6);
    EXPECT_NEAR(field->height(), fullHeight, 1e-6);
    EXPECT_EQ(field->y(), 0);
}

TEST_F(TextPutterTest, OnButtonCutsATooWideTextAtASpace)
{
    QString wide = QStringLiteral("word");
    for (int i = 0; i < 40; ++i)
        wide += QStringLiteral(" w") + QString::number(i);
    TextPutter::OnButton(*field, wide, false, false, false, false, 0, true);
    EXPECT_TRUE(field->text().endsWith(QStringLiteral("...")));
    // The full text has 154 characters, so what remains, dots included, must be shorter than 82.
    EXPECT_LT(field->text().size(), wide.size() / 2 + 5);
    // Shorter than the box, the cut text is drawn up to the box's width.
    EXPECT_NEAR(field->width(), 200, 1e-6);
    // The scale can exceed 1 here: a cut text 150 units wide gives 200 / 160 = 1.25.
    EXPECT_NEAR(field->scaleX(), 200 / (field->textWidth() + 10), 1e-9);

    // For the Persian text only the presence of the dots is checked, not their place.
    TextPutter::OnButton(*field, persianWords + QStringLiteral(" ") + persianWords, true, false, false, false, 0, true);
    EXPECT_TRUE(field->text().contains(QStringLiteral("...")));
}

TEST_F(TextPutterTest, OnButtonReplacesTheFieldBySnapshotOfItsContainer)
{
    TextPutter::OnButton(*field, persianWords.left(20), true, true, false, false, 2);
    EXPECT_FALSE(field->visible());
    ASSERT_EQ(childNames(), QStringList({"t", "removeThis"}));
    auto* snapshot = static_cast<Bitmap*>(clip->getChildAt(1));
    // The bitmap runs from the container's origin to the field's far corner, at two pixels per
    // unit and rounded up; the scale of 0.5 brings it back to size.
    EXPECT_EQ(snapshot->image().width(), std::ceil((field->x() + field->width()) * 2));
    EXPECT_EQ(snapshot->image().height(), std::ceil((field->y() + field->height()) * 2));
    EXPECT_EQ(snapshot->scaleX(), 0.5);
    EXPECT_TRUE(drawsSomething(snapshot->image()));

    // A second call replaces the earlier bitmap rather than adding one, and the default resolution
    // of 1 applies this time.
    TextPutter::OnButton(*field, QStringLiteral("again"), false, true);
    EXPECT_EQ(childNames(), QStringList({"t", "removeThis"}));
    EXPECT_EQ(clip->getChildAt(1)->scaleX(), 1);

    // Off the stage the snapshot lets its pixels go.
    auto* kept = static_cast<Bitmap*>(clip->getChildAt(1));
    // The fixture still holds the clip, and the clip its bitmap, so the bitmap can be examined
    // after leaving the stage.
    stage().removeChild(clip.get());
    EXPECT_TRUE(kept->image().isNull());
}

TEST_F(TextPutterTest, OnTextAreaCountsTheLinesWithText)
{
    // The two trailing breaks make four lines, but only the two with text count towards the real
    // text height. The field's own height follows the full text plus 20.
    const double width = TextPutter::onTextArea(*field, QStringLiteral("first\nsecond\n\n"));
    EXPECT_EQ(TextPutter::lastInfo_numLines, 4u);
    EXPECT_DOUBLE_EQ(TextPutter::lastInfo_realTextHeight, field->engine().lineMetrics(0).height() * 2);
    EXPECT_EQ(width, field->textWidth());
    EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + 20);

    TextPutter::onTextArea(*field, persianWords, true, false, true);
    EXPECT_GT(TextPutter::lastInfo_numLines, 1u);
    // The letter U+0627 is gone because the field receives the converted text, not the characters
    // passed in.
    EXPECT_FALSE(field->text().contains(QChar(0x0627)));
    // No line is empty here, so the real height is the line height times the number of lines.
    EXPECT_DOUBLE_EQ(TextPutter::lastInfo_realTextHeight,
                     field->engine().lineMetrics(0).height() * TextPutter::lastInfo_numLines);
    TextPutter::onTextArea(*field, QString());
    EXPECT_EQ(field->text(), QString());
}

TEST_F(TextPutterTest, OnTextAreaKeepsTheFieldsColourOverACachedOne)
{
    TextPutter::onTextArea(*field, persianWords, true, false, true);
    platform::text::TextFormat blue = field->engine().defaultFormat();
    blue.character.color = 0x0000FF;
    field->engine().setDefaultFormat(blue);
    // Same text and same flags as the first call, with only the field's colour changed, so a
    // result kept from that call must not bring its old colour along.
    TextPutter::onTextArea(*field, persianWords, true, false, true);
    EXPECT_EQ(field->engine().document().formatAt(0).character.color, 0x0000FFu);

    // A colour given in the text's own markup wins over the field's blue.
    TextPutter::onTextArea(*field, QStringLiteral("[[font color='#ff0000']]") + persianWords + "[[/font]]", true);
    EXPECT_EQ(field->engine().document().formatAt(0).character.color, 0xFF0000u);
}

TEST_F(TextPutterTest, TallAreasAreSlicedAndASecondCallRemovesTheSlices)
{
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("line ") + QString::number(i);
    TextPutter::onTextArea(*field, lines.join(u'\n'), false, true, false, 2);
    const double height = field->height();
    // Without a height above one slice the rest of the test would prove little, so it stops here.
    ASSERT_GT(height, 2000);
    // A slice covers at most 2000 units: a height of 2500 would need two, the second holding the
    // remaining 500.
    const int expected = int(std::ceil(height / 2000));
    QStringList names;
    for (int i = 1; i <= expected; ++i)
        names << QStringLiteral("addedImage_havetoremove_t") + QString::number(i);
    EXPECT_EQ(childNames(), QStringList{"t"} + names);
    EXPECT_FALSE(field->visible());
    for (int i = 1; i <= expected; ++i) {
        auto* slice = static_cast<Bitmap*>(clip->getChildAt(i));
        // 2000 units at resolution 2 are 4000 pixels, and the box's width of 200 gives 400.
        EXPECT_LE(slice->image().height(), 4000);
        EXPECT_EQ(slice->image().width(), 400);
        // Slices join without a gap: the first starts at the field's y and the second 2000 units
        // below it.
        EXPECT_DOUBLE_EQ(slice->y(), field->y() + (i - 1) * 2000);
        EXPECT_DOUBLE_EQ(slice->x(), field->x());
        EXPECT_DOUBLE_EQ(slice->scaleY(), 0.5);
    }
    EXPECT_TRUE(drawsSomething(static_cast<Bitmap*>(clip->getChildAt(1))->image()));

    // One slice is enough now, so those left from the long text must all go.
    TextPutter::onTextArea(*field, QStringLiteral("short"), false, true, false, 2);
    EXPECT_EQ(childNames(), QStringList({"t", "addedImage_havetoremove_t1"}));
    // Without a snapshot the field itself has to show again and no slice may remain.
    TextPutter::onTextArea(*field, QStringLiteral("live"));
    EXPECT_EQ(childNames(), QStringList{"t"});
    EXPECT_TRUE(field->visible());
}

TEST_F(TextPutterTest, RefreshingAFieldLeavesTheSlicesOfAnotherOne)
{
    // The names are chosen to collide: the slice "t21" of field "t2" also begins with the prefix
    // and "t", so removing the slices of "t" by the start of the name alone would take it too.
    const Ref<TextField> other = addField(QStringLiteral("t2"), 200, 40);
    TextPutter::onTextArea(*other, QStringLiteral("other"), false, true);
    TextPutter::onTextArea(*field, QStringLiteral("mine"), false, true);
    EXPECT_EQ(childNames(), QStringList({"t", "t2", "addedImage_havetoremove_t21", "addedImage_havetoremove_t1"}));
    TextPutter::onTextArea(*field, QStringLiteral("mine again"), false, true);
    // The refreshed slice is again the last child, and that of the other field keeps its place.
    EXPECT_EQ(childNames(), QStringList({"t", "t2", "addedImage_havetoremove_t21", "addedImage_havetoremove_t1"}));
    EXPECT_EQ(static_cast<Bitmap*>(clip->getChildAt(2))->image().isNull(), false);
}

TEST_F(TextPutterTest, LinksOverSlicesStillAnswerTaps)
{
    const QString text = persianWords.left(12) + QStringLiteral(" https://post.example/track ") + persianWords.left(8);
    TextPutter::onTextArea(*field, text, true, true, false, 0, true, false, -1, true);
    // With links the field lies above its slices and stays visible with an alpha of 0: the reader
    // sees the bitmap while the taps reach the live text.
    ASSERT_EQ(clip->getChildAt(clip->numChildren() - 1), field.get());
    EXPECT_TRUE(field->visible());
    EXPECT_EQ(field->alpha(), 0);
    EXPECT_EQ(field->engine().antiAlias(), platform::text::AntiAlias::Advanced);
    EXPECT_EQ(childNames().count(QStringLiteral("addedImage_havetoremove_t1")), 1);

    int linked = -1;
    // Looks for the first character that has both a link and a box on screen, since a character
    // without a box gives no point to tap.
    for (int i = 0; i < field->engine().length() && linked < 0; ++i)
        if (!field->engine().document().formatAt(i).character.url.isEmpty() && field->characterBox(i))
            linked = i;
    ASSERT_GE(linked, 0);
    // The box is in the field's coordinates, while the tap needs a point on the stage.
    tap(field->localToGlobal(field->characterBox(linked)->center()));
    EXPECT_EQ(opened, QStringList{"https://post.example/track"});
}

TEST_F(TextPutterTest, VerticalAlignmentCentresTheLastSlice)
{
    TextPutter::onTextArea(*field, persianWords.left(10), true, false, false, 0, true, false, -1, false, 300);
    ASSERT_EQ(childNames(), QStringList({"t", "addedImage_havetoremove_t1"}));
    // The text is centred in the given height of 300 and then raised by half the first line's
    // descent: a text height of 20 and a descent of 4 give 140 - 2 = 138. The field's own y plays
    // no part.
    const double expected = (300 - TextPutter::lastInfo_realTextHeight) / 2 -
                            field->engine().lineMetrics(0).descent / 2;
    EXPECT_DOUBLE_EQ(clip->getChildAt(1)->y(), expected);
}

TEST_F(TextPutterTest, BigAndStaticAreas)
{
    // Unlike the other put functions, this one leaves the field visible after taking its bitmap.
    TextPutter::OnBigField(*field, persianWords, true, true);
    EXPECT_TRUE(field->visible());
    EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + 20);
    EXPECT_GT(TextPutter::lastInfo_numLines, 1u);
    TextPutter::OnBigField(*field, persianWords, true, true);
    // Repeated calls of OnBigField add up: the bitmap of the first call stays beside that of the
    // second.
    EXPECT_EQ(childNames(), QStringList({"t", "removeThis", "removeThis"}));

    // A height unlike the fitted one shows that onStaticArea keeps the box as it is, where
    // onTextArea would fit it to the text. It also clears both bitmaps left above and adds a
    // single one.
    field->setHeight(33);
    TextPutter::onStaticArea(*field, QStringLiteral("plain"), false, true);
    EXPECT_DOUBLE_EQ(field->height(), 33);
    EXPECT_FALSE(field->visible());
    EXPECT_EQ(childNames(), QStringList({"t", "removeThis"}));
    EXPECT_TRUE(field->engine().wordWrap());
}

// A screen as a reader sees it, written beside the test program for a look.
TEST_F(TextPutterTest, AScreenWithATitleAndAJustifiedParagraph)
{
    stage().setColor(0xFFFFFF);
    const Ref<TextField> title = make<TextField>();
    title->setName(QStringLiteral("title"));
    setUpField(title->engine(), 700, 40);
    auto titleClip = make<Clip>();
    titleClip->setX(34);
    titleClip->setY(40);
    titleClip->addChild(title);
    stage().addChild(titleClip);
    TextPutter::OnButton(*title, QString::fromUtf16(u"\u0631\u0647\u06AF\u06CC\u0631\u06CC \u0645\u0631\u0633\u0648\u0644\u0647"),
                         true, true, true);

    // The size is set before the text is put because the lines wrap at the field's width.
    field->engine().setSize(700, 100);
    clip->setX(34);
    clip->setY(120);
    TextPutter::onTextArea(*field, persianWords + QStringLiteral(" ") + persianWords + QStringLiteral(" ") + persianWords,
                           true, true, true);
    const QImage screen = platform::render::Renderer::renderToImage(stage());
    // The picture lands in the test program's directory, and the test fails if it cannot be
    // written there.
    ASSERT_TRUE(screen.save(QCoreApplication::applicationDirPath() + QStringLiteral("/TextPutterScreen.png")));
    EXPECT_TRUE(drawsSomething(screen));
}

TEST_F(TextPutterTest, AnInstanceKeepsItsClipAndTheClipsFirstField)
{
    // With a bitmap as the first child, the instance has to pass over it to find the first text
    // field; the second field, added later, must not be chosen.
    clip->addChildAt(make<Bitmap>(), 0);
    const Ref<TextField> second = addField(QStringLiteral("t2"), 100, 40);
    TextPutter putter(*clip);
    EXPECT_EQ(putter.target, clip.get());
    EXPECT_EQ(putter.txt, field.get());

    auto bare = make<Clip>();
    bare->addChild(make<Bitmap>());
    // A clip without a text field is allowed and leaves txt null.
    EXPECT_EQ(TextPutter(*bare).txt, nullptr);
}
