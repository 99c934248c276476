/*
 * Checks that the native PDF view follows its box on the stage. The native view is not part of the
 * display list, so the reader has to send it a viewport in screen pixels, and has to show, hide
 * and dispose it by explicit calls. Each test opens a document, moves or covers the box, steps
 * frames so that the reader notices, and reads the calls the fake recorded. The last test covers
 * setUp, which runs once per run and therefore needs forgetRun before it can be tried again.
 */
#include "nativeClasses/pdfReader/NativePDFReader.h"

#include "LogCapture.h"
#include "nativeClasses/RecordingExtension.h"
#include "stageManager/StageManager.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using nativeClasses::pdfReader::NativePDFReader;
using platform::data::Value;

namespace {

// A box of 200 x 100 at (50, 300) on a screen 1536 x 2248: twice the stage's
// size with 200 pixels left over below, shared above and below.
class NativePDFReaderTest : public ManualRuntimeTest {
protected:
    std::shared_ptr<RecordingExtension> reader = RecordingExtension::installAs(NativePDFReader::readerClass);
    std::shared_ptr<RecordingExtension> builder = RecordingExtension::installAs(NativePDFReader::builderClass);
    platform::display::Ref<NativePDFReader> box;

    NativePDFReaderTest()
    {
        // Both are set up once per run, and an earlier test of this process
        // (a dark box's web opener, an application start) may have done it
        // already: the reader without these extensions, the stage manager
        // for a stage of its own.
        NativePDFReader::forgetRun();
        stageManager::StageManager::forgetRun();
        platform::display::ScreenInfo screen;
        screen.fullScreen = QSizeF(1536, 2248);
        stage().setScreen(screen);
        // This number identifies the view in later calls, such as the dispose of view 3 below.
        reader->answers.insert("makeView", 3);
        builder->answers.insert("build", "DESCRIPTION");
        // The fakes have to be installed by now, because setUp takes the reader's support from
        // them.
        NativePDFReader::setUp();
        box = platform::display::make<NativePDFReader>(200, 100);
        box->setX(50);
        box->setY(300);
        stage().addChild(box);
    }
    ~NativePDFReaderTest() override
    {
        // Done while the fakes are still installed, so that the end of an open view is recorded
        // too. A test may already have disposed the box, or never have opened a document, so
        // dispose has to cope with both.
        box->dispose();
        stage().removeChild(box.get());
        platform::system::NativeExtensions::uninstall(NativePDFReader::readerClass);
        platform::system::NativeExtensions::uninstall(NativePDFReader::builderClass);
        NativePDFReader::forgetRun();
    }

    // The setViewport calls as rectangles in screen pixels, in the order they were made. Argument
    // 0 is skipped; arguments 1 to 4 are x, y, width and height.
    QList<QRect> viewports() const
    {
        QList<QRect> rects;
        for (const auto& call : reader->callsOf("setViewport"))
            rects << QRect(int(call.arguments.at(1).toInteger()), int(call.arguments.at(2).toInteger()),
                           int(call.arguments.at(3).toInteger()), int(call.arguments.at(4).toInteger()));
        return rects;
    }
    // Walks the whole call list, because two separate callsOf results would lose the order between
    // showing and hiding.
    QStringList shownAndHidden() const
    {
        QStringList functions;
        for (const auto& call : reader->calls)
            if (call.function == "show" || call.function == "hide")
                functions << call.function;
        return functions;
    }
};

TEST_F(NativePDFReaderTest, OpeningShowsTheDocumentWithItsOptionsOverTheBox)
{
    box->openPDF(QStringLiteral("https://docs.example/form.pdf"));

    ASSERT_EQ(builder->callsOf("build").size(), 1);
    EXPECT_EQ(builder->callsOf("build").first().arguments.first(), (Value(Value::Object{
                                                                         {"path", "https://docs.example/form.pdf"},
                                                                         {"showDoneButton", false},
                                                                         {"showTitle", false},
                                                                         {"fitMode", 1},
                                                                         {"scrollDirection", 1},
                                                                         {"showSearch", true},
                                                                         {"showExport", true},
                                                                     })));
    EXPECT_EQ(reader->callsOf("makeView").first().arguments, Value::Array{"DESCRIPTION"});
    // Across, 2 x 50 = 100; down, 2 x 300 + 100 = 700; the size 200 x 100 doubles to 400 x 200.
    EXPECT_EQ(viewports(), QList<QRect>{QRect(100, 700, 400, 200)});
    EXPECT_EQ(shownAndHidden(), QStringList{"show"});
    EXPECT_TRUE(box->visible());

    // Frames without a move must send no viewport. The move to 60 sends exactly one, at 2 x 60 =
    // 120, although three frames follow it.
    stepFrames(3);
    box->setX(60);
    stepFrames(3);
    EXPECT_EQ(viewports(), (QList<QRect>{QRect(100, 700, 400, 200), QRect(120, 700, 400, 200)}));
    EXPECT_EQ(shownAndHidden(), QStringList{"show"});
}

TEST_F(NativePDFReaderTest, APartOffTheTopIsCutAndABoxWhollyOffTheLeftKeepsItsLastViewport)
{
    box->openPDF(QStringLiteral("/docs/form.pdf"));
    box->setY(-80); // 2 x -80 + 100 = -60 pixels: 60 of the 200 are above the screen
    stepFrames(1);
    // The right edge is now at -250 + 200 = -50, left of the screen. Nothing of the box is left to
    // show, so no third viewport is sent.
    box->setX(-250);
    stepFrames(1);

    // The cut viewport starts at the top edge, 0, with 200 - 60 = 140 pixels of height left.
    EXPECT_EQ(viewports(), (QList<QRect>{QRect(100, 700, 400, 200), QRect(100, 0, 400, 140)}));
}

TEST_F(NativePDFReaderTest, ACoveringDialogHidesTheViewUntilItIsGone)
{
    box->openPDF(QStringLiteral("/docs/form.pdf"));
    auto dialog = platform::display::make<platform::display::Container>();
    // Half opacity is enough to count as covering: the native view hides even though the box would
    // still shine through.
    dialog->graphics().beginFill(0x000000, 0.5);
    dialog->graphics().drawRect(0, 0, 768, 1024);

    stage().addChild(dialog);
    stepFrames(2);
    stage().removeChild(dialog.get());
    stepFrames(2);

    EXPECT_EQ(shownAndHidden(), (QStringList{"show", "hide", "show"}));
}

TEST_F(NativePDFReaderTest, ASecondDocumentDisposesTheFirstView)
{
    box->openPDF(QStringLiteral("/docs/a.pdf"));
    // A different number for the second view lets the disposals below show which view they end.
    reader->answers.insert("makeView", 4);
    box->openPDF(QStringLiteral("/docs/b.pdf"));

    QStringList order;
    for (const auto& call : reader->calls)
        if (call.function == "makeView")
            order << call.function;
        else if (call.function == "dispose")
            order << call.function + " " + QString::number(call.arguments.first().toInteger());
    // The first view has to be gone before the second is made, so two native views never exist
    // side by side.
    EXPECT_EQ(order, (QStringList{"makeView", "dispose 3", "makeView"}));

    box->dispose();
    EXPECT_FALSE(box->visible());
    EXPECT_FALSE(box->hasView());
    EXPECT_EQ(reader->callsOf("dispose").last().arguments, Value::Array{4});
    // Frames after the disposal must not place a view again. The two viewports counted are the
    // ones from the two openings.
    stepFrames(2);
    EXPECT_EQ(viewports().size(), 2);
}

TEST_F(NativePDFReaderTest, SetUpCautionsAboutTheDescriptorOnceAndTakesTheReadersSupport)
{
    // The fixture has already run setUp. Without this reset both calls below would find the work
    // done, and neither the changed support nor the caution would appear.
    NativePDFReader::forgetRun();
    reader->answers.insert("isSupported", false);
    LogCapture log;
    NativePDFReader::setUp();
    NativePDFReader::setUp();

    EXPECT_FALSE(NativePDFReader::isSupport);
    const QStringList missing = NativePDFReader::missingDescriptorEntries();
    EXPECT_TRUE(missing.contains("<extensionID>com.velqorapp.PDFReader</extensionID>"));
    // The shipped descriptor has the internet permission and both device families.
    EXPECT_FALSE(missing.join("").contains("android.permission.INTERNET"));
    EXPECT_FALSE(missing.join("").contains("UIDeviceFamily"));
    EXPECT_FALSE(missing.join("").contains("NSAllowsArbitraryLoads"));
    // One boxed caution, once, naming every missing entry.
    const QStringList caution = log.captured().filter("The native PDF reader needs");
    // Stops the test here on an empty list, since first() below needs an entry.
    ASSERT_EQ(caution.size(), 1);
    for (const QString& entry : missing)
        EXPECT_TRUE(caution.first().contains(entry)) << entry.toStdString();
}

} // namespace
