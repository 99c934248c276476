#include <gtest/gtest.h>

#include "SessionBus.h"
#include "platform/web/WebEngine.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

// Every test program runs headless. Listing the tests must not start the GUI
// application, so CTest's discovery works on a machine without a display.
// Widgets, for the native views laid over the stage, need the full application.
// The session bus comes first, before anything in the process can use one.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            listing = true;
    std::unique_ptr<SessionBus> bus;
    std::unique_ptr<QApplication> app;
    if (!listing) {
        bus = std::make_unique<SessionBus>();
        platform::web::prepareEngine(true);
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
