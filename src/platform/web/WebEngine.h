#pragma once

namespace platform::web {

// What the web engine needs before the application object exists: contexts
// shared between its views and the rest of the GUI, and, only when running as
// root (as in containers and CI), its sandbox off, since it refuses to start
// a sandbox as root.
void prepareEngine();

} // namespace platform::web
