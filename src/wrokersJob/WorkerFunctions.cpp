#include "wrokersJob/WorkerFunctions.h"

#include "platform/files/Folders.h"
#include "platform/system/Platform.h"

namespace wrokersJob {

WorkerPool& WorkerFunctions::pool()
{
    // The workers live as long as the process: nothing stops them.
    static WorkerPool* shared = new WorkerPool(platform::files::Folders::data(), platform::system::Platform::isDebugging());
    return *shared;
}

} // namespace wrokersJob
