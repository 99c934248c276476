#pragma once

#include "platform/text/TextFormat.h"

#include <QString>

#include <vector>

namespace platform::text {

// Rich text as a field holds it: characters, each with its format.
// Paragraphs are separated by a carriage return, which belongs to the
// paragraph it ends; all characters of a paragraph share its paragraph format.
class TextDocument {
public:
    static constexpr QChar paragraphBreak = u'\r';

    struct Run {
        int begin;
        int end;
        TextFormat format;
    };
    struct Paragraph {
        int begin;
        int end;  // exclusive, without the break
        bool hasBreak;
    };

    TextDocument() = default;
    TextDocument(const QString& text, const TextFormat& format);

    const QString& text() const { return text_; }
    int length() const { return int(text_.size()); }
    bool isEmpty() const { return text_.isEmpty(); }
    const TextFormat& formatAt(int index) const { return formats_[size_t(index)]; }

    // Appends text in one format; line feeds and CR LF pairs become breaks.
    void append(const QString& text, const TextFormat& format);
    void append(const TextDocument& other);

    // Stretches of equal format, covering every character.
    std::vector<Run> runs() const;
    std::vector<Paragraph> paragraphs() const;

    // The self-contained fragment of [begin, end), each run keeping its format.
    TextDocument fragment(int begin, int end) const;
    void insert(int index, const TextDocument& fragment);
    void remove(int begin, int end);
    void replace(int begin, int end, const TextDocument& fragment);

    void applyFormat(const FormatChange& change, int begin, int end);
    // The values shared by every character of [begin, end).
    FormatChange formatOf(int begin, int end) const;

    bool operator==(const TextDocument&) const = default;

private:
    int clamp(int index) const;
    // Gives every character the paragraph format of its paragraph's first one.
    void unifyParagraphs();

    QString text_;
    std::vector<TextFormat> formats_;
};

QString normalisedBreaks(const QString& text);

}  // namespace platform::text
