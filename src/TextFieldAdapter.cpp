/*
 * Forwards the shaping code's calls to one text engine, which the adapter holds by reference and
 * doesn't own, so the engine must outlive it. Text leaves through fragment() as runs with their
 * formats packed in variants, and comes back through appendFragment(), which unpacks them. Code in
 * between can pass runs on without knowing the format type.
 */
#include "TextFieldAdapter.h"

#include "platform/text/HtmlNames.h"
#include "platform/text/TextEngine.h"

using platform::text::TextDocument;
using platform::text::TextFormat;

TextFieldAdapter::TextFieldAdapter(platform::text::TextEngine& field, QString description)
    : field(field), description(std::move(description))
{
}

double TextFieldAdapter::width() const
{
    return field.width();
}

double TextFieldAdapter::defaultFontSize() const
{
    return field.defaultFormat().character.size;
}

void TextFieldAdapter::setWordWrap(bool on)
{
    field.setWordWrap(on);
}

QString TextFieldAdapter::text() const
{
    return field.text();
}

void TextFieldAdapter::setText(const QString& plain)
{
    field.setText(plain);
}

void TextFieldAdapter::setHtmlText(const QString& html)
{
    field.setHtml(html);
}

std::optional<QRectF> TextFieldAdapter::charBoundaries(int index) const
{
    return field.characterBox(index);
}

UnicodeTextField::Fragment TextFieldAdapter::fragment(int begin, int end) const
{
    const TextDocument piece = field.fragment(begin, end);
    Fragment runs;
    // Run offsets count within the piece, not within the field, so they index piece.text()
    // directly.
    for (const TextDocument::Run& run : piece.runs())
        runs.append(Run{piece.text().mid(run.begin, run.end - run.begin), QVariant::fromValue(run.format)});
    return runs;
}

void TextFieldAdapter::appendFragment(const Fragment& fragment)
{
    // In an empty field the index length() - 1 would be -1, so the default format stands in.
    TextFormat format = field.length() > 0 ? field.document().formatAt(field.length() - 1) : field.defaultFormat();
    TextDocument piece;
    for (const Run& run : fragment) {
        // format outlives the loop step: after a bold run, a run without a format is bold too.
        if (run.format.canConvert<TextFormat>())
            format = run.format.value<TextFormat>();
        piece.append(run.text, format);
    }
    field.insertFragment(field.length(), piece);
}

double TextFieldAdapter::textHeight() const
{
    return field.textHeight();
}

QString TextFieldAdapter::alignment() const
{
    return platform::text::alignName(field.defaultFormat().paragraph.align);
}

void TextFieldAdapter::autoSizeAboutCentre()
{
    field.setAutoSize(platform::text::AutoSize::Center);
}
