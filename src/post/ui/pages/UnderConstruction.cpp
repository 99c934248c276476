/*
 * Puts this page in the class registry and does nothing else.
 */
#include "post/ui/pages/UnderConstruction.h"

#include "platform/runtime/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(post::ui::pages::UnderConstruction)
