/*
 * Checks the text of a version label and when it refreshes. Each test creates the label from the
 * shared layout library and reads its field by child name; manual time then shows that the refresh
 * timer runs only between being added to the stage and being removed.
 */
#include "appManager/displayContentElemets/VersionTracer.h"

#include "DevicePrefrence.h"
#include "platform/display/TextField.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"
#include "wrokersJob/WorkerFunctions.h"

#include <gtest/gtest.h>

using appManager::displayContentElemets::VersionTracer;
using platform::display::TextField;

namespace {

class VersionTracerTest : public ManualRuntimeTest
{
protected:
    platform::display::Ref<VersionTracer> label()
    {
        // The cast is unchecked, so the shared library has to build this symbol as a
        // VersionTracer.
        return std::static_pointer_cast<VersionTracer>(platform::screens::Library::shared().create("VersionTracer"));
    }
};

} // namespace

TEST_F(VersionTracerTest, ShowsTheVersionAndTheStandByMark)
{
    const auto tracer = label();
    const auto* field = tracer->getChildByName("version_txt");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(static_cast<const TextField*>(field)->text(), VersionTracer::versionText());
    // The expected text is the application version, with "-w" appended only in debug mode.
    const QString expected = DevicePrefrence::appVersion()
        + (wrokersJob::WorkerFunctions::isDebugMode() ? QString("-w") : QString(""));
    EXPECT_EQ(VersionTracer::versionText(), expected);
}

TEST_F(VersionTracerTest, RefreshesOnlyWhileOnTheDisplay)
{
    const auto tracer = label();
    auto* field = static_cast<TextField*>(tracer->getChildByName("version_txt"));
    field->setText("old");
    advance(VersionTracer::refreshMs);
    EXPECT_EQ(field->text(), QString("old")); // not on the display: no timer

    stage().addChild(tracer);
    // Stopping one millisecond short of the period pins the first refresh to exactly the full
    // interval after the label is added.
    advance(VersionTracer::refreshMs - 1);
    EXPECT_EQ(field->text(), QString("old"));
    advance(1);
    EXPECT_EQ(field->text(), VersionTracer::versionText());

    // The local reference keeps the label alive off the stage, so the raw field pointer stays
    // usable.
    stage().removeChild(tracer.get());
    field->setText("old");
    advance(3 * VersionTracer::refreshMs);
    EXPECT_EQ(field->text(), QString("old"));

    // Built while on the display, it refreshes from the start.
    stage().addChild(tracer);
    advance(VersionTracer::refreshMs);
    EXPECT_EQ(field->text(), VersionTracer::versionText());
    stage().removeChild(tracer.get());
}
