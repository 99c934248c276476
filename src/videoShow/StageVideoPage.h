#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace videoShow {

// The small HTML5 page that shows one online video in a web view, and where
// that view goes in the window.
class StageVideoPage
{
public:
    StageVideoPage() = delete;

    // Stands for the address in the template.
    static inline const QString STAGE_VIDEO_URL = QStringLiteral("STAGE_VIDEO_URL");

    static const QString& pageTemplate();
    // The template with the address, its markup characters escaped, in
    // place of every marker.
    static QString page(const QString& address);
    // Only an absolute http or https address with a host may go into a page.
    static bool isPlayableOnline(const QString& address);
    static QString escaped(const QString& text);

    // The desktop draws the stage scaled into its window, centred: a stage
    // rectangle in the window's pixels.
    static QRect toWindow(const QRectF& stageRect, QSizeF stage, QSizeF window);
};

} // namespace videoShow
