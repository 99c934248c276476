/*
 * Registers the appending page-id button; its behaviour is inherited from ContentNameDispatcher.
 */
#include "contents/displayElements/ContentNameDispacherLevelEdt.h"

#include "platform/runtime/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(contents::displayElements::ContentNameDispacherLevelEdt)
