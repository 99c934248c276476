#pragma once

#include <QString>

#include <optional>

namespace platform::text {

enum class Align { Left, Right, Center, Justify };

// What one character is drawn with.
struct CharFormat {
    QString font = QStringLiteral("Noto Sans");
    double size = 12;  // pixels; fractions allowed
    quint32 color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString url;  // a link when not empty
    QString target;

    bool operator==(const CharFormat&) const = default;
};

// What a whole paragraph is laid out with.
struct ParagraphFormat {
    Align align = Align::Left;
    double leftMargin = 0;
    double rightMargin = 0;
    double indent = 0;  // first line only
    double leading = 0;  // extra space below each line

    bool operator==(const ParagraphFormat&) const = default;
};

// Every character carries both: the paragraph format of a paragraph is that of
// its characters, which the document keeps equal.
struct TextFormat {
    CharFormat character;
    ParagraphFormat paragraph;

    bool operator==(const TextFormat&) const = default;
};

// A partial format: what it leaves unset stays as it was where it is applied,
// and reading the format of a range leaves unset what differs within it.
struct FormatChange {
    std::optional<QString> font;
    std::optional<double> size;
    std::optional<quint32> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QString> url;
    std::optional<QString> target;
    std::optional<Align> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> leading;

    bool touchesParagraph() const;
    FormatChange characterPart() const;
    FormatChange paragraphPart() const;
    void applyTo(TextFormat& format) const;
    // Keeps only the values that `format` shares with this change.
    void intersect(const TextFormat& format);
    static FormatChange of(const TextFormat& format);
};

}  // namespace platform::text
