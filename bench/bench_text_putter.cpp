// Putting Persian text into fields: one-line titles with a cold and a warm
// shaped-text cache, and one paragraph 20,000 px tall sliced into snapshots.
#include "CaptueBitmap.h"
#include "ShapedTextCache.h"
#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/NamedStore.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

using platform::display::Bitmap;
using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;
using platform::display::TextField;
using platform::runtime::ClockMode;
using platform::runtime::Runtime;
using platform::storage::NamedStore;

namespace {

constexpr int titleCount = 100;

const char16_t* const words[] = {
    u"مرسوله", u"شماره", u"رهگیری", u"پست", u"سفارشی", u"پیشتاز", u"تحویل", u"گیرنده", u"فرستنده",
    u"استان", u"تهران", u"اداره", u"نامه", u"بسته", u"امروز", u"فردا", u"نشانی", u"کد", u"پستی",
};

QString persian(int first, int count)
{
    QStringList chosen;
    for (int i = 0; i < count; ++i)
        chosen << QString::fromUtf16(words[(first + i * 7) % std::size(words)]);
    return chosen.join(u' ');
}

// Titles of list rows: a few words and a tracking number of their own.
std::vector<QString> titles()
{
    std::vector<QString> made;
    for (int i = 0; i < titleCount; ++i)
        made.push_back(persian(i, 6) + QStringLiteral(" ") + QString::number(1000000 + i * 7919));
    return made;
}

// The system as the entry class sets it up, with the cache in a folder of
// the benchmark's own and the fields in their clips on the stage.
struct Screen
{
    Screen()
    {
        NamedStore::setDefaultFolder(folder.path());
        UnicodeStatic::setID(QStringLiteral("newId"));
        TextPutter::defaultResolution = 1;
        for (int i = 0; i < titleCount; ++i) {
            auto clip = make<Clip>();
            auto field = make<TextField>();
            platform::text::TextFormat format;
            format.character.font = QStringLiteral("B Yekan");
            format.character.size = 24;
            format.paragraph.align = platform::text::Align::Right;
            field->engine().setDefaultFormat(format);
            field->engine().setEmbedFonts(true);
            field->engine().setSize(600, 40);
            clip->addChild(field);
            runtime.stage().addChild(clip);
            fields.push_back(field);
        }
    }

    // One line each, or as areas that break their text into lines.
    void putTitles(const std::vector<QString>& texts, bool asAreas = false)
    {
        for (int i = 0; i < titleCount; ++i)
            if (asAreas)
                TextPutter::onTextArea(*fields[size_t(i)], texts[size_t(i)], true, false, true);
            else
                TextPutter::OnButton(*fields[size_t(i)], texts[size_t(i)], true, false, true);
        // The frame's one write of the store.
        runtime.clock().stepFrame();
    }

    // A cold cache, written out as such.
    void forget()
    {
        UnicodeStatic::resetTemp();
        runtime.clock().stepFrame();
    }

    qint64 storeBytes() const { return QFileInfo(NamedStore::shared(QStringLiteral("newId")).filePath()).size(); }

    QTemporaryDir folder;
    Runtime runtime{ClockMode::Manual};
    std::vector<Ref<TextField>> fields;
};

void countPerTitle(benchmark::State& state)
{
    state.counters["perTitle"] = benchmark::Counter(double(state.iterations()) * titleCount,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Times `work` on a cold cache each time.
template <typename Work>
void timeCold(benchmark::State& state, Screen& screen, const Work& work)
{
    for (auto _ : state) {
        state.PauseTiming();
        screen.forget();
        state.ResumeTiming();
        work();
    }
    countPerTitle(state);
}

void BM_TitlesColdCache(benchmark::State& state)
{
    Screen screen;
    const std::vector<QString> texts = titles();
    timeCold(state, screen, [&] { screen.putTitles(texts, state.range(0) != 0); });
    state.counters["storeBytesPerEntry"] = double(screen.storeBytes()) / titleCount;
}

void BM_TitlesWarmCache(benchmark::State& state)
{
    Screen screen;
    const std::vector<QString> texts = titles();
    screen.putTitles(texts, state.range(0) != 0);
    for (auto _ : state)
        screen.putTitles(texts, state.range(0) != 0);
    countPerTitle(state);
}

// The cache alone: shaping a title and keeping it, against finding it.
void BM_ConvertMiss(benchmark::State& state)
{
    Screen screen;
    const std::vector<QString> texts = titles();
    timeCold(state, screen, [&] {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(UnicodeStatic::convert(text, true));
        screen.runtime.clock().stepFrame();
    });
}

void BM_ConvertHit(benchmark::State& state)
{
    Screen screen;
    const std::vector<QString> texts = titles();
    for (const QString& text : texts)
        UnicodeStatic::convert(text, true);
    screen.runtime.clock().stepFrame();
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(UnicodeStatic::convert(text, true));
    countPerTitle(state);
}

// Shaping the same titles with no cache at all, the measure of a hit.
void BM_ConvertNoCache(benchmark::State& state)
{
    Screen screen;
    const std::vector<QString> texts = titles();
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(UnicodeStatic::convert(text));
    countPerTitle(state);
}

// A frame that shows one text new to a full cache: shaping it, keeping it
// and what the frame's end writes.
void BM_OneNewTextOnAFullCache(benchmark::State& state)
{
    Screen screen;
    for (qsizetype i = 0; i < ShapedTextCache::maxEntries; ++i)
        UnicodeStatic::convert(persian(int(i), 4) + QString::number(i), true);
    screen.runtime.clock().stepFrame();
    int next = 0;
    for (auto _ : state) {
        UnicodeStatic::convert(persian(next, 4) + QStringLiteral(" new ") + QString::number(next), true);
        ++next;
        screen.runtime.clock().stepFrame();
    }
}

// A help page's paragraph: shaped, justified, measured and sliced.
void BM_TallParagraph(benchmark::State& state)
{
    Screen screen;
    TextField& field = *screen.fields.front();
    field.engine().setSize(700, 100);
    QString text;
    for (int words = 400; field.height() < 20000; words += 400) {
        text = persian(0, words);
        UnicodeStatic::htmlText(field.engine(), text, false, true);
        field.setHeight(field.textHeight() + 20);
    }
    double sliceBytes = 0;
    int slices = 0;
    for (auto _ : state) {
        TextPutter::onTextArea(field, text, true, true, false);
        state.PauseTiming();
        sliceBytes = 0;
        slices = 0;
        for (const auto& child : field.parent()->children())
            if (child->name().startsWith(CaptueBitmap::slicePrefix)) {
                const QImage& image = static_cast<const Bitmap&>(*child).image();
                sliceBytes += double(image.sizeInBytes());
                ++slices;
            }
        state.ResumeTiming();
    }
    state.counters["heightPx"] = field.height();
    state.counters["slices"] = slices;
    state.counters["sliceMiB"] = sliceBytes / (1024 * 1024);
}

} // namespace

// Argument 0: one-line titles (OnButton); 1: the same titles as areas (onTextArea).
BENCHMARK(BM_TitlesColdCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitlesWarmCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertMiss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertNoCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneNewTextOnAFullCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TallParagraph)->Unit(benchmark::kMillisecond);
