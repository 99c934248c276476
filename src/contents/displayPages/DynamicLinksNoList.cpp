/*
 * Enters DynamicLinksNoList, the no-rows marker clip, in the class registry.
 */
#include "contents/displayPages/DynamicLinksNoList.h"

#include "platform/runtime/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(contents::displayPages::DynamicLinksNoList)
