#pragma once

namespace platform::web {

// What the web engine needs before the application object exists: contexts
// shared between its views and the rest of the GUI, and, only when running as
// root (as in containers and CI), its sandbox off, since it refuses to start
// a sandbox as root. A headless run (tests, --headless) draws its pages in
// software, so it gives the same pictures on machines with and without a GPU.
// Engine flags in the environment (QTWEBENGINE_CHROMIUM_FLAGS, say
// --no-sandbox where a CI runner cannot start the sandbox) are kept.
void prepareEngine(bool headless);

} // namespace platform::web
