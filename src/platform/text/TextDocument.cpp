#include "platform/text/TextDocument.h"

#include <algorithm>

namespace platform::text {

QString normalisedBreaks(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    result.replace(u'\n', TextDocument::paragraphBreak);
    return result;
}

TextDocument::TextDocument(const QString& text, const TextFormat& format)
{
    append(text, format);
}

void TextDocument::append(const QString& text, const TextFormat& format)
{
    const QString normalised = normalisedBreaks(text);
    text_ += normalised;
    formats_.insert(formats_.end(), size_t(normalised.size()), format);
}

void TextDocument::append(const TextDocument& other)
{
    text_ += other.text_;
    formats_.insert(formats_.end(), other.formats_.begin(), other.formats_.end());
}

std::vector<TextDocument::Run> TextDocument::runs() const
{
    std::vector<Run> result;
    for (int i = 0; i < length(); ++i) {
        if (!result.empty() && result.back().format == formats_[size_t(i)])
            result.back().end = i + 1;
        else
            result.push_back({i, i + 1, formats_[size_t(i)]});
    }
    return result;
}

std::vector<TextDocument::Paragraph> TextDocument::paragraphs() const
{
    std::vector<Paragraph> result;
    int begin = 0;
    for (int i = 0; i < length(); ++i) {
        if (text_[i] == paragraphBreak) {
            result.push_back({begin, i, true});
            begin = i + 1;
        }
    }
    result.push_back({begin, length(), false});
    return result;
}

int TextDocument::clamp(int index) const
{
    return std::clamp(index, 0, length());
}

TextDocument TextDocument::fragment(int begin, int end) const
{
    begin = clamp(begin);
    end = std::max(begin, clamp(end));
    TextDocument part;
    part.text_ = text_.mid(begin, end - begin);
    part.formats_.assign(formats_.begin() + begin, formats_.begin() + end);
    return part;
}

void TextDocument::insert(int index, const TextDocument& fragment)
{
    index = clamp(index);
    text_.insert(index, fragment.text_);
    formats_.insert(formats_.begin() + index, fragment.formats_.begin(), fragment.formats_.end());
    unifyParagraphs();
}

void TextDocument::remove(int begin, int end)
{
    begin = clamp(begin);
    end = std::max(begin, clamp(end));
    text_.remove(begin, end - begin);
    formats_.erase(formats_.begin() + begin, formats_.begin() + end);
    unifyParagraphs();
}

void TextDocument::replace(int begin, int end, const TextDocument& fragment)
{
    begin = clamp(begin);
    end = std::max(begin, clamp(end));
    text_.remove(begin, end - begin);
    formats_.erase(formats_.begin() + begin, formats_.begin() + end);
    insert(begin, fragment);
}

void TextDocument::applyFormat(const FormatChange& change, int begin, int end)
{
    begin = clamp(begin);
    end = std::max(begin, clamp(end));
    if (change.touchesParagraph()) {
        // A paragraph format reaches the whole of every paragraph it touches.
        const FormatChange paragraphPart = change.paragraphPart();
        for (const Paragraph& p : paragraphs()) {
            const int last = p.hasBreak ? p.end + 1 : p.end;
            const bool touched = begin == end ? p.begin <= begin && begin <= last
                                              : p.begin < end && begin < last;
            for (int i = p.begin; touched && i < last; ++i)
                paragraphPart.applyTo(formats_[size_t(i)]);
        }
    }
    const FormatChange characterPart = change.characterPart();
    for (int i = begin; i < end; ++i)
        characterPart.applyTo(formats_[size_t(i)]);
}

FormatChange TextDocument::formatOf(int begin, int end) const
{
    begin = clamp(begin);
    end = std::max(begin, clamp(end));
    if (begin == end)
        return {};
    FormatChange shared = FormatChange::of(formats_[size_t(begin)]);
    for (int i = begin + 1; i < end; ++i)
        shared.intersect(formats_[size_t(i)]);
    return shared;
}

void TextDocument::unifyParagraphs()
{
    for (const Paragraph& p : paragraphs()) {
        const int last = p.hasBreak ? p.end + 1 : p.end;
        for (int i = p.begin + 1; i < last; ++i)
            formats_[size_t(i)].paragraph = formats_[size_t(p.begin)].paragraph;
    }
}

}  // namespace platform::text
