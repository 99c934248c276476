// A page of 60 text fields of Persian glyph runs, 20 to 200 characters each,
// drawn onto a 768 x 1024 page: the first frame (layout and drawing of every
// field) against later frames of the unchanged page (one blit per field),
// and the page as text-field nodes drawn by the stage's renderer; and reading
// the HTML of a long server text, well-formed and with stray closing tags.
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/text/HtmlReader.h"
#include "platform/text/TextEngine.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>
#include <vector>

using platform::text::TextEngine;
using platform::text::TextFormat;

namespace {

constexpr int fieldCount = 60;

// Visual-order presentation forms with spaces, as the shaping engine gives them.
QString persianLine(int length, int seed)
{
    static const char16_t forms[] = {u'\uFEE1', u'\uFEFC', u'\uFEB3', u'\uFE8E', u'\uFEAD', u'\uFEEE', u'\uFE91',
                                     u'\uFEF3', u'\uFED8', u'\uFE8D', u'\uFEE9', u'\uFEEB', u'\uFB8F', u'\uFBFF'};
    QString text;
    for (int i = 0; i < length; ++i)
        text += (i % 7 == 6) ? QChar(u' ') : QChar(forms[(i * 5 + seed) % std::size(forms)]);
    return text;
}

// Field `i` of the page.
void setUpField(TextEngine& field, int i)
{
    TextFormat format;
    format.character.font = QStringLiteral("B Yekan");
    format.character.size = 20;
    format.paragraph.align = platform::text::Align::Right;
    field.setDefaultFormat(format);
    field.setEmbedFonts(true);
    field.setSize(360, 60);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setText(persianLine(20 + (i * 37) % 181, i));
}

QPointF placeOf(int i)
{
    return QPointF((i % 2) * 384 + 12, (i / 2) * 34);
}

std::vector<std::unique_ptr<TextEngine>> page()
{
    std::vector<std::unique_ptr<TextEngine>> fields;
    for (int i = 0; i < fieldCount; ++i) {
        auto field = std::make_unique<TextEngine>();
        setUpField(*field, i);
        fields.push_back(std::move(field));
    }
    return fields;
}

void drawPage(QImage& screen, const std::vector<std::unique_ptr<TextEngine>>& fields)
{
    QPainter painter(&screen);
    for (int i = 0; i < fieldCount; ++i)
        fields[size_t(i)]->draw(painter, placeOf(i));
}

void coldPage(benchmark::State& state)
{
    QImage screen(768, 1024, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const auto fields = page();
        drawPage(screen, fields);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(coldPage)->Unit(benchmark::kMillisecond);

void cachedPage(benchmark::State& state)
{
    QImage screen(768, 1024, QImage::Format_ARGB32_Premultiplied);
    const auto fields = page();
    drawPage(screen, fields);
    for (auto _ : state) {
        drawPage(screen, fields);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(cachedPage)->Unit(benchmark::kMillisecond);

// A rotated page cannot use the cached pictures: glyphs from the cached layout.
void rotatedPage(benchmark::State& state)
{
    QImage screen(768, 1024, QImage::Format_ARGB32_Premultiplied);
    const auto fields = page();
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.rotate(1);
        for (int i = 0; i < fieldCount; ++i)
            fields[size_t(i)]->draw(painter, placeOf(i));
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(rotatedPage)->Unit(benchmark::kMillisecond);

// The same page as text-field nodes on the stage, drawn by the renderer as
// each frame is: the unchanged fields cost their blits.
void stagePage(benchmark::State& state)
{
    platform::display::Stage stage;
    for (int i = 0; i < fieldCount; ++i) {
        auto field = platform::display::make<platform::display::TextField>();
        setUpField(field->engine(), i);
        field->setX(placeOf(i).x());
        field->setY(placeOf(i).y());
        stage.addChild(field);
    }
    QImage screen(768, 1024, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&screen);
        platform::render::Renderer::renderStage(painter, stage);
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(stagePage)->Unit(benchmark::kMillisecond);

// About 224 KB of the HTML the information pages receive: paragraphs with
// bold, coloured and linked runs, line breaks and entities.
QString serverHtml()
{
    const QString paragraph = QStringLiteral(
        "<P ALIGN=\"RIGHT\"><FONT FACE=\"B Yekan\" SIZE=\"20\" COLOR=\"#333333\">")
        + persianLine(120, 3) + QStringLiteral("<B>") + persianLine(30, 5) + QStringLiteral("</B>&nbsp;")
        + QStringLiteral("<FONT COLOR=\"#0066CC\"><A HREF=\"https://www.example.com/\">")
        + persianLine(12, 7) + QStringLiteral("</A></FONT><BR>") + persianLine(80, 9)
        + QStringLiteral("</FONT></P>");
    return paragraph.repeated(int(224 * 1024 / paragraph.toUtf8().size()));
}

void readServerHtml(benchmark::State& state)
{
    const QString html = serverHtml();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::text::readHtml(html, TextFormat()));
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}
BENCHMARK(readServerHtml)->Unit(benchmark::kMillisecond);

// n opening B tags, then n closing I tags that close nothing.
void readStrayClosingTags(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString html = QStringLiteral("<B>").repeated(n) + QStringLiteral("</I>").repeated(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::text::readHtml(html, TextFormat()));
    state.SetComplexityN(n);
}
BENCHMARK(readStrayClosingTags)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(32000)->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
