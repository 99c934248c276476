/*
 * Checks that the device zone follows a change of the process's zone within one run instead of
 * keeping the first one found.
 */
#include "platform/system/DeviceZone.h"

#include "ZoneScope.h"

#include <gtest/gtest.h>

using platform::system::DeviceZone;

TEST(DeviceZone, IsLookedUpAgainWhenTheProcessIsGivenAnotherZone)
{
    {
        ZoneScope zone("Asia/Tehran");
        EXPECT_EQ(DeviceZone::current().id(), QByteArray("Asia/Tehran"));
        EXPECT_EQ(DeviceZone::current(), QTimeZone::systemTimeZone());
    }
    ZoneScope zone("America/New_York");
    EXPECT_EQ(DeviceZone::current().id(), QByteArray("America/New_York"));
}
