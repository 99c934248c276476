/*
 * Loads the screens that lie beside the test program and checks them as data. One test opens them
 * in place and takes any log message as a fault. The other copies them to a temporary folder,
 * changes one palette colour and follows it through the drawings, texts and nested instances of
 * every symbol.
 */
#include "LogCapture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/screens/Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace platform::display;
using platform::screens::Library;
using platform::screens::Part;

namespace {

QString shippedData()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Data");
}

// Every colour a symbol draws with, on any frame, its instances' too.
void coloursOf(const Library& library, const QString& symbol, QSet<quint32>& colours)
{
    // The name must be one that the library knows, since the symbol found is used directly.
    for (const Part& part : library.symbol(symbol)->parts) {
        for (const Graphics::Figure& f : part.drawing.figures()) {
            // Brush and pen may each be absent. The mask drops the alpha, so a half transparent
            // primary still counts as 0x1B4F9C.
            if (f.brush)
                colours << (f.brush->color().rgb() & 0xFFFFFF);
            if (f.pen)
                colours << (f.pen->color().rgb() & 0xFFFFFF);
        }
        if (part.kind == Part::Kind::Text)
            colours << part.text.format.character.color;
        // Goes on into the symbol placed here. A symbol reached in several ways just adds the same
        // colours to the set again.
        if (part.kind == Part::Kind::Instance)
            coloursOf(library, part.symbol, colours);
    }
}

}  // namespace

TEST(ShippedScreens, EveryFileLoads)
{
    // Has to exist before the library, whose constructor does the loading and can return no
    // result: the log is where a fault shows.
    const LogCapture log;
    const Library shipped(shippedData());
    EXPECT_TRUE(log.captured().isEmpty()) << log.captured().join(u'\n').toStdString();
    for (const char* symbol : {"Post", "Header", "HomePage", "KitButton", "KitListRow", "KitBusy", "SampleScreen"})
        EXPECT_NE(shipped.symbol(symbol), nullptr) << symbol;
    const Ref<Clip> screen = shipped.create("SampleScreen");
    EXPECT_NE(screen->getChildByName("title_txt"), nullptr);
    auto* stamp = qobject_cast<Bitmap*>(screen->getChildByName("stamp_mc"));
    ASSERT_NE(stamp, nullptr);
    EXPECT_FALSE(stamp->image().isNull());
    // The page is held while its part is read: the part lives only as long as its page.
    const Ref<Clip> home = shipped.create("HomePage");
    auto* icon = qobject_cast<TextField*>(home->getChildByName("glyph3_mc"));
    ASSERT_NE(icon, nullptr) << "the home tiles show icons";
    EXPECT_EQ(icon->text(), QString(QChar(0xF53D)));
}

// The look is named once: the shipped screens name the palette's primary
// colour wherever they use it, so a new primary reaches all of them.
TEST(ShippedScreens, ChangingPrimaryInThePaletteChangesTheHeaderAndEveryKitButton)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir from(shippedData());
    // Only the xml files below screens are copied, each under its path relative to the data
    // folder, so the copy can be opened as a data folder itself.
    QDirIterator files(from.filePath("screens"), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString to = QDir(copy.path()).filePath(from.relativeFilePath(file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        if (file.endsWith("screens/palette.xml")) {
            // Without this check a palette written in another way would leave replace with nothing
            // to do, and the test would run on the old colour.
            ASSERT_TRUE(text.contains(R"(name="primary" value="#1B4F9C")"));
            text.replace(R"(name="primary" value="#1B4F9C")", R"(name="primary" value="#7A1F5C")");
        }
        // Closed at the end of each round, so every file is complete before the library reads the
        // copy.
        QFile out(to);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    const Library changed(copy.path());
    QStringList buttons;
    for (const QString& name : changed.symbolNames()) {
        QSet<quint32> colours;
        coloursOf(changed, name, colours);
        // Catches a symbol that spells the old colour out instead of naming it.
        EXPECT_FALSE(colours.contains(0x1B4F9C)) << name.toStdString() << " keeps the old primary";
        if (name.startsWith("Kit") && name.endsWith("Button")) {
            buttons << name;
            EXPECT_TRUE(colours.contains(0x7A1F5C)) << name.toStdString();
        }
    }
    // Guards against a loop that met no button and so checked nothing. One more symbol named
    // Kit...Button changes this number.
    EXPECT_EQ(buttons.size(), 3);
    // Read from the symbol: the header also holds the menu button, whose
    // class lives above the platform.
    const auto& headerParts = changed.symbol("Header")->parts;
    const auto bar = std::find_if(headerParts.begin(), headerParts.end(),
                                  [](const Part& part) { return part.name == "bar_mc"; });
    // The iterator is dereferenced next, so the test stops here if the header has no such part.
    ASSERT_NE(bar, headerParts.end());
    EXPECT_EQ(bar->drawing.figures().front().brush->color(), QColor(0x7A, 0x1F, 0x5C));
}
