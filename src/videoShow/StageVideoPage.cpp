/*
 * Builds the page text for an online video and converts stage rectangles to window pixels. Callers
 * check an address with isPlayableOnline before page, which escapes it but does not judge it.
 * Nothing is kept between calls except the constant template.
 */
#include "videoShow/StageVideoPage.h"

#include "platform/net/WebAddress.h"

#include <QUrl>

#include <algorithm>

namespace videoShow {

const QString& StageVideoPage::pageTemplate()
{
    static const QString html = QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html>\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, user-scalable=no, target-densitydpi=device-dpi\">\n"
        "<style>* { margin: 0; overflow: hidden; } .showVideo { width: 100%; }</style>\n"
        "<style>body { background-color: #000000; }</style>\n"
        "</head>\n"
        "<body>\n"
        "<video class=\"showVideo\" id=\"showVideo1\" controls>\n"
        "<source src=\"STAGE_VIDEO_URL\" type=\"video/mp4\">\n"
        "Your browser does not support the video tag.\n"
        "</video>\n"
        "<script>document.getElementById(\"showVideo1\").style.height = window.innerHeight + \"px\";</script>\n"
        "</body>\n"
        "</html>\n");
    return html;
}

QString StageVideoPage::escaped(const QString& text)
{
    // Works in one pass over the input, so the ampersands it writes itself are not escaped a
    // second time.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString StageVideoPage::page(const QString& address)
{
    // A copy, because replace edits the string in place and the template is shared by later calls.
    QString html = pageTemplate();
    return html.replace(STAGE_VIDEO_URL, escaped(address));
}

bool StageVideoPage::isPlayableOnline(const QString& address)
{
    if (!platform::net::isWebAddress(address))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

QRect StageVideoPage::toWindow(const QRectF& stageRect, QSizeF stage, QSizeF window)
{
    // An empty size would give a zero scale or a division by zero, so the rectangle is only
    // rounded.
    if (stage.isEmpty() || window.isEmpty())
        return stageRect.toRect();
    // The smaller ratio makes the whole stage fit. A stage of 800 x 600 in a window of 1600 x 900
    // gives s = 1.5 and a left margin of 200, so a rectangle at (100, 50) sized 400 x 300 lands at
    // (350, 75) sized 600 x 450.
    const double s = std::min(window.width() / stage.width(), window.height() / stage.height());
    const double x = std::max(0.0, (window.width() - stage.width() * s) / 2) + stageRect.x() * s;
    const double y = std::max(0.0, (window.height() - stage.height() * s) / 2) + stageRect.y() * s;
    return QRectF(x, y, stageRect.width() * s, stageRect.height() * s).toRect();
}

} // namespace videoShow
