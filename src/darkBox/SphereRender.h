#pragma once

#include <QImage>

#include <vector>

namespace darkBox {

// Draws an equirectangular picture (w x w/2) onto a disc as a sphere seen
// from far away: per disc pixel the inverse orthographic projection, turned
// by yaw and pitch, then a bilinear sample. Rows are split over threads.
class SphereRender
{
public:
    explicit SphereRender(QImage equirectangular);

    // The disc of that radius, transparent outside; angles in degrees.
    QImage render(int radius, double yawDegrees, double pitchDegrees);

private:
    static void renderRows(const QImage& source, QImage& out, int radius, int firstRow, int lastRow, double yaw, double pitch);

    QImage full_;
    QImage half_;
};

} // namespace darkBox
