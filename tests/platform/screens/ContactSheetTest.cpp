/*
 * Takes pictures of a small library's symbols and writes them out as a contact sheet, checking
 * both halves. take() gives one shot for each label, or one at frame 1 for a symbol without
 * labels, and a symbol that cannot be built gives a shot with a fault text in place of an image.
 * write() then turns the same shots into picture files, a joined sheet and an index page.
 */
#include "platform/screens/LibraryFixture.h"

#include "platform/screens/ContactSheet.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using platform::screens::ContactSheet;

class ContactSheetTest : public LibraryFixture {};

TEST_F(ContactSheetTest, EverySymbolIsPicturedAtEachLabelAndListedWithItsName)
{
    ASSERT_TRUE(load(R"(<screens>
  <symbol name="Dot"><circle x="10" y="10" radius="10" fill="#FF0000"/></symbol>
  <symbol name="Steps" frames="3">
    <label name="a" frame="1"/><label name="b" frame="3"/>
    <rect width="40" height="20" fill="#0000FF" frames="3"/>
  </symbol>
  <symbol name="Broken"><instance symbol="Nowhere"/></symbol>
</screens>)"));
    const QColor background(0xEC, 0xEF, 0xF3);
    const LogCapture log;
    const std::vector<ContactSheet::Shot> shots = ContactSheet::take(library, stage(), background);
    // One for Dot, two for the labels of Steps and one for Broken.
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0].fileName(), "Dot.png");
    EXPECT_EQ(shots[0].image.size(), QSize(20 + 48, 20 + 48)) << "what it draws and room around it";
    // The room is 24 on each side, so the circle's centre at (10, 10) lands on (34, 34), and (2,
    // 2) lies in the margin.
    EXPECT_EQ(QColor(shots[0].image.pixel(34, 34)), QColor(Qt::red));
    EXPECT_EQ(QColor(shots[0].image.pixel(2, 2)), background);
    EXPECT_EQ(shots[1].fileName(), "Steps-a.png");
    EXPECT_EQ(shots[2].fileName(), "Steps-b.png");
    // The middle of the 40 x 20 rectangle: 24 + 20 across and 24 + 10 down.
    EXPECT_EQ(QColor(shots[2].image.pixel(44, 34)), QColor(Qt::blue)) << "at its label's frame";
    EXPECT_TRUE(shots[3].image.isNull());
    EXPECT_TRUE(shots[3].fault.contains("there is no symbol named \"Nowhere\""));
    EXPECT_FALSE(log.captured().filter("symbol Broken at 1 cannot be shown").isEmpty());
    EXPECT_EQ(stage().numChildren(), 0) << "each symbol leaves the stage after its picture";

    const QDir out(folder.filePath("sheet"));
    EXPECT_TRUE(ContactSheet::write(shots, out.path(), background));
    for (const char* file : {"Dot.png", "Steps-a.png", "Steps-b.png", "sheet.png"})
        EXPECT_TRUE(out.exists(file)) << file;
    QFile index(out.filePath("index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(index.readAll());
    // A symbol without labels is captioned with its frame number. "Nowhere" shows that the fault
    // of the unpictured symbol reaches the page too.
    for (const char* caption : {"Dot · 1", "Steps · a", "Steps · b", "Broken · 1", "Nowhere"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(caption))) << caption;
}
