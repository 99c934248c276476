#pragma once

#include "platform/events/ChangeNotice.h"

#include <QBrush>
#include <QColor>
#include <QGradientStops>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace platform::display {

// The ends of a line: cut off at its end points, or rounded past them.
enum class LineCaps { None, Round };
// Where two segments of a line meet: rounded, or pointed up to the mitre limit.
enum class LineJoints { Round, Miter };

// Vector drawing commands of a shape or container, in its own coordinates:
// a fill (solid or linear gradient) and a line style apply to the figures that
// follow until the fill ends. Colours are 0xRRGGBB with a separate alpha.
class Graphics {
public:
    // Called whenever the figures change (assigning another drawing included);
    // the shape or container drawn with it keeps its bounds until then.
    void onChange(std::function<void()> call) { changed_.setCall(std::move(call)); }

    void clear();

    void beginFill(unsigned rgb, double alpha = 1.0);
    // A linear gradient from `start` to `end` with stops at ratios 0..1.
    void beginLinearGradientFill(QPointF start, QPointF end, const QGradientStops& stops);
    void endFill();
    // A line of the given thickness; a thickness below 0 switches lines off.
    // A mitre longer than miterLimit times half the thickness is cut off.
    void lineStyle(double thickness = -1, unsigned rgb = 0, double alpha = 1.0, LineCaps caps = LineCaps::Round,
                   LineJoints joints = LineJoints::Round, double miterLimit = 3);
    // The lines that follow are painted with the picture instead of their
    // colour, its pixels placed by `matrix` in this drawing's coordinates and
    // not repeated: where a line passes beyond the picture it leaves nothing.
    // Needs a line style first; a new lineStyle paints with a colour again.
    void lineBitmapStyle(const QImage& picture, const QTransform& matrix = {}, bool smooth = true);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const;
    // The drawn area including lines, mapped by `t`; none when nothing is drawn.
    std::optional<QRectF> bounds(const QTransform& t) const;
    bool hits(QPointF point) const;
    // The filled area mapped by `t`.
    QPainterPath fillArea(const QTransform& t) const;
    void paint(QPainter& painter) const;

    // One finished figure: a path with the fill and line it was drawn with.
    struct Figure {
        QPainterPath path;
        std::optional<QBrush> brush;
        std::optional<QPen> pen;
        // For a line painted with a picture: the picture's area, beyond which
        // nothing is painted, and whether it is smoothed.
        std::optional<QPainterPath> lineArea;
        bool smoothLine = false;
        // Set when the figure is one axis-aligned rectangle, for a quicker draw.
        std::optional<QRectF> rect;
        // The outline flattened to polygons once, for drawing.
        mutable QList<QPolygonF> outline;
        // The area the line covers, worked out once: stroking anew each
        // frame costs more than filling.
        mutable std::optional<QPainterPath> stroke;
    };
    const std::vector<Figure>& figures() const { return figures_; }

private:
    // The figure that drawing commands add to, started with the current styles.
    Figure& current();

    std::vector<Figure> figures_;
    std::optional<QBrush> brush_;
    std::optional<QPen> pen_;
    std::optional<QPainterPath> lineArea_;
    bool smoothLine_ = false;
    bool figureOpen_ = false;
    QPointF penPosition_;
    events::ChangeNotice changed_;
};

}  // namespace platform::display
