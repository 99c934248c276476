/*
 * Checks how TextParag lays out a text cut into pieces with pictures between them. setUp() puts
 * the first piece into the field at once and queues the others and the pictures on frames, so a
 * test that needs the loaded pictures in place calls settle() first. The fixture records the
 * addresses that would be opened. The tests go from the box and the choice of a scroller, through
 * the clearing of an earlier pass and the links carried over to pictures, to the drawn pixels and
 * line breaks.
 */
#include "appManager/displayContentElemets/TextParag.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "TextPutter.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/system/UrlOpener.h"

#include "appManager/displayContentElemets/ElementsFixture.h"
#include "support/StandIn.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QPainter>

namespace appManager::displayContentElemets {

using platform::display::make;
using platform::display::Ref;

namespace {

// A paragraph of Persian words, about `lines` lines of the 700-px field.
QString persian(int lines)
{
    // The sentence ends in a space, so the repeats do not join two words.
    const QString sentence = QStringLiteral("مرسوله شما امروز از اداره پست تهران به نشانی گیرنده فرستاده شد و فردا تحویل می‌شود ");
    return sentence.repeated(lines);
}

} // namespace

class TextParagTest : public ElementsTest
{
protected:
    // Returning true reports the address as opened, though it is only recorded. The handler refers
    // to this fixture and is therefore taken away in the destructor.
    TextParagTest() { platform::system::UrlOpener::setHandler([this](const QUrl& url) { opened << url.toString(); return true; }); }
    ~TextParagTest() override { platform::system::UrlOpener::setHandler(nullptr); }

    Ref<TextParag> onStage()
    {
        auto parag = make<TextParag>();
        stage().addChild(parag);
        return parag;
    }
    // Each image's picture file, w x h.
    QStringList pictures(int count, int w = 64, int h = 16)
    {
        QStringList made;
        // Each picture is 1 px taller than the one before, so 64 x 16 is followed by 64 x 17.
        // Names start at p0.png again with each call, which writes over the files of an earlier
        // one.
        for (int i = 0; i < count; ++i)
            made << pictureFile(QString("p%1.png").arg(i), testPng(w, h + i));
        return made;
    }
    // Until the queued paragraphs and image loads are through.
    void settle(const TextParag& parag)
    {
        // The first pass hands out the pieces and starts the loads, the wait lets the workers
        // answer, and the second runs anything queued in the meantime. Without images all_of is
        // true for the empty list, so there is nothing to wait for.
        drainFrameQueue();
        pumpUntil([&] {
            return std::all_of(parag.images().begin(), parag.images().end(),
                               [](const auto& image) { return !image->isLoading(); });
        });
        drainFrameQueue();
    }

    QStringList opened;
};

TEST_F(TextParagTest, TheBoxComesFromTheFieldDrawnAndItsChildrenMoveIntoTheContent)
{
    const auto parag = make<TextParag>();
    EXPECT_EQ(parag->width(), 700);
    EXPECT_EQ(parag->numChildren(), 1);
    EXPECT_TRUE(parag->content()->contains(parag->txt_txt()));
    EXPECT_EQ(parag->getTextField(), parag->txt_txt());

    auto own = make<platform::display::TextField>();
    own->setWidth(300);
    own->setHeight(100);
    own->setX(40);
    // This library has no TextParag symbol, so the field can only be the one passed in, and a
    // paragraph made without one throws a QString. The active library is set by pointer to this
    // local, hence the reset at the end.
    platform::screens::Library bare;
    platform::screens::Library::setActive(&bare);
    const auto around = make<TextParag>(50, own.get());
    EXPECT_EQ(around->getTextField(), own.get());
    EXPECT_EQ(own->x(), 0);
    around->setUp(QStringLiteral("کوتاه"), true, true, false, false, false, true, false, true, true, false, false, 0,
                  false, QString(), pictures(1));
    EXPECT_EQ(around->height(), 150); // the box: the field's height and the extra
    EXPECT_THROW(make<TextParag>(), QString);
    platform::screens::Library::setActive(&library);
}

TEST_F(TextParagTest, WithoutASeparatorThereIsOneParagraph)
{
    // Three ways to have no cut: no separator, an empty one, and one that the text does not hold.
    const struct {
        QString text;
        QString separator;
    } cases[] = {{QString(), QString()}, {QStringLiteral("الف|ب"), QString("")}, {QStringLiteral("الف ب"), "|"}};
    const auto parag = onStage();
    for (const auto& c : cases) {
        parag->setUp(c.text, true, true, false, false, false, true, false, true, true, false, false, 0, false,
                     c.separator);
        EXPECT_TRUE(parag->paragraphs().empty()) << c.text.toStdString();
        EXPECT_EQ(parag->scroller(), nullptr);
    }
    parag->setUp(QString());
    EXPECT_EQ(parag->text(), "");
}

TEST_F(TextParagTest, AScrollerComesWithATallTextOrPicturesButNeverWithSplitting)
{
    const QString tall = persian(30);
    const QString pieces = QStringLiteral("الف|").repeated(12);
    // In these rows a scroller needs addScroller true and splitIfToLong false, and then a tall
    // text or a picture, which is enough even beside one short word. Many short pieces bring one
    // as well.
    const struct {
        const char* name;
        QString text;
        QString separator;
        int images;
        bool addScroller;
        bool splitIfToLong;
        bool scrolls;
    } cases[] = {
        {"short", QStringLiteral("کوتاه"), {}, 0, true, false, false},
        {"short with a picture", QStringLiteral("کوتاه"), {}, 1, true, false, true},
        {"tall", tall, {}, 0, true, false, true},
        {"many pieces", pieces, "|", 0, true, false, true},
        {"tall, split", tall, {}, 1, true, true, false},
        {"tall, no scroller", tall, {}, 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parag = onStage();
        parag->setUp(c.text, true, true, false, false, false, c.addScroller, false, false, true, false, false, 0,
                     c.splitIfToLong, c.separator, pictures(c.images));
        EXPECT_EQ(parag->scroller() != nullptr, c.scrolls);
        if (c.scrolls) {
            EXPECT_EQ(parag->scroller()->maskRect(), QRectF(0, 0, 700, 400));
            EXPECT_EQ(parag->height(), 400);
        } else {
            EXPECT_EQ(parag->height(), parag->content()->height());
        }
    }

    // Once a scroller was built, the box is the block's height.
    const auto parag = onStage();
    parag->setUp(tall);
    ASSERT_NE(parag->scroller(), nullptr);
    parag->setUp(QStringLiteral("کوتاه"));
    EXPECT_EQ(parag->scroller(), nullptr);
    EXPECT_EQ(parag->height(), 400);
}

TEST_F(TextParagTest, ASecondSetUpTakesTheFirstPassAwayAndShowsTheTop)
{
    const auto parag = onStage();
    parag->setUp(QStringLiteral("الف|ب|ج"), true, true, false, false, false, true, false, false, true, false, false,
                 0, false, "|", pictures(2));
    const QPointer<ScrollVQ> first = parag->scroller();
    ASSERT_NE(first, nullptr);
    // Moves the content away from the top, so the y of 0 checked below must come from the second
    // setUp().
    first->setPose(0, -150);
    // These references keep the old parts alive, so their missing parent can be checked after the
    // new pass.
    const auto oldParagraph = parag->paragraphs().front();
    const auto oldImage = parag->images().front();

    parag->setUp(QStringLiteral("کوتاه"));
    EXPECT_TRUE(parag->paragraphs().empty());
    EXPECT_TRUE(parag->images().empty());
    EXPECT_EQ(oldParagraph->parent(), nullptr);
    EXPECT_EQ(oldImage->parent(), nullptr);
    EXPECT_EQ(parag->scroller(), nullptr);
    EXPECT_EQ(parag->content()->y(), 0);
    // The old pass's queued work finds nothing of its own on screen.
    settle(*parag);
    EXPECT_EQ(parag->content()->numChildren(), 2); // the field and its snapshot
}

TEST_F(TextParagTest, PiecesAndPicturesTakeTurnsAndArriveOnePerFrame)
{
    const auto parag = onStage();
    parag->setUp(QStringLiteral("یک|دو|سه"), true, true, false, false, false, false, false, false, true, false,
                 false, 0, false, "|", pictures(2));
    // Three pieces give two paragraphs, because the first one is in the field already.
    ASSERT_EQ(parag->paragraphs().size(), 2u);
    ASSERT_EQ(parag->images().size(), 2u);
    const auto field = [&](std::size_t i) {
        return Obj::findThisClass<platform::display::TextField>(parag->paragraphs()[i].get());
    };
    EXPECT_EQ(field(0)->text(), "");
    // Frames 1 and 2 fill the paragraphs, 3 and 4 set up the pictures, and 5 and 6 start their
    // loads. A load queued by its picture's setup goes behind the work already waiting, so after
    // four frames there is still no request.
    stepFrames();
    EXPECT_NE(field(0)->text(), "");
    EXPECT_EQ(field(1)->text(), "");
    stepFrames();
    EXPECT_NE(field(1)->text(), "");
    // Then each picture is set up, and each queues its own load.
    stepFrames(2);
    EXPECT_TRUE(requests.isEmpty());
    stepFrames();
    EXPECT_EQ(requests.size(), 1);
    stepFrames();
    EXPECT_EQ(requests.size(), 2);
    // A width of 700 and a height of 0: the picture fills the field's width and its height
    // follows.
    EXPECT_EQ(payload(0).mid(1), (QVariantList{true, 700.0, 0.0, true, 0.0}));
    settle(*parag);

    const auto& images = parag->images();
    const auto& holders = parag->paragraphs();
    EXPECT_EQ(images[0]->height(), 175); // 64 x 16 across the field's 700 px
    // Each part begins where the one above ends: field, picture, paragraph, picture, paragraph. A
    // text takes up its textHeight(), not the height of its field's box.
    EXPECT_EQ(images[0]->y(), parag->getTextField()->textHeight());
    EXPECT_EQ(holders[0]->y(), images[0]->y() + images[0]->height());
    EXPECT_EQ(images[1]->y(), holders[0]->y() + field(0)->textHeight());
    EXPECT_EQ(holders[1]->y(), images[1]->y() + images[1]->height());
}

TEST_F(TextParagTest, APieceLeavingALinkOpenMakesThePictureAfterItOpenThatAddress)
{
    const auto parag = onStage();
    // Three pieces go with four pictures. The first leaves a web link open, the second closes its
    // own, and the third leaves open one of a kind that is not opened; the fourth picture has no
    // piece of its own before it. Only the first tap may therefore open something, and the address
    // must keep its capitals.
    const QString text = QStringLiteral("نشانی [[a href='https://example.org/Track/AbC']]اینجا"
                                        "|بسته [[a href='https://example.org/x']]x[[/a]]"
                                        "|خطر [[a href=\"javascript:alert(1)\"]]اینجا");
    parag->setUp(text, true, true, false, false, false, false, false, false, true, false, false, 0, false, "|",
                 pictures(4));
    settle(*parag);
    const auto tapImage = [&](std::size_t i) {
        const auto& image = parag->images()[i];
        // The picture lies inside nested parts, so its middle is turned into stage coordinates for
        // the tap.
        tap(image->localToGlobal({image->width() / 2, image->height() / 2}));
    };
    for (std::size_t i = 0; i < 4; ++i)
        tapImage(i);
    EXPECT_EQ(opened, QStringList{"https://example.org/Track/AbC"});
    EXPECT_TRUE(log.contains("Link is : https://example.org/Track/AbC"));
    EXPECT_TRUE(log.contains("A link that is no web, mail or phone address is not opened : javascript:alert(1)"));
    // The second picture has no open link: it goes to the media viewer, absent from this layout.
    EXPECT_TRUE(log.contains("The viewer is not in the layout: nothing is shown"));

    // Without a separator only the first picture follows the text's link.
    opened.clear();
    parag->setUp(QStringLiteral("نشانی [[a href='tel:+982100000000']]تماس"), true, true, false, false, false,
                 false, false, false, true, false, false, 0, false, QString(), pictures(2));
    settle(*parag);
    tapImage(0);
    tapImage(1);
    EXPECT_EQ(opened, QStringList{"tel:+982100000000"});
}

TEST_F(TextParagTest, TheLastOpenLinkOfAPiece)
{
    // An address counts only if its link is the last and is still open at the end of the piece. In
    // the sixth row the first link is closed, so the second is returned. Tags may have square or
    // angle brackets and capitals; an anchor without href, or an address holding a caret, gives an
    // empty string.
    const struct {
        QString piece;
        QString link;
    } cases[] = {
        {"", ""},
        {"plain text", ""},
        {"see [[a href='https://example.org/A/b']]here", "https://example.org/A/b"},
        {"see <A HREF=\"https://example.org/Up\">here", "https://example.org/Up"},
        {"[[a href='https://example.org/q']]closed[[/a]]", ""},
        {"<a href='one'>1</a> then <a href='https://two.example/'>2", "https://two.example/"},
        {"<a name='x'>anchor", ""},
        {"<a href='a^b'>caret", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextParag::getLastLinkOfParag(c.piece), c.link) << c.piece.toStdString();
}

TEST_F(TextParagTest, TheFontSizeChangesFromTheDrawnOne)
{
    const auto parag = onStage();
    parag->setUp(QStringLiteral("متن"));
    // 26 + 4 = 30. Lowering by 100 further down would go below zero, and the size stops at 0.
    parag->increase(4, true);
    EXPECT_TRUE(log.contains("Old text size : 26"));
    EXPECT_TRUE(log.contains("New text size : 30"));
    EXPECT_EQ(parag->getTextField()->engine().defaultFormat().character.size, 30);
    parag->increase(-100);
    EXPECT_EQ(parag->getTextField()->engine().defaultFormat().character.size, 0);
}

TEST_F(TextParagTest, AJustifiedParagraphWithPicturesBetweenItsPieces)
{
    TextPutter::defaultResolution = 1;
    QStringList files;
    for (const QString name : {"parcel.jpg", "hills.jpg"})
        files << pictureFile(name, platform::files::File(StandIn::defaultFixtures() + "/images/" + name).readAll().value());
    const auto parag = onStage();
    // Set before setUp(), so that the text is broken and the pictures are sized for 400 px.
    parag->setWidth(400);
    parag->setUp(persian(3) + "|" + persian(2) + "|" + persian(1), true, true, false, false, false, false, false,
                 false, true, false, false, 0, false, "|", files);
    settle(*parag);
    // At 0.05 a frame the fade needs twenty frames; 25 leave some room.
    stepFrames(25); // the pictures have faded in

    // The whole block, with a margin of 20 px.
    QImage shot(440, int(parag->content()->height()) + 40, QImage::Format_ARGB32);
    shot.fill(Qt::white);
    {
        // The block ends the painter before the image is saved and read.
        QPainter painter(&shot);
        platform::render::Renderer::renderNode(painter, *parag, QTransform::fromTranslate(20, 20));
    }
    shot.save(QDir::current().filePath("text-parag.png"));

    // From the top: text, a picture, text, a picture, text.
    const auto& images = parag->images();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->height(), 300); // 1024 x 768 across 400 px
    // Counts the dark pixels in a band given in the content's coordinates; the 20 px margin is
    // added here, and x runs over the 400 px of text. The lower bounds fall from 500 to 300 to 100
    // as the texts shrink from three sentences to one.
    const auto inkIn = [&](double top, double bottom) {
        int dark = 0;
        for (int y = int(20 + top); y < int(20 + bottom); ++y)
            for (int x = 20; x < 420; ++x)
                dark += qGray(shot.pixel(x, y)) < 90;
        return dark;
    };
    EXPECT_GT(inkIn(0, parag->getTextField()->textHeight()), 500);
    EXPECT_GT(inkIn(images[0]->y() + images[0]->height(), images[1]->y()), 300);
    EXPECT_GT(inkIn(images[1]->y() + images[1]->height(), parag->content()->height()), 100);
    // The parcel picture's warm background at its top corner.
    const QColor corner = shot.pixelColor(20 + 10, int(20 + images[0]->y() + 10));
    // JPEG loss and scaling shift the colour a little, so a difference of 12 is allowed.
    EXPECT_NEAR(corner.red(), 0xe8, 12);
    EXPECT_NEAR(corner.blue(), 0xb0, 12);
}

// Pins what a long justified paragraph of Persian words, Latin words and
// digits becomes: its lines, where they stand, and the field's own picture.
// Work on the shaping or the line breaking must leave all three as they are;
// a change meant to alter them must say so by changing these values.
TEST_F(TextParagTest, ALongMixedParagraphKeepsItsLinesAndPixels)
{
    const QString text = QStringLiteral(
        "بسته شماره 48213 با کد رهگیری PK-2023-0098 از انبار Tehran West ساعت 14:30 بارگیری شد؛ هزینه حمل "
        "1,500,000 ریال است و راننده (Ali Rezaei) تا 3 روز کاری آن را در مقصد Mashhad تحویل می‌دهد. "
        "برای پرسش‌ها با 021-88776655 یا support@example.com تماس بگیرید؛ نسخه 2.4.1 برنامه این پیام را می‌فرستد.");
    const auto parag = onStage();
    parag->setUp(text, true, true, false, false, false, false);
    const platform::text::TextEngine& engine = parag->getTextField()->engine();

    // Expected left edge and width add up to about 698 on each line, such as 15.41 + 682.59 for
    // the first and 525.69 + 172.31 for the short last one, so the lines share one right edge.
    QStringList lines;
    for (int i = 0; i < engine.numLines(); ++i) {
        // The end is exclusive, so end - begin is the number of UTF-16 units, while the digest is
        // taken over the UTF-8 bytes. Its first 12 hex digits are kept.
        const auto [begin, end] = engine.lineRange(i);
        const platform::text::LineMetrics metrics = engine.lineMetrics(i);
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(QString::fromLatin1(QCryptographicHash::hash(engine.text().mid(begin, end - begin).toUtf8(),
                                                                       QCryptographicHash::Md5)
                                                  .toHex()
                                                  .left(12)))
                     .arg(end - begin)
                     .arg(metrics.x, 0, 'f', 2)
                     .arg(metrics.width, 0, 'f', 2);
    }
    // Drawn at twice the size, so the 700 px field gives a picture 1400 px wide.
    const QImage& picture = engine.picture(2);
    // The whole buffer goes into the digest, so another pixel format or row length changes it even
    // if the picture looks the same.
    const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    const QString drawn = QStringLiteral("%1x%2 %3")
                              .arg(picture.width())
                              .arg(picture.height())
                              .arg(QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Md5).toHex()));
    // Each line: a digest of its characters, their number, its left edge and width.
    EXPECT_EQ(lines, QStringList({"85e51d1b8d9b 61 15.41 682.59", "6af1f2686ada 58 9.25 688.75",
                                  "c532f7284c51 61 14.88 683.13", "1194cec4a6c0 67 12.55 685.45",
                                  "7db5875c3911 57 13.33 684.67", "d28fc15a6c88 16 525.69 172.31"}));
    EXPECT_EQ(drawn, "1400x699 cb47604cca35a815b9450e1bd160be99");
}

} // namespace appManager::displayContentElemets
