/*
 * Compares two ways of turning a text field into a bitmap, pixel by pixel on a rendered stage. For
 * each case, put() lays out a field and lets TextPutter take its snapshot, and frames() renders
 * the stage. Then snapshotAsBefore() swaps that snapshot for one of the whole box and the stage is
 * rendered again. Both sets of frames must be identical and both bitmaps must cover the same
 * bounds, while TextPutter's bitmap may have no more pixels than the reference.
 */
#include "CaptueBitmap.h"
#include "PersianSentence.h"
#include "TextPutter.h"
#include "UnicodeStaticFixture.h"
#include "support/ManualRuntime.h"

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/graphics/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/render/Snapshot.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;
using platform::display::TextField;
using platform::text::Align;

namespace {

const QString& persian = persianSentence;
// The whole Persian sentence is kept, cut at characters 24 and 44, with a left-to-right run
// spliced in at each cut, so the direction changes several times within a line.
const QString mixed = persian.left(24) + QStringLiteral(" Express 24h ") + persian.mid(24, 20) +
                      QStringLiteral(" 021-88776655, No. 17 ") + persian.mid(44);

// Selects the TextPutter call. Static and Justified share onStaticArea and differ only in its last
// argument.
enum class Put { Static, Justified, Area, Button };

// One layout to compare. Position and size are in the clip's units, and resolution is the number
// of bitmap pixels per unit, used for both the snapshot and its reference.
struct Case {
    const char* name;
    QString text;
    bool arabic;
    Put put;
    Align align;
    double width;
    double height;
    double x;
    double y;
    double resolution;
};

// How a text field is put and snapshot across the layouts, each drawn only
// where it can ink and, for reference, over its whole box: the stage shows
// the same pixels in the frame that meets the snapshot and in the steady
// frames after, and the snapshot covers the same area.
class SnapshotAreaTest : public UnicodeStaticFixture<ManualRuntimeTest>
{
protected:
    // The default resolution is static and outlives the fixture, so it is set to 2 again for
    // whatever runs next.
    void TearDown() override
    {
        TextPutter::defaultResolution = 2;
        UnicodeStaticFixture::TearDown();
    }

    // Puts the case's text into a new field on the clip. The alignment goes into the default
    // format before the text is put, and the field joins the clip first because the snapshot is
    // added to the field's container.
    Ref<TextField> put(const Case& c)
    {
        auto field = make<TextField>();
        field->setName(QStringLiteral("t"));
        setUpField(field->engine(), c.width, c.height);
        platform::text::TextFormat format = field->engine().defaultFormat();
        format.paragraph.align = c.align;
        field->engine().setDefaultFormat(format);
        field->setX(c.x);
        field->setY(c.y);
        clip->addChild(field);
        switch (c.put) {
        case Put::Static:
        case Put::Justified:
            TextPutter::onStaticArea(*field, c.text, c.arabic, true, false, c.resolution, c.put == Put::Justified);
            break;
        case Put::Area:
            TextPutter::onTextArea(*field, c.text, c.arabic, true, false, c.resolution);
            break;
        case Put::Button:
            TextPutter::OnButton(*field, c.text, c.arabic, true, false, false, c.resolution);
            break;
        }
        return field;
    }

    // The snapshot in place of `taken` as it was always taken: over the
    // field's whole box for a text area, over the container from its corner
    // to the box's far corner for the others.
    void snapshotAsBefore(const Case& c, TextField& field, platform::display::DisplayObject& taken)
    {
        // The old snapshot has to go before the clip is drawn, or it would be painted into the new
        // picture along with the live text.
        clip->removeChild(&taken);
        const bool area = c.put == Put::Area;
        const QRectF box = area ? QRectF(field.x(), field.y(), field.width(), std::ceil(field.height()))
                                : QRectF(0, 0, field.x() + field.width(), field.y() + field.height());
        // TextPutter may have hidden the field in favour of its bitmap. It must be visible to be
        // drawn here, and its former state comes back at the end, so that the stage does not show
        // the text twice.
        const bool shown = field.visible();
        field.setVisible(true);
        // Rounded up so that a partly covered pixel at the far edge is kept: a box 455.75 wide at
        // resolution 2 needs 911.5 pixels and gets 912.
        platform::graphics::Bitmap picture(int(std::ceil(box.width() * c.resolution)),
                                           int(std::ceil(box.height() * c.resolution)), true, 0);
        QTransform matrix;
        // QTransform applies the call made last to a point first. The box's corner is moved to the
        // origin and the result then enlarged, so x = 0.75 in a box starting at 0.75 lands on
        // pixel 0.
        matrix.scale(c.resolution, c.resolution);
        matrix.translate(-box.x(), -box.y());
        platform::render::drawNode(picture, *clip, matrix, {}, true);
        auto snapshot = make<platform::display::Bitmap>(picture.image(), true);
        // Undoes the enlargement, so at resolution 2 a bitmap pixel covers half a unit.
        snapshot->setScaleX(1 / c.resolution);
        snapshot->setScaleY(1 / c.resolution);
        snapshot->setX(box.x());
        snapshot->setY(box.y());
        // Added on top of the other children, where the test looks for it as the last child.
        clip->addChild(snapshot);
        field.setVisible(shown);
    }

    // The first frame and a steady one.
    std::vector<QImage> frames()
    {
        std::vector<QImage> shown;
        for (int i = 0; i < 2; ++i) {
            // Wide enough for all the cases: the box reaching furthest right ends at 3.25 + 10 +
            // 700 = 713.25.
            QImage window(760, 260, QImage::Format_ARGB32_Premultiplied);
            window.fill(Qt::white);
            QPainter painter(&window);
            platform::render::Renderer::renderStage(painter, stage());
            // Painting ends before the image is copied into the list, so the copy holds the
            // finished frame.
            painter.end();
            shown.push_back(window);
        }
        return shown;
    }

    Ref<Clip> clip = [this] {
        auto made = make<Clip>();
        // With the clip itself at a fraction of a pixel, even a field at whole units is drawn
        // between window pixels.
        made->setX(3.25);
        made->setY(1.5);
        stage().addChild(made);
        return made;
    }();
};

// The first pixel where two frames differ, for the failure message.
QString firstDifference(const QImage& a, const QImage& b)
{
    // Scans row by row, so the topmost difference is reported, with both colours in hexadecimal.
    // Both images must be of one size; equal images give an empty string.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 vs %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
    return {};
}

} // namespace

TEST_F(SnapshotAreaTest, ATextTakenWhereItInksShowsAsTakenOverItsWholeBox)
{
    const QString latin = QStringLiteral("Parcel 42 left the sorting office, due tomorrow.");
    const std::vector<Case> cases = {
        {"persian, one line, right", persian.left(20), true, Put::Static, Align::Right, 700, 40, 10, 5, 2},
        {"persian, lines, justified", persian.repeated(3), true, Put::Justified, Align::Right, 600.5, 120.5, 10.5, 5.25, 2},
        {"persian, lines, at 1", persian.repeated(3), true, Put::Justified, Align::Right, 600.5, 120.5, 10.5, 5.25, 1},
        {"mixed, lines, justified", mixed.repeated(2), true, Put::Justified, Align::Right, 672, 150, 20, 8, 2},
        {"mixed, area", mixed, true, Put::Area, Align::Right, 455.75, 40, 0.75, 3.5, 2},
        {"latin, left", latin, false, Put::Static, Align::Left, 500.3, 40, 12.4, 7.7, 2},
        {"latin, centred, at 1", latin, false, Put::Static, Align::Center, 699.9, 40, 5.6, 2.2, 1},
        {"latin, lines, centred", latin.repeated(3), false, Put::Static, Align::Center, 350.25, 130.75, 30, 4, 2},
        {"digits, right", QStringLiteral("021-88776655 1403/10/11"), false, Put::Static, Align::Right, 333.3, 40, 44.4,
         6.6, 2},
        {"title, right", persian.left(14), true, Put::Button, Align::Right, 300.5, 38.5, 400.25, 9.75, 2},
        {"title, centred, at 1", persian.left(14), true, Put::Button, Align::Center, 300, 38, 200.5, 9.5, 1},
        {"title digits", QStringLiteral("12345"), false, Put::Button, Align::Left, 90.5, 30.25, 600.5, 100.5, 2},
        {"empty", QString(), true, Put::Static, Align::Right, 200.5, 30, 50, 50, 2},
    };
    // Counts the cases where the snapshot has strictly fewer pixels than the whole box: 11 of the
    // 13 are expected, the empty text among them.
    size_t cut = 0;
    for (const Case& c : cases) {
        const Ref<TextField> field = put(c);
        // Rendered before the swap below, while TextPutter's own snapshot is still on the clip.
        const std::vector<QImage> taken = frames();
        auto* slice = qobject_cast<platform::display::Bitmap*>(clip->getChildAt(clip->numChildren() - 1));
        // Even the empty text has to leave a bitmap as the last child.
        ASSERT_TRUE(slice) << c.name;
        // Size and bounds are read now because snapshotAsBefore() takes this bitmap off the clip.
        const QSize takenSize = slice->image().size();
        const QRectF takenBounds = slice->getBounds(clip.get());
        snapshotAsBefore(c, *field, *slice);
        auto* whole = qobject_cast<platform::display::Bitmap*>(clip->getChildAt(clip->numChildren() - 1));
        const QSize wholeSize = whole->image().size();
        EXPECT_LE(takenSize.width() * takenSize.height(), wholeSize.width() * wholeSize.height()) << c.name;
        if (takenSize.width() * takenSize.height() < wholeSize.width() * wholeSize.height())
            ++cut;
        // What takes the taps on the hidden field's box is as large as before.
        EXPECT_EQ(takenBounds, whole->getBounds(clip.get())) << c.name;
        const std::vector<QImage> reference = frames();
        for (size_t frame = 0; frame < taken.size(); ++frame)
            EXPECT_TRUE(taken[frame] == reference[frame])
                << c.name << ", frame " << frame << ": " << qPrintable(firstDifference(taken[frame], reference[frame]));
        // Each case starts from an empty clip; a leftover field or bitmap would show in the next
        // one's frames.
        clip->removeChildren();
    }
    // All but the two titles whose pixels come to whole units along neither axis.
    EXPECT_EQ(cut, cases.size() - 2);
}
