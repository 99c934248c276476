// Frame cost of the display tree: a 768 x 1024 stage holding N nested nodes
// (clips, masked containers and shapes; a tenth of them on playing timelines
// with tweens, and a frame listener per group). "Tick" is one frame tick of
// the runtime (playheads, frame events, frame scripts), "Render" one drawing
// of the whole stage into an image.
//
// "Frame" is the mixed page the screens are made of: 200 list rows of ten
// nodes (a clip, its background, an icon bitmap, a title and a subtitle
// field, a divider, a badge of a circle and a number, an arrow bitmap), a
// tenth of them tweening, ticked and drawn into a phone-sized window at its
// fractional scale. Argument 1: the rows shrunk to a third in three columns,
// so that all of them are on the page; 0: a list of full-width rows of which
// 26 are on the page. "share" is the frame's part of a 60 fps frame.
//
// "ShadowedCards" is a list of 50 order cards, each casting a drop shadow, in
// the same window, with the renderer's kept layers off (every shadow drawn and
// filtered each frame, as before) and on: at rest, scrolled by whole device
// pixels each frame, and scrolled by a fraction of a pixel each frame (the
// layers land on whole device pixels, so they are laid again then as well).

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/LayerCache.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

using namespace platform::display;
using platform::render::Renderer;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;

namespace {

constexpr int NODES_PER_GROUP = 10;

Ref<Shape> shape(unsigned rgb, int kind, double size)
{
    Ref<Shape> s = make<Shape>();
    s->graphics().beginFill(rgb, kind == 2 ? 0.6 : 1.0);
    if (kind == 0)
        s->graphics().drawRect(0, 0, size, size);
    else if (kind == 1)
        s->graphics().drawCircle(size / 2, size / 2, size / 2);
    else
        s->graphics().drawRoundRect(0, 0, size, size * 0.6, 6);
    return s;
}

// One group of ten nodes: a playing clip with a tweened shape, a masked
// container of four shapes, its mask, and a stopped inner clip with a shape.
Ref<Clip> group(int index, double cell)
{
    Ref<Clip> g = make<Clip>();
    g->setTotalFrames(10);
    Ref<Shape> moving = shape(0xCC3333, 1, cell * 0.3);
    g->place(moving).key(1, Pose{0, 0}, Tween::Linear).key(6, Pose{cell * 0.5, 0, 1, 1, 0, 0.5}, Tween::Linear)
        .key(10, Pose{0, 0});
    Ref<Container> box = make<Container>();
    box->setY(cell * 0.3);
    Ref<Shape> mask = shape(0, 0, cell * 0.9);
    mask->setY(cell * 0.3);
    g->addChild(box);
    g->addChild(mask);
    box->setMask(mask.get());
    for (int k = 0; k < 4; ++k) {
        Ref<Shape> s = shape(0x3366CC + unsigned(k * 0x202020), k % 3, cell * 0.35);
        s->setX((k % 2) * cell * 0.4);
        s->setY((k / 2) * cell * 0.3);
        s->setRotation(k * 15.0);
        box->addChild(s);
    }
    Ref<Clip> inner = make<Clip>();
    inner->stop();
    inner->setX(cell * 0.6);
    inner->addChild(shape(0x33AA55, 0, cell * 0.25));
    box->addChild(inner);
    // Most groups stand still, as most of a screen does; a tenth play.
    if (index % 10 != 0)
        g->stop();
    g->addEventListener(platform::events::Event::ENTER_FRAME, [box = box.get()] { box->setX(box->x() == 0 ? 0.5 : 0); });
    return g;
}

// The stage with `nodes` nodes below a root clip, groups nested three deep.
void build(Stage& stage, int nodes)
{
    Ref<Clip> root = make<Clip>();
    stage.addChild(root);
    const int groups = nodes / NODES_PER_GROUP;
    const int columns = static_cast<int>(std::ceil(std::sqrt(groups * 768.0 / 1024.0)));
    const double cell = 768.0 / columns;
    Ref<Container> row;
    for (int i = 0; i < groups; ++i) {
        if (i % columns == 0) {
            row = make<Container>();
            row->setY((i / columns) * cell);
            root->addChild(row);
        }
        Ref<Clip> g = group(i, cell);
        g->setX((i % columns) * cell);
        row->addChild(g);
    }
}

void BM_Tick(benchmark::State& state)
{
    Runtime runtime(ClockMode::Manual);
    build(runtime.stage(), static_cast<int>(state.range(0)));
    for (auto _ : state)
        runtime.clock().stepFrame();
    state.counters["nodes"] = static_cast<double>(state.range(0));
}

void BM_Render(benchmark::State& state)
{
    Runtime runtime(ClockMode::Manual);
    build(runtime.stage(), static_cast<int>(state.range(0)));
    QImage image(768, 1024, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        // The playing clips move between drawings, outside the timing.
        state.PauseTiming();
        if (++frame % 4 == 0)
            runtime.clock().stepFrame();
        state.ResumeTiming();
        QPainter painter(&image);
        Renderer::renderStage(painter, runtime.stage());
    }
    state.counters["nodes"] = static_cast<double>(state.range(0));
}

constexpr int LIST_ROWS = 200;
constexpr double ROW_HEIGHT = 1024.0 / 26;

QImage picture(int size, unsigned rgb)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(QRgb(rgb)));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    return image;
}

Ref<TextField> field(const QString& text, double size, double width)
{
    Ref<TextField> f = make<TextField>();
    platform::text::TextFormat format;
    format.character.font = QStringLiteral("B Yekan");
    format.character.size = size;
    format.paragraph.align = platform::text::Align::Right;
    f->engine().setDefaultFormat(format);
    f->setEmbedded(true);
    f->engine().setSize(width, size * 1.6);
    f->setText(text);
    return f;
}

// One row of the list, 768 wide; the icons are shared pictures, as a page's are.
Ref<Clip> listRow(int index, const QImage& icon, const QImage& arrow)
{
    Ref<Clip> row = make<Clip>();
    Ref<Shape> background = make<Shape>();
    background->graphics().beginFill(index % 2 ? 0xFFFFFF : 0xF6F6F6);
    background->graphics().drawRoundRect(4, 2, 760, ROW_HEIGHT - 4, 10);
    row->addChild(background);
    Ref<Bitmap> iconBitmap = make<Bitmap>(icon);
    iconBitmap->setX(700);
    iconBitmap->setY(4);
    row->addChild(iconBitmap);
    row->addChild(field(QStringLiteral("\uFEE1\uFEFC\uFEB3\uFE8E \uFEAD\uFEEE\uFE91 %1").arg(index), 15, 560))
        ->setX(120);
    DisplayObject* subtitle = row->addChild(field(QStringLiteral("\uFEF3\uFED8\uFE8D \uFEE9\uFEEB \uFB8F\uFBFF"), 11, 560));
    subtitle->setX(120);
    subtitle->setY(19);
    Ref<Shape> divider = make<Shape>();
    divider->graphics().lineStyle(1, 0xDDDDDD);
    divider->graphics().moveTo(20, ROW_HEIGHT - 1);
    divider->graphics().lineTo(748, ROW_HEIGHT - 1);
    row->addChild(divider);
    // The badge pulses on a timeline in a tenth of the rows; the rest stand still.
    Ref<Clip> badge = make<Clip>();
    badge->setTotalFrames(30);
    Ref<Shape> circle = make<Shape>();
    circle->graphics().beginFill(0xCC2222);
    circle->graphics().drawCircle(0, 0, 12);
    badge->place(circle).key(1, Pose{12, 12}, Tween::Linear).key(15, Pose{12, 12, 1.3, 1.3, 0, 0.5}, Tween::EaseOut)
        .key(30, Pose{12, 12});
    Ref<TextField> count = field(QString::number(index % 9 + 1), 12, 24);
    badge->addChild(count);
    badge->setX(70);
    badge->setY(7);
    if (index % 10 != 0)
        badge->stop();
    row->addChild(badge);
    Ref<Bitmap> arrowBitmap = make<Bitmap>(arrow);
    arrowBitmap->setX(16);
    arrowBitmap->setY(10);
    row->addChild(arrowBitmap);
    row->stop();
    return row;
}

void buildList(Stage& stage, bool allOnThePage)
{
    const QImage icon = picture(32, 0x3366CC);
    const QImage arrow = picture(20, 0x999999);
    Ref<Container> list = make<Container>();
    stage.addChild(list);
    for (int i = 0; i < LIST_ROWS; ++i) {
        Ref<Clip> row = listRow(i, icon, arrow);
        if (allOnThePage) {
            row->setScaleX(1.0 / 3);
            row->setScaleY(1.0 / 3);
            row->setX((i % 3) * 256.0);
            row->setY((i / 3) * ROW_HEIGHT / 3);
        } else {
            row->setY(i * ROW_HEIGHT);
        }
        list->addChild(row);
    }
}

void BM_Frame(benchmark::State& state)
{
    Runtime runtime(ClockMode::Manual);
    buildList(runtime.stage(), state.range(0) == 1);
    // A phone window of 1080 x 1440 pixels: the stage is drawn at 1.40625.
    QImage window(1080, 1440, QImage::Format_ARGB32_Premultiplied);
    const QTransform view = platform::render::letterbox(runtime.stage().stageSize(), window.size());
    for (auto _ : state) {
        runtime.clock().stepFrame();
        QPainter painter(&window);
        Renderer::renderStage(painter, runtime.stage(), view);
    }
    state.counters["share"] =
        benchmark::Counter(1.0 / 60, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

constexpr int CARDS = 50;
constexpr double CARD_HEIGHT = 150;

Ref<Container> orderCard(int index, const QImage& icon)
{
    Ref<Container> card = make<Container>();
    card->graphics().beginFill(0xFFFFFF);
    card->graphics().drawRoundRect(0, 0, 728, CARD_HEIGHT - 20, 18);
    card->setFilters({platform::graphics::DropShadowFilter{4, 90, {0x000000, 0.35, 12, 12, 1, 2}}});
    Ref<Bitmap> picture = make<Bitmap>(icon);
    picture->setX(660);
    picture->setY(16);
    card->addChild(picture);
    Ref<TextField> title = field(QStringLiteral("سفارش شماره %1").arg(index), 18, 420);
    title->setX(220);
    title->setY(14);
    card->addChild(title);
    Ref<TextField> address = field(QStringLiteral("نشانی گیرنده، کوچه %1").arg(index * 7), 14, 520);
    address->setX(120);
    address->setY(56);
    card->addChild(address);
    Ref<Shape> badge = make<Shape>();
    badge->graphics().beginFill(index % 3 ? 0x2E9E5B : 0xE0A020);
    badge->graphics().drawRoundRect(24, 90, 120, 28, 14);
    card->addChild(badge);
    card->setX(20);
    card->setY(10 + index * CARD_HEIGHT);
    return card;
}

// Argument 0: layers kept off or on; 1: at rest, scrolled by whole device
// pixels, by fractions of one.
void BM_ShadowedCards(benchmark::State& state)
{
    const bool keep = state.range(0) == 1;
    const int motion = int(state.range(1));
    Runtime runtime(ClockMode::Manual);
    Ref<Container> list = make<Container>();
    const QImage icon = picture(48, 0x3366CC);
    for (int i = 0; i < CARDS; ++i)
        list->addChild(orderCard(i, icon));
    runtime.stage().setColor(0xF2F2F2);
    runtime.stage().addChild(list);
    QImage window(1080, 1440, QImage::Format_ARGB32_Premultiplied);
    const QTransform view = platform::render::letterbox(runtime.stage().stageSize(), window.size());
    // Three device pixels a frame, or 2.8 of them.
    const double step = motion == 1 ? 3 / view.m11() : motion == 2 ? 2.0 : 0.0;
    const double end = CARDS * CARD_HEIGHT - runtime.stage().stageHeight();
    platform::render::LayerCache::clear();
    platform::render::LayerCache::setEnabled(keep);
    for (auto _ : state) {
        list->setY(list->y() - step < -end ? 0 : list->y() - step);
        runtime.clock().stepFrame();
        QPainter painter(&window);
        Renderer::renderStage(painter, runtime.stage(), view);
    }
    platform::render::LayerCache::setEnabled(true);
    state.counters["share"] =
        benchmark::Counter(1.0 / 60, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ShadowedCards)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"kept", "motion"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Render)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
