/*
 * Records drawing commands as a list of figures, each a path with its own copies of the fill and
 * line in force when it was started, and measures, hit-tests and paints from that list. Style
 * commands only set what the next figure will take and close the open one, so they alter nothing
 * drawn and send no notice. Path commands go through current(), which opens a figure when needed,
 * drops its cached outline and stroke, and sends the notice; painting works the caches out again.
 */
#include "platform/display/Graphics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
// Bits above the low 24 of rgb are dropped and alpha is clamped, so 1.5 gives an opaque colour.
QColor colour(unsigned rgb, double alpha)
{
    QColor c(QRgb(rgb & 0xFFFFFF));
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}
}  // namespace

// Styles go as well as figures, so what is drawn next has neither fill nor line until one is set.
// The notice is sent here because clearing does not pass through current().
void Graphics::clear()
{
    figures_.clear();
    brush_.reset();
    pen_.reset();
    lineArea_.reset();
    figureOpen_ = false;
    penPosition_ = QPointF();
    changed_();
}

void Graphics::beginFill(unsigned rgb, double alpha)
{
    brush_ = QBrush(colour(rgb, alpha));
    figureOpen_ = false;
}

void Graphics::beginLinearGradientFill(QPointF start, QPointF end, const QGradientStops& stops)
{
    QLinearGradient g(start, end);
    g.setStops(stops);
    brush_ = QBrush(g);
    figureOpen_ = false;
}

void Graphics::endFill()
{
    brush_.reset();
    figureOpen_ = false;
}

void Graphics::lineStyle(double thickness, unsigned rgb, double alpha, LineCaps caps, LineJoints joints,
                         double miterLimit)
{
    lineArea_.reset();
    // Zero is not off: it keeps a pen of width 0, which stroke() draws as a hairline.
    if (thickness < 0) {
        pen_.reset();
    } else {
        QPen pen(colour(rgb, alpha), thickness);
        pen.setCapStyle(caps == LineCaps::Round ? Qt::RoundCap : Qt::FlatCap);
        pen.setJoinStyle(joints == LineJoints::Round ? Qt::RoundJoin : Qt::MiterJoin);
        pen.setMiterLimit(miterLimit);
        pen_ = pen;
    }
    figureOpen_ = false;
}

void Graphics::lineBitmapStyle(const QImage& picture, const QTransform& matrix, bool smooth)
{
    if (!pen_ || picture.isNull())
        return;
    QBrush brush(picture);
    brush.setTransform(matrix);
    pen_->setBrush(brush);
    QPainterPath area;
    area.addRect(QRectF(picture.rect()));
    // Mapped by the brush's own matrix, so the area stays on the picture: 100 by 50 pixels at
    // scale 0.5 cover 50 by 25.
    lineArea_ = matrix.map(area);
    smoothLine_ = smooth;
    figureOpen_ = false;
}

Graphics::Figure& Graphics::current()
{
    if (!figureOpen_) {
        Figure f;
        f.brush = brush_;
        f.pen = pen_;
        f.lineArea = lineArea_;
        f.smoothLine = smoothLine_;
        // The new figure goes on from the last pen position: after lineTo(10, 0) and a new line
        // style, lineTo(10, 10) starts at (10, 0).
        f.path.moveTo(penPosition_);
        figures_.push_back(std::move(f));
        figureOpen_ = true;
    }
    figures_.back().outline.clear();
    figures_.back().stroke.reset();
    // Every drawing command goes through here, so this is where the figures change.
    changed_();
    // The notice has gone out before the caller extends the path, so a listener should only mark
    // what it keeps as stale; measuring there would miss this command.
    return figures_.back();
}

void Graphics::moveTo(double x, double y)
{
    Figure& f = current();
    f.path.moveTo(x, y);
    // The path is no longer a lone rectangle; if rect stayed set, fill() would paint that
    // rectangle alone.
    f.rect.reset();
    penPosition_ = QPointF(x, y);
}

void Graphics::lineTo(double x, double y)
{
    Figure& f = current();
    f.path.lineTo(x, y);
    f.rect.reset();
    penPosition_ = QPointF(x, y);
}

void Graphics::curveTo(double controlX, double controlY, double x, double y)
{
    Figure& f = current();
    f.path.quadTo(controlX, controlY, x, y);
    f.rect.reset();
    penPosition_ = QPointF(x, y);
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    Figure& f = current();
    // A path with only its starting move has one element, so this rectangle will be the whole
    // figure; a second one finds more and clears rect.
    const bool first = f.path.elementCount() <= 1;
    f.path.addRect(x, y, width, height);
    if (first)
        f.rect = QRectF(x, y, width, height);
    else
        f.rect.reset();
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight)
{
    if (ellipseHeight < 0)
        ellipseHeight = ellipseWidth;
    Figure& f = current();
    f.path.addRoundedRect(x, y, width, height, ellipseWidth / 2, ellipseHeight / 2);
    f.rect.reset();
}

void Graphics::drawCircle(double x, double y, double radius)
{
    Figure& f = current();
    f.path.addEllipse(QPointF(x, y), radius, radius);
    f.rect.reset();
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    Figure& f = current();
    f.path.addEllipse(x, y, width, height);
    f.rect.reset();
}

bool Graphics::empty() const
{
    return figures_.empty();
}

std::optional<QRectF> Graphics::bounds(const QTransform& t) const
{
    std::optional<QRectF> result;
    for (const Figure& f : figures_) {
        // A figure that holds only a move draws nothing and must not stretch the bounds to the pen
        // position.
        if (f.path.elementCount() <= 1)
            continue;
        QRectF r = t.isIdentity() ? f.path.boundingRect() : t.map(f.path).boundingRect();
        if (f.pen) {
            // Half the line sticks out on each side (scaled with the object).
            const double half = f.pen->widthF() / 2 * std::sqrt(std::abs(t.determinant()));
            r.adjust(-half, -half, half, half);
        }
        result = result ? result->united(r) : r;
    }
    return result;
}

bool Graphics::hits(QPointF point) const
{
    for (const Figure& f : figures_) {
        // Only the presence of a fill counts, so one with alpha 0 is hit too.
        if (f.brush && f.path.contains(point))
            return true;
        if (f.pen) {
            // Lines thinner than 1 are tested as 1 wide, so that a hairline can be hit.
            const double half = std::max(0.5, f.pen->widthF() / 2);
            if (!f.path.controlPointRect().adjusted(-half, -half, half, half).contains(point))
                continue;
            QPainterPathStroker stroker;
            stroker.setWidth(2 * half);
            if (stroker.createStroke(f.path).contains(point))
                return true;
        }
    }
    return false;
}

QPainterPath Graphics::fillArea(const QTransform& t) const
{
    QPainterPath area;
    for (const Figure& f : figures_)
        if (f.brush)
            area.addPath(t.map(f.path));
    return area;
}

namespace {

void fill(QPainter& painter, const Graphics::Figure& f)
{
    // Moving and scaling keep the rectangle upright, so it can be filled directly; under rotation
    // or shear the polygons below are needed.
    if (f.rect && painter.transform().type() <= QTransform::TxScale) {
        painter.fillRect(*f.rect, *f.brush);
        return;
    }
    if (f.outline.isEmpty())
        f.outline = f.path.toFillPolygons();
    painter.setBrush(*f.brush);
    painter.setPen(Qt::NoPen);
    // Subpaths that overlap come as one polygon, so the odd-even rule leaves a hole where one
    // rectangle lies inside another.
    for (const QPolygonF& p : f.outline)
        painter.drawPolygon(p, Qt::OddEvenFill);
}

// A line of a width scales with the object, so the area it covers is the
// same each frame; a hairline (width 0) stays one pixel wide and is drawn as a line.
void stroke(QPainter& painter, const Graphics::Figure& f)
{
    if (f.pen->widthF() == 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(*f.pen);
        painter.drawPath(f.path);
        return;
    }
    if (!f.stroke)
        f.stroke = QPainterPathStroker(*f.pen).createStroke(f.path);
    if (!f.lineArea) {
        painter.fillPath(*f.stroke, f.pen->brush());
        return;
    }
    // A brush picture repeats by itself; the clip keeps the line to one copy.
    painter.save();
    // Intersecting keeps a clip already set on the painter, such as a mask's, in force.
    painter.setClipPath(*f.lineArea, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, f.smoothLine);
    painter.fillPath(*f.stroke, f.pen->brush());
    painter.restore();
}

}  // namespace

void Graphics::paint(QPainter& painter) const
{
    for (const Figure& f : figures_) {
        // The fill goes first, so the inner half of the line covers its edge.
        if (f.brush)
            fill(painter, f);
        if (f.pen)
            stroke(painter, f);
    }
}

}  // namespace platform::display
