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

// atan2 to within 1e-5 radians (a minimax polynomial on [0, 1]), a small
// fraction of a source pixel at these sizes.
inline float fastAtan2(float y, float x)
{
    const float ax = std::fabs(x), ay = std::fabs(y);
    const float big = std::max(ax, ay);
    if (big == 0)
        return 0;
    const float a = std::min(ax, ay) / big;
    const float s = a * a;
    float t = ((-0.0464964749f * s + 0.15931422f) * s - 0.327622764f) * s * a + a;
    if (ay > ax)
        t = float(pi) / 2 - t;
    if (x < 0)
        t = float(pi) - t;
    return y < 0 ? -t : t;
}

} // namespace

SphereRender::SphereRender(QImage equirectangular)
    : full_(equirectangular.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      half_(full_.scaled(full_.width() / 2, full_.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
{
}

QImage SphereRender::render(int radius, double yawDegrees, double pitchDegrees)
{
    QImage out(2 * radius, 2 * radius, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (radius <= 0 || full_.isNull())
        return out;
    // The disc shows half the sphere across its diameter: where the half-size
    // copy still gives a pixel or more per disc pixel it is drawn from, and
    // its smaller footprint stays in the cache.
    const QImage& source = half_.width() >= pi * radius ? half_ : full_;
    const double yaw = yawDegrees * pi / 180;
    const double pitch = pitchDegrees * pi / 180;
    const int rows = 2 * radius;
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    std::vector<std::thread> workers;
    const int band = (rows + threads - 1) / threads;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back([&, t] { renderRows(source, out, radius, t * band, std::min(rows, (t + 1) * band), yaw, pitch); });
    renderRows(source, out, radius, 0, std::min(rows, band), yaw, pitch);
    for (std::thread& w : workers)
        w.join();
    return out;
}

void SphereRender::renderRows(const QImage& source_, QImage& out, int radius, int firstRow, int lastRow, double yaw,
                              double pitch)
{
    const int sw = source_.width();
    const int sh = source_.height();
    const float cp = float(std::cos(pitch)), sp = float(std::sin(pitch));
    const float r = float(radius);
    // Turning about the picture's poles only shifts the longitude: the yaw
    // becomes a shift of the column, in 1/256 of a pixel.
    const float uScale = float(sw) / (2 * float(pi));
    const float vScale = float(sh) / float(pi);
    double yawColumns = std::fmod(yaw / (2 * pi) * sw, double(sw));
    if (yawColumns < 0)
        yawColumns += sw;
    const int period = sw * 256;
    const int shift = int(yawColumns * 256) + period / 2 - 128;
    // The picture's point under a disc pixel, in 1/256 of a source pixel
    // (the column before the yaw's shift). Between exact points 8 pixels
    // apart the mapping is all but straight, save at the rim, where the
    // longitude wraps, and near the poles: there every pixel is exact.
    const auto exact = [&](int col, float ny, int& u, int& v) {
        const float nx = (float(col) + 0.5f - r) / r;
        const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        const float y1 = ny * cp - nz * sp;
        const float z1 = ny * sp + nz * cp;
        u = int(fastAtan2(nx, z1) * uScale * 256);
        v = std::max(0, int((float(sh) * 0.5f - fastAtan2(y1, std::sqrt(nx * nx + z1 * z1)) * vScale - 0.5f) * 256));
        return nz;
    };
    const auto sample = [&](QRgb* line, int col, int u, int v) {
        u += shift;
        u -= (u >= period) ? period : 0;
        u += (u < 0) ? period : 0;
        const int ua = std::min(u >> 8, sw - 1), ub = ua + 1 == sw ? 0 : ua + 1;
        const int va = std::min(v >> 8, sh - 1), vb = std::min(va + 1, sh - 1);
        const auto* la = reinterpret_cast<const QRgb*>(source_.constScanLine(va));
        const auto* lb = reinterpret_cast<const QRgb*>(source_.constScanLine(vb));
        const int fu = u & 0xff, fv = v & 0xff;
        line[col] = mix(mix(la[ua], la[ub], fu), mix(lb[ua], lb[ub], fu), fv);
    };
    constexpr int span = 8;
    for (int row = firstRow; row < lastRow; ++row) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(row));
        const float ny = (r - float(row) - 0.5f) / r;
        const float half = std::sqrt(std::max(0.0f, 1 - ny * ny)) * r;
        const int from = std::max(0, int(std::ceil(r - half - 0.5f)));
        const int to = std::min(2 * radius, int(std::floor(r + half - 0.5f)) + 1);
        int u0 = 0, v0 = 0;
        float nz0 = from < to ? exact(from, ny, u0, v0) : 0;
        for (int col = from; col < to; col += span) {
            const int end = std::min(col + span, to - 1);
            int u1 = 0, v1 = 0;
            const float nz1 = end > col ? exact(end, ny, u1, v1) : nz0;
            const bool straight = std::min(nz0, nz1) > 0.2f && std::abs(u1 - u0) < period / 4 &&
                                  std::abs(v1 - v0) < 256 * 8;
            sample(line, col, u0, v0);
            for (int k = col + 1; k < std::min(col + span, to); ++k) {
                int u = 0, v = 0;
                if (straight && end > col) {
                    u = u0 + (u1 - u0) * (k - col) / (end - col);
                    v = v0 + (v1 - v0) * (k - col) / (end - col);
                } else {
                    exact(k, ny, u, v);
                }
                sample(line, k, u, v);
            }
            u0 = u1;
            v0 = v1;
            nz0 = nz1;
        }
    }
}

} // namespace darkBox
