#include "darkBox/SphereRender.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <thread>

namespace darkBox {

namespace {

constexpr double pi = 3.14159265358979323846;

inline QRgb mix(QRgb a, QRgb b, int w)
{
    // w of 256 towards b, per channel (premultiplied stays premultiplied).
    const quint32 rb = ((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8;
    const quint32 ag = (((a >> 8) & 0xff00ff) * (256 - w) + ((b >> 8) & 0xff00ff) * w) >> 8;
    return (rb & 0xff00ff) | ((ag & 0xff00ff) << 8);
}

} // namespace

SphereRender::SphereRender(QImage equirectangular)
    : source_(equirectangular.convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
}

QImage SphereRender::render(int radius, double yawDegrees, double pitchDegrees)
{
    QImage out(2 * radius, 2 * radius, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (radius <= 0 || source_.isNull())
        return out;
    const double yaw = yawDegrees * pi / 180;
    const double pitch = pitchDegrees * pi / 180;
    const int rows = 2 * radius;
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    std::vector<std::thread> workers;
    const int band = (rows + threads - 1) / threads;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back([&, t] { renderRows(out, radius, t * band, std::min(rows, (t + 1) * band), yaw, pitch); });
    renderRows(out, radius, 0, std::min(rows, band), yaw, pitch);
    for (std::thread& w : workers)
        w.join();
    return out;
}

void SphereRender::renderRows(QImage& out, int radius, int firstRow, int lastRow, double yaw, double pitch) const
{
    const int sw = source_.width();
    const int sh = source_.height();
    const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    const double r = radius;
    for (int row = firstRow; row < lastRow; ++row) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(row));
        const double ny = (r - row - 0.5) / r;
        const double half = std::sqrt(std::max(0.0, 1 - ny * ny)) * r;
        const int from = std::max(0, static_cast<int>(std::ceil(r - half - 0.5)));
        const int to = std::min(2 * radius, static_cast<int>(std::floor(r + half - 0.5)) + 1);
        for (int col = from; col < to; ++col) {
            const double nx = (col + 0.5 - r) / r;
            const double q = 1 - nx * nx - ny * ny;
            if (q < 0)
                continue;
            const double nz = std::sqrt(q);
            // Turn the point seen back onto the picture: pitch about x, then yaw about y.
            const double y1 = ny * cp - nz * sp;
            const double z1 = ny * sp + nz * cp;
            const double x2 = nx * cy + z1 * sy;
            const double z2 = -nx * sy + z1 * cy;
            const double lon = std::atan2(x2, z2);
            const double lat = std::asin(std::clamp(y1, -1.0, 1.0));
            const double u = (lon / (2 * pi) + 0.5) * sw - 0.5;
            const double v = (0.5 - lat / pi) * sh - 0.5;
            const int u0 = static_cast<int>(std::floor(u));
            const int v0 = static_cast<int>(std::floor(v));
            const int fu = static_cast<int>((u - u0) * 256);
            const int fv = static_cast<int>((v - v0) * 256);
            const int ua = (u0 % sw + sw) % sw, ub = (ua + 1) % sw;
            const int va = std::clamp(v0, 0, sh - 1), vb = std::clamp(v0 + 1, 0, sh - 1);
            const auto* la = reinterpret_cast<const QRgb*>(source_.constScanLine(va));
            const auto* lb = reinterpret_cast<const QRgb*>(source_.constScanLine(vb));
            line[col] = mix(mix(la[ua], la[ub], fu), mix(lb[ua], lb[ub], fu), fv);
        }
    }
}

} // namespace darkBox
