/*
 * Puts the help page in the class registry, nothing more.
 */
#include "post/ui/pages/TruckHelp.h"

#include "platform/runtime/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(post::ui::pages::TruckHelp)
