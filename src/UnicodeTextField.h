#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <optional>

// What the shaping engine needs of a text field to break shaped text into
// lines itself. Fields draw their characters strictly left to right, one glyph
// each, so the engine measures the character boxes and decides every cut.
class UnicodeTextField
{
public:
    // A run of text in one format. The format is the field's own; the engine
    // only carries it from a measured range back into the field.
    struct Run
    {
        QString text;
        QVariant format;
    };
    // A self-contained piece of formatted text: the runs of a character range.
    using Fragment = QList<Run>;

    virtual ~UnicodeTextField() = default;

    virtual double width() const = 0;
    virtual double defaultFontSize() const = 0;
    virtual void setWordWrap(bool on) = 0;

    virtual QString text() const = 0;
    virtual void setText(const QString& plain) = 0;
    virtual void setHtmlText(const QString& html) = 0;

    // The box of the character at index, or nothing when the field cannot
    // measure it (a font that is not embedded, a character it does not draw).
    virtual std::optional<QRectF> charBoundaries(int index) const = 0;

    virtual Fragment fragment(int begin, int end) const = 0;
    virtual void appendFragment(const Fragment& fragment) = 0;

    // How the field names itself in log lines.
    virtual QString describe() const = 0;

    // What the older line breaker also uses: the height of the laid-out
    // text, the field's alignment as rich text names it ("LEFT", "RIGHT",
    // "CENTER", "JUSTIFY"), and sizing the field to its text about its centre.
    virtual double textHeight() const = 0;
    virtual QString alignment() const = 0;
    virtual void autoSizeAboutCentre() = 0;
};
