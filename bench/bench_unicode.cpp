// The shaping engine against GNU FriBidi on the same Persian paragraphs, and
// the box queries of breaking a long paragraph into lines.
#include "../tests/FakeUnicodeTextField.h"
#include "../tests/FribidiReference.h"
#include "Unicode.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The sentences mix right-to-left letters with Persian digits, a slashed date, punctuation and
// zero-width non-joiners, so both engines have runs to reorder as well as letters to join.
const char16_t* const sentences[] = {
    u"به سامانه پست خوش آمدید.",
    u"لطفا کد پستی ده رقمی گیرنده را وارد کنید",
    u"مرسوله شما در تاریخ ۱۴۰۲/۰۱/۱۵ تحویل داده شد.",
    u"هزینه ارسال سفارشی پس از تایید نهایی پرداخت می‌شود",
    u"نزدیک‌ترین اداره پست را روی نقشه ببینید، سپس مسیر را انتخاب کنید",
    u"آیا از ارسال این بسته به نشانی جدید اطمینان دارید؟",
};

// Appends whole sentences in turn until the text is long enough, then cuts it to exactly `length`
// UTF-16 units, so the last word may be broken. A length of 0 gives an empty string.
QString paragraph(int length)
{
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QString::fromUtf16(sentences[i % std::size(sentences)]) + u' ';
    text.truncate(length);
    return text;
}

void useEntryClassSets()
{
    // This is static state of the class, not of one engine, so each benchmark sets it before it
    // shapes anything.
    Unicode::estesna = QString::fromUtf16(u"-[]\u00BB\u00AB)(\".");
}

void BM_ShapeAgainstFribidi(benchmark::State& state)
{
    useEntryClassSets();
    const QString text = paragraph(int(state.range(0)));
    // Converted ahead of the loop, so FriBidi's time leaves out the step from QString to UTF-32.
    const std::vector<FriBidiChar> utf32 = FribidiReference::utf32(text);
    Unicode engine;
    FribidiReference fribidi;
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        const auto start = Clock::now();
        QString visual = engine.toUnicode(text);
        benchmark::DoNotOptimize(visual);
        const auto middle = Clock::now();
        std::vector<FriBidiChar> reference = fribidi.visual(utf32);
        benchmark::DoNotOptimize(reference);
        const auto end = Clock::now();
        ours += middle - start;
        theirs += end - middle;
    }
    // Both times are divided by the same count: 1,000 characters over 50 iterations make 50,000.
    const double characters = double(text.size()) * double(state.iterations());
    const auto nanoseconds = [](Clock::duration d) { return double(std::chrono::nanoseconds(d).count()); };
    state.counters["ns_per_char"] = nanoseconds(ours) / characters;
    state.counters["fribidi_ns_per_char"] = nanoseconds(theirs) / characters;
    state.counters["ratio_to_fribidi"] = nanoseconds(ours) / nanoseconds(theirs);
}
BENCHMARK(BM_ShapeAgainstFribidi)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A 5,000-character paragraph into a 300-pixel field, 10 pixels a character.
void BM_BreakIntoLines(benchmark::State& state)
{
    useEntryClassSets();
    const QString text = paragraph(5000);
    Unicode engine;
    FakeUnicodeTextField field(300);
    int lines = 0;
    int firstLine = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counters below describe the last pass and not a sum over all
        // of them.
        field.boxQueries = 0;
        engine.HTMLfastUnicodeOnLines(field, text);
        lines = int(field.lines().size());
        firstLine = int(field.lines().first().size());
    }
    // The first line is measured whole, after the one query for the space.
    state.counters["lines"] = lines;
    // With 301 queries, 10 lines and a first line of 30 characters this gives (301 - 1 - 30) / 9 =
    // 30. The max keeps a text of one line from dividing by zero.
    state.counters["box_queries_per_line_after_first"] =
        double(field.boxQueries - 1 - firstLine) / double(std::max(1, lines - 1));
}
BENCHMARK(BM_BreakIntoLines)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
