#pragma once

#include "platform/events/ChangeNotice.h"
#include "platform/text/CharacterFilter.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextDocument.h"
#include "platform/text/TextLayout.h"

#include <QImage>
#include <QRectF>

#include <optional>

class QPainter;

namespace platform::text {

enum class AutoSize { None, Left, Center, Right };
enum class FieldType { Display, Input };
enum class AntiAlias { Normal, Advanced };

struct Link {
    QString url;
    QString target;
};

// Everything a text field is but its place on the screen: the formatted text,
// the field's settings, layout and metrics, and drawing. The layout and the
// drawn picture are kept until something they depend on changes, so an
// unchanged field costs one blit per frame.
class TextEngine {
public:
    explicit TextEngine(const FontLibrary& fonts = FontLibrary::shared());

    // Text. Plain text and new HTML take the default format where they say nothing.
    QString text() const { return document_.text(); }
    void setText(const QString& text);
    void appendText(const QString& text);
    QString html() const;
    void setHtml(const QString& html);
    const TextDocument& document() const { return document_; }
    void setDocument(const TextDocument& document);
    int length() const { return document_.length(); }

    const TextFormat& defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(const TextFormat& format);
    FormatChange format(int begin, int end) const { return document_.formatOf(begin, end); }
    void setFormat(const FormatChange& change, int begin, int end);
    // The formatted fragment of [begin, end) and its insertion: runs keep their formats.
    TextDocument fragment(int begin, int end) const { return document_.fragment(begin, end); }
    void insertFragment(int index, const TextDocument& fragment);
    void replaceText(int begin, int end, const QString& text);

    // Size. With auto size the field follows its text (only in height when it
    // wraps), keeping its left edge, centre or right edge where they were.
    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double width, double height);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    QRectF bounds() const;

    // Settings.
    bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool password() const { return password_; }
    void setPassword(bool on);
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool on) { embedFonts_ = on; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    FieldType type() const { return type_; }
    void setType(FieldType type) { type_ = type; }
    int maxChars() const { return maxChars_; }  // 0: no limit
    void setMaxChars(int count) { maxChars_ = std::max(0, count); }
    const std::optional<QString>& restrict() const { return filter_.pattern(); }
    void setRestrict(const std::optional<QString>& pattern) { filter_ = CharacterFilter(pattern); }
    bool border() const { return border_; }
    void setBorder(bool on);
    quint32 borderColor() const { return borderColor_; }
    void setBorderColor(quint32 color);
    bool background() const { return background_; }
    void setBackground(bool on);
    quint32 backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(quint32 color);
    // Kept as set: glyphs are drawn with the platform's own smoothing.
    double sharpness() const { return sharpness_; }
    void setSharpness(double value) { sharpness_ = value; }
    double thickness() const { return thickness_; }
    void setThickness(double value) { thickness_ = value; }
    AntiAlias antiAlias() const { return antiAlias_; }
    void setAntiAlias(AntiAlias value) { antiAlias_ = value; }
    bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool on) { mouseWheelEnabled_ = on; }

    // Metrics. Lines and scroll positions count from 1 where scrolling is concerned.
    double textWidth() const { return layout().textWidth(); }
    double textHeight() const { return layout().textHeight(); }
    int numLines() const { return int(layout().lines().size()); }
    LineMetrics lineMetrics(int line) const;
    std::pair<int, int> lineRange(int line) const;  // [begin, end) of its characters
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    // A wheel turn of `delta` lines; false when the field does not scroll by wheel.
    bool scrollByWheel(int delta);

    // The box of a character in field coordinates; none for a character without
    // a glyph, out of range, or in a font that is not embedded.
    std::optional<QRectF> characterBox(int index) const;
    int characterAt(const QPointF& point) const;  // -1 where there is none
    std::optional<Link> linkAt(const QPointF& point) const;

    // Selection and typing, for input fields.
    int selectionBegin() const { return selectionBegin_; }
    int selectionEnd() const { return selectionEnd_; }
    void setSelection(int begin, int end);
    // What the user types: filtered by restrict, cut to max chars, without
    // line breaks in a single-line field; replaces the selection. Returns the
    // text that went in.
    QString typeText(const QString& text);

    // Draws the field with its top-left corner (before auto size) at `origin`.
    void draw(QPainter& painter, const QPointF& origin) const;
    // The field drawn at a scale, kept until the field changes.
    const QImage& picture(double scale) const;
    // The part of the field, in its own coordinates, that its picture at
    // `scale` draws anything in; none where the field is drawn without one.
    std::optional<QRectF> inkedBox(double scale) const;
    // The field looks as it was made (a caption or icon of a screen file,
    // the same in every row that shows it): its picture is shared with every
    // other such field of the same look, until this one changes. Only fields
    // of the shared font library share: another library may stand where an
    // earlier one stood.
    void shareLook();
    bool sharesLook() const { return sharesLook_; }
    // Counts every change that alters the field's look.
    quint64 revision() const { return revision_; }
    // Called on every such change; the field on the display keeps its bounds until then.
    void onChange(std::function<void()> call) { changed_.setCall(std::move(call)); }

private:
    const TextLayout& layout() const;
    TextDocument displayedDocument() const;
    void paint(QPainter& painter) const;
    void changedText();
    void changedLayout();
    void changedLook();

    const FontLibrary& fonts_;
    TextDocument document_;
    TextFormat defaultFormat_;
    double width_ = 100;
    double height_ = 100;
    AutoSize autoSize_ = AutoSize::None;
    bool multiline_ = false;
    bool wordWrap_ = false;
    bool password_ = false;
    bool embedFonts_ = false;
    bool selectable_ = true;
    FieldType type_ = FieldType::Display;
    int maxChars_ = 0;
    CharacterFilter filter_;
    bool border_ = false;
    quint32 borderColor_ = 0x000000;
    bool background_ = false;
    quint32 backgroundColor_ = 0xFFFFFF;
    double sharpness_ = 0;
    double thickness_ = 0;
    AntiAlias antiAlias_ = AntiAlias::Normal;
    bool mouseWheelEnabled_ = true;
    int scrollV_ = 1;
    int selectionBegin_ = 0;
    int selectionEnd_ = 0;
    quint64 revision_ = 0;
    bool sharesLook_ = false;
    events::ChangeNotice changed_;

    mutable std::optional<TextLayout> layout_;
    mutable QImage picture_;
    mutable double pictureScale_ = 0;
    // The part of the picture that anything is drawn in.
    mutable QRect pictureInk_;
};

}  // namespace platform::text
