#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextEngine.h"

namespace platform::display {

// A text field on the display: a `text::TextEngine` with a place in the tree.
// The text, formats, settings and metrics are the engine's (`engine()`); the
// node adds drawing through the renderer and touches. The whole box takes
// touches, drawn or not, so a field left at alpha 0 above a snapshot of
// itself still answers taps: a tap on a link opens its address through the
// system's URL opener, and the wheel scrolls the field when it allows that.
//
// Its width and height are those of the box: setting them resizes the box at
// the current scale instead of stretching the text.
class TextField : public InteractiveObject {
    Q_OBJECT
public:
    Q_INVOKABLE TextField();
    explicit TextField(const text::FontLibrary& fonts);
    ~TextField() override;

    text::TextEngine& engine() { return engine_; }
    const text::TextEngine& engine() const { return engine_; }

    // The most used parts of the engine, by their usual names.
    QString text() const { return engine_.text(); }
    void setText(const QString& text) { engine_.setText(text); }
    QString htmlText() const { return engine_.html(); }
    void setHtmlText(const QString& html) { engine_.setHtml(html); }
    double textWidth() const { return engine_.textWidth(); }
    double textHeight() const { return engine_.textHeight(); }
    int numLines() const { return engine_.numLines(); }
    // Whether the field's fonts are embedded: a field that is not reports no
    // character boxes.
    bool embedded() const { return engine_.embedFonts(); }
    void setEmbedded(bool on) { engine_.setEmbedFonts(on); }
    std::optional<QRectF> characterBox(int index) const { return engine_.characterBox(index); }

    void setWidth(double w) override;
    void setHeight(double h) override;

    bool hasContent() const override { return true; }
    void paintContent(QPainter& painter) const override;
    std::optional<QRectF> boundsThrough(const QTransform& t) const override;
    bool hitsContent(QPointF localPoint) const override;
    QPainterPath fillArea(const QTransform& t) const override;

private:
    void listen();
    void onClick(events::Event* event);
    void onWheel(events::Event* event);

    text::TextEngine engine_;
};

}  // namespace platform::display
