#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/LayerCache.h"
#include "platform/render/Renderer.h"
#include "Squares.h"
#include "support/ManualRuntime.h"

#include <QImage>

#include <functional>

using namespace platform::display;
using platform::graphics::DropShadowFilter;
using platform::graphics::GlowFilter;
using platform::render::LayerCache;
using platform::render::Renderer;

namespace {

QImage plain(QRgb rgb)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(rgb);
    return image;
}

// An order card as the list pages draw them: a rounded background casting a
// shadow, an icon, a title, a badge and a two-frame status clip.
struct Card {
    Ref<Container> node = make<Container>();
    Ref<CountedSquare> icon = make<CountedSquare>();
    Ref<Shape> badge = make<Shape>();
    Ref<TextField> title = make<TextField>();
    Ref<Bitmap> picture = make<Bitmap>(plain(0xFF22AA55), false);
    Ref<Clip> status = make<Clip>();

    explicit Card(double y)
    {
        node->setX(20);
        node->setY(y);
        node->graphics().beginFill(0xFFFFFF);
        node->graphics().drawRoundRect(0, 0, 400, 90, 16);
        node->setFilters({DropShadowFilter{3, 90, GlowFilter{0x000000, 0.4, 8, 8, 1, 1}}});
        icon->setX(350);
        icon->setY(10);
        badge->graphics().beginFill(0xD03030);
        badge->graphics().drawCircle(30, 45, 12);
        platform::text::TextFormat format;
        format.character.font = QStringLiteral("B Yekan");
        format.character.size = 18;
        title->engine().setDefaultFormat(format);
        title->setEmbedded(true);
        title->engine().setSize(200, 30);
        title->setText(QStringLiteral("\uFEE1\uFEFC\uFEB3\uFE8E"));
        title->setX(120);
        title->setY(10);
        picture->setX(195);  // under the status, so that their order shows
        picture->setY(50);
        status->setTotalFrames(2);
        status->place(square(0x00AA00, 200, 55, 20), 1, 1);
        status->place(square(0xAA0000, 200, 55, 20), 2, 2);
        status->gotoAndStop(1);
        for (const Ref<DisplayObject>& child : std::vector<Ref<DisplayObject>>{icon, badge, title, picture, status})
            node->addChild(child);
    }
};

}  // namespace

class LayerCacheTest : public ManualRuntimeTest {
protected:
    void SetUp() override
    {
        stage().setColor(0xF4F4F4);
        stage().addChild(list);
        for (int i = 0; i < 14; ++i) {
            cards.emplace_back(10 + i * 110.0);
            list->addChild(cards.back().node);
        }
        // The home scroller's fade: content seen through a gradient mask.
        faded->setY(700);
        faded->addChild(square(0x2255AA, 0, 0, 300));
        fade->graphics().beginLinearGradientFill({0, 700}, {0, 1000}, {{0, QColor(0, 0, 0, 0)}, {1, Qt::black}});
        fade->graphics().drawRect(0, 700, 300, 300);
        stage().addChild(faded);
        stage().addChild(fade);
        faded->setMask(fade.get(), MaskMode::Alpha);
        // A hard mask standing outside the card it cuts a child of.
        window->graphics().beginFill(0);
        window->graphics().drawRect(0, 0, 500, 80);
        stage().addChild(window);
        cards[1].badge->setMask(window.get());
    }

    // The stage drawn with the layers kept from the frames before, and afresh.
    std::pair<QImage, QImage> drawBoth(double scale)
    {
        const QImage kept = Renderer::renderToImage(stage(), scale);
        LayerCache::setEnabled(false);
        const QImage fresh = Renderer::renderToImage(stage(), scale);
        LayerCache::setEnabled(true);
        return {kept, fresh};
    }

    Ref<Container> list = make<Container>();
    std::vector<Card> cards;
    Ref<Container> faded = make<Container>();
    Ref<Shape> fade = make<Shape>();
    Ref<Shape> window = make<Shape>();
};

TEST_F(LayerCacheTest, AKeptLayerLooksAsIfDrawnAfreshWhateverChanged)
{
    struct Step {
        const char* what;
        std::function<void()> change;
        double scale;
        bool firstCardDrawnAgain;
    };
    Card& first = cards[0];
    const std::vector<Step> steps = {
        {"at rest", [] {}, 1, false},
        {"the card faded", [&] { first.node->setAlpha(0.6); }, 1, false},
        {"scrolled by whole pixels", [&] { list->setY(list->y() - 37); }, 1, false},
        {"scrolled by a fraction", [&] { list->setY(list->y() - 0.4); }, 1, false},
        {"the stage scaled", [] {}, 1.5, true},
        {"at rest, scaled", [] {}, 1.5, false},
        {"scrolled by whole device pixels", [&] { list->setY(list->y() - 2); }, 1.5, false},
        {"scrolled by a fraction of a device pixel", [&] { list->setY(list->y() - 0.7); }, 1.5, false},
        {"back unscaled", [] {}, 1, true},
        {"a child redrawn", [&] { first.badge->graphics().beginFill(0x30D030); first.badge->graphics().drawCircle(60, 45, 9); }, 1, true},
        {"a child moved", [&] { first.badge->setX(7); }, 1, true},
        {"a child faded", [&] { first.badge->setAlpha(0.3); }, 1, true},
        {"a child hidden", [&] { first.badge->setVisible(false); }, 1, true},
        {"children reordered", [&] { first.node->setChildIndex(first.status.get(), 0); first.node->swapChildren(first.icon.get(), first.picture.get()); }, 1, true},
        {"a child added", [&] { first.node->addChild(square(0x000000, 150, 60, 15)); }, 1, true},
        {"a child removed", [&] { first.node->removeChild(first.picture.get()); }, 1, true},
        {"a clip's frame", [&] { first.status->gotoAndStop(2); }, 1, true},
        {"a text", [&] { first.title->setText(QStringLiteral("\uFE91")); }, 1, true},
        {"a picture", [&] { cards[2].picture->setImage(plain(0xFFAA22AA)); }, 1, false},
        {"a filter", [&] { first.node->setFilters({GlowFilter{0xFF0000, 1, 6, 6, 2, 1}}); }, 1, true},
        {"the fade mask moved", [&] { fade->setY(-40); }, 1, false},
        {"the fade mask redrawn", [&] { fade->graphics().drawRect(0, 900, 300, 20); }, 1, false},
        {"the faded content moved", [&] { faded->getChildAt(0)->setX(15); }, 1, false},
        {"a mask outside the card moved", [&] { window->setY(list->y() + 140); }, 1, false},
        {"a mask given", [&] { first.icon->setMask(first.badge.get()); }, 1, true},
    };
    Renderer::renderToImage(stage());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int drawn = first.icon->draws;
        step.change();
        const auto [kept, fresh] = drawBoth(step.scale);
        EXPECT_TRUE(kept == fresh);
        // The fresh frame draws it once whatever happened.
        EXPECT_EQ(first.icon->draws - drawn - 1, step.firstCardDrawnAgain ? 1 : 0);
    }
}

// Layers land on whole device pixels, their masks with them, whether inside
// the layered node or standing outside it. (A move that is exact in floating
// point: a gradient's colours can change by one at a pixel's rounding error.)
TEST_F(LayerCacheTest, LayersMovedByLessThanHalfADevicePixelLookAsBefore)
{
    LayerCache::setEnabled(false);
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        const QImage before = Renderer::renderToImage(stage(), scale);
        for (DisplayObject* moved : std::vector<DisplayObject*>{list.get(), faded.get(), fade.get(), window.get()})
            moved->setY(moved->y() + 0.375 / scale);
        EXPECT_TRUE(Renderer::renderToImage(stage(), scale) == before);
        for (DisplayObject* moved : std::vector<DisplayObject*>{list.get(), faded.get(), fade.get(), window.get()})
            moved->setY(moved->y() - 0.375 / scale);
    }
    LayerCache::setEnabled(true);
}

TEST_F(LayerCacheTest, LayersOfWhatIsGoneOrLongUnseenAreLetGo)
{
    Renderer::renderToImage(stage());
    const std::size_t shown = LayerCache::count();
    EXPECT_GE(shown, 10u);  // the cards on the page and the fade

    list->removeChild(cards.back().node.get());
    cards.pop_back();  // the card was below the page, with no layer
    list->removeChild(cards.front().node.get());
    cards.erase(cards.begin());
    Renderer::renderToImage(stage());
    EXPECT_EQ(LayerCache::count(), shown - 1);

    // Scrolled away for good: what was on the page goes, after a while.
    list->setY(-5000);
    for (int i = 0; i <= LayerCache::unseenFrames; ++i)
        Renderer::renderToImage(stage());
    EXPECT_EQ(LayerCache::count(), 1u);  // the fade
}
