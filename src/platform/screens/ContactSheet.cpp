/*
 * Renders the symbols of a library into images and writes them out for viewing. take walks the
 * symbols and labels and has shoot place each one on the given stage, draw it and take it off
 * again. A fault is kept as text in the Shot, so one broken symbol does not end the run. write
 * saves the single pictures, builds an HTML page that refers to them by file name, and calls sheet
 * for the grid. sheet and write both treat a null image as the sign to show the fault text
 * instead.
 */
#include "platform/screens/ContactSheet.h"

#include "platform/render/Renderer.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::screens {

Q_DECLARE_LOGGING_CATEGORY(screensLog)

namespace {

// Room around what a symbol draws, for its shadows and glows.
constexpr double margin = 24;
// A thumbnail's box on the sheet, the caption under it, and the columns.
constexpr int thumbWidth = 240;
constexpr int thumbHeight = 320;
constexpr int captionHeight = 44;
constexpr int gap = 16;
constexpr int columns = 6;

// What a symbol draws, with room around it; on an axis where it reaches past
// the design area (a background far wider than the screen), the design area.
QRect pictureArea(const display::DisplayObject& node, const display::Stage& stage)
{
    const QRectF drawn = node.getBounds(&stage).adjusted(-margin, -margin, margin, margin);
    QRectF area = drawn;
    // Both sides include the margins, so this asks whether the bare bounds are wider than the
    // stage. On a stage 800 wide, bounds of 2000 give 2048 > 848 and the area becomes 0 to 800.
    // Each axis is judged alone, so a wide but low symbol keeps its own height.
    if (drawn.width() > stage.stageWidth() + 2 * margin) {
        area.setLeft(0);
        area.setWidth(stage.stageWidth());
    }
    if (drawn.height() > stage.stageHeight() + 2 * margin) {
        area.setTop(0);
        area.setHeight(stage.stageHeight());
    }
    // Rounds outwards to whole pixels, so no partly covered edge is cut off.
    return area.toAlignedRect();
}

}  // namespace

QString ContactSheet::Shot::fileName() const
{
    return frame == QLatin1String("1") ? symbol + QStringLiteral(".png")
                                       : QStringLiteral("%1-%2.png").arg(symbol, frame);
}

std::vector<ContactSheet::Shot> ContactSheet::take(const Library& library, display::Stage& stage, QColor background)
{
    std::vector<Shot> shots;
    for (const QString& name : library.symbolNames()) {
        const Symbol* symbol = library.symbol(name);
        // A symbol with labels gets one shot per label and no extra one for frame 1.
        if (symbol->labels.empty())
            shots.push_back(shoot(library, stage, name, QStringLiteral("1"), background));
        for (const display::FrameLabel& label : symbol->labels)
            shots.push_back(shoot(library, stage, name, label.name, background));
    }
    return shots;
}

ContactSheet::Shot ContactSheet::shoot(const Library& library, display::Stage& stage, const QString& symbol,
                                       const QString& frame, QColor background)
{
    Shot shot{symbol, frame, {}, {}};
    display::Ref<display::Clip> clip;
    try {
        clip = library.create(symbol);
        stage.addChild(clip);
        // The frame is tried as a label first. When that answers false, the text is read as a
        // frame number, which is how the "1" of a symbol without labels gets there.
        if (!clip->gotoAndStop(frame))
            clip->gotoAndStop(frame.toInt());
        // Measured after the jump, because what is drawn, and so the area, depends on the frame.
        const QRect area = pictureArea(*clip, stage);
        shot.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels until it is filled.
        shot.image.fill(background);
        // The painter lives inside the try block, so it has let go of the image before the Shot is
        // returned.
        QPainter painter(&shot.image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves the area's top left corner to the image's origin: a left edge of -24 shifts the
        // drawing 24 to the right.
        render::Renderer::renderNode(painter, *clip, QTransform::fromTranslate(-area.left(), -area.top()));
    } catch (const QString& fault) {
        shot.fault = fault;
    } catch (...) {
        shot.fault = runtime::describe(std::current_exception()).message;
    }
    if (!shot.fault.isEmpty())
        qCCritical(screensLog).noquote() << "symbol" << symbol << "at" << frame << "cannot be shown:" << shot.fault;
    // Stands outside the try block so that a clip is taken off the stage after a fault too. There
    // is no clip when create threw, and no parent when it was never added.
    if (clip && clip->parent() != nullptr)
        clip->parent()->removeChild(clip.get());
    return shot;
}

QImage ContactSheet::sheet(const std::vector<Shot>& shots, QColor background)
{
    const int count = int(shots.size());
    // At least one column, so that an empty list does not divide by zero below; it gives a sheet
    // with no rows.
    const int across = std::max(1, std::min(columns, count));
    // Rounds up to whole rows. Eight shots make 6 columns and (8 + 5) / 6 = 2 rows, a sheet of 16
    // + 6 * 256 = 1552 by 16 + 2 * 380 = 776 pixels.
    const int rows = (count + across - 1) / across;
    QImage sheet(gap + across * (thumbWidth + gap), gap + rows * (thumbHeight + captionHeight + gap),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(background.darker(115));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const Shot& shot = shots[size_t(i)];
        // Fills row by row: shot 7 is in column 1 of row 1, at x 272 and y 396.
        const QRect cell(gap + (i % across) * (thumbWidth + gap), gap + (i / across) * (thumbHeight + captionHeight + gap),
                         thumbWidth, thumbHeight);
        painter.fillRect(cell, background);
        const QRect caption(cell.left(), cell.bottom() + 4, cell.width(), captionHeight - 4);
        // Set anew for each cell, since a fault in the cell before leaves the pen red.
        painter.setPen(Qt::black);
        painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         shot.frame == QLatin1String("1") ? shot.symbol : shot.symbol + QStringLiteral(" · ") + shot.frame);
        if (shot.image.isNull()) {
            painter.setPen(Qt::red);
            painter.drawText(cell.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, shot.fault);
            continue;
        }
        // The limit of 1.0 keeps small pictures at their own size. A 480 by 320 picture gets the
        // scale 0.5, becomes 240 by 160 and sits 80 pixels below the cell's top. Null images were
        // skipped above, so neither divisor is zero.
        const double scale = std::min({1.0, double(thumbWidth) / shot.image.width(),
                                        double(thumbHeight) / shot.image.height()});
        const QSize size(int(std::lround(shot.image.width() * scale)), int(std::lround(shot.image.height() * scale)));
        const QRect target(cell.left() + (thumbWidth - size.width()) / 2, cell.top() + (thumbHeight - size.height()) / 2,
                           size.width(), size.height());
        painter.drawImage(target, shot.image);
    }
    return sheet;
}

bool ContactSheet::write(const std::vector<Shot>& shots, const QString& folder, QColor background)
{
    if (!QDir().mkpath(folder)) {
        qCCritical(screensLog).noquote() << "cannot make the folder" << folder;
        return false;
    }
    const QDir dir(folder);
    QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screens</title>"
                                  "<style>body{font-family:sans-serif;background:%1}figure{display:inline-block;"
                                  "vertical-align:top;margin:8px;text-align:center}img{max-width:384px;"
                                  "border:1px solid #bbb}.fault{color:#c00;max-width:384px}</style></head><body>\n")
                       .arg(background.name());
    // A failed file only clears this flag; the remaining files are still written, so one bad name
    // does not cost the whole set.
    bool written = true;
    for (const Shot& shot : shots) {
        const QString caption = (shot.symbol + QStringLiteral(" · ") + shot.frame).toHtmlEscaped();
        if (shot.image.isNull()) {
            // Both texts go into one arg call, which replaces the markers in a single pass. With
            // chained calls, a "%2" inside the fault text would itself be replaced.
            page += QStringLiteral("<figure><div class=\"fault\">%1</div><figcaption>%2</figcaption></figure>\n")
                        .arg(shot.fault.toHtmlEscaped(), caption);
            continue;
        }
        if (!shot.image.save(dir.filePath(shot.fileName()), "PNG")) {
            qCCritical(screensLog).noquote() << "cannot write" << dir.filePath(shot.fileName());
            written = false;
        }
        // The source is the bare file name, so the page works wherever the folder is moved as a
        // whole.
        page += QStringLiteral("<figure><img src=\"%1\"><figcaption>%2</figcaption></figure>\n")
                    .arg(shot.fileName().toHtmlEscaped(), caption);
    }
    page += QStringLiteral("</body></html>\n");
    QFile index(dir.filePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly) || index.write(page.toUtf8()) < 0) {
        qCCritical(screensLog).noquote() << "cannot write" << index.fileName();
        written = false;
    }
    if (!sheet(shots, background).save(dir.filePath(QStringLiteral("sheet.png")), "PNG")) {
        qCCritical(screensLog).noquote() << "cannot write" << dir.filePath(QStringLiteral("sheet.png"));
        written = false;
    }
    return written;
}

}  // namespace platform::screens
