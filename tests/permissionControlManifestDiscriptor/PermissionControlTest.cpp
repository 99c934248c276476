/*
 * Checks what is logged or returned when entries are missing from an application descriptor. Apart
 * from the first test, which calls Caution directly, the tests put a made-up descriptor in place
 * with useDescriptor and then run a check on it. Where the log is compared, the LogCapture has to
 * be opened before the check runs, since it is the check that writes. A complete descriptor must
 * leave the capture empty. DevicePrefrence holds the assumed descriptor outside the fixture, so it
 * is cleared between uses.
 */
#include "permissionControlManifestDiscriptor/PermissionControl.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

using permissionControlManifestDiscriptor::PermissionControl;

namespace {

// One line of the box around a caution. Followed by two line breaks it occurs once in a box, which
// lets a test count cautions by it.
const QString stars(59, '*');

// The descriptor's Android activity for the scheme "shop", written with
// blanks and line breaks of its own.
const QString androidActivity = R"(<activity>
    <intent-filter>
        <action android:name="android.intent.action.MAIN"/>
        <category android:name="android.intent.category.LAUNCHER"/>
    </intent-filter>
    <intent-filter>
        <action android:name="android.intent.action.VIEW"/>
        <category android:name="android.intent.category.BROWSABLE"/>
        <category android:name="android.intent.category.DEFAULT"/>
        <data android:scheme="shop"/>
    </intent-filter>
</activity>)";

// Written without blanks between the tags, unlike the indented list the check logs. It still has
// to count as complete, so the check may not depend on layout.
const QString iosBlock = "<iPhone><InfoAdditions><![CDATA[<key>CFBundleURLTypes</key><array><dict><key>CFBundleURLName</key>"
                         "<string>org.example.shop</string><key>CFBundleURLSchemes</key><array><string>shop</string>"
                         "</array></dict></array>]]></InfoAdditions></iPhone>";

// The manifest sits in a CDATA section, so to an XML parser of the descriptor its tags are plain
// text and not child elements.
QString android(const QString& manifest)
{
    return "<android><manifestAdditions><![CDATA[<manifest>" + manifest + "</manifest>]]></manifestAdditions></android>";
}

class PermissionControlTest : public ::testing::Test
{
protected:
    // The assumed descriptor is static state and would otherwise reach the next test.
    ~PermissionControlTest() override { DevicePrefrence::forgetRun(); }
    static void useDescriptor(const QString& inside)
    {
        // Some tests set several descriptors in turn, so the earlier run is forgotten before the
        // new text is assumed.
        DevicePrefrence::forgetRun();
        DevicePrefrence::assumeDescriptor("<application><id>org.example.shop</id>" + inside + "</application>");
    }
};

} // namespace

TEST_F(PermissionControlTest, ACautionIsBoxedInAsterisks)
{
    LogCapture log;
    PermissionControl::Caution("look here");
    // The whole list is compared, so order and count matter: four star lines, the last with two
    // line breaks, then the text with its own two, then four plain star lines.
    const QStringList box{stars, stars, stars, stars + "\n\n", "look here\n\n", stars, stars, stars, stars};
    EXPECT_EQ(log.captured(), box);
}

TEST_F(PermissionControlTest, TheVideoEntryIsAskedForWhenMissing)
{
    const QString hint = "You have to set <containsVideo>true</containsVideo> to true inside the <android></android> "
                         "tag to prevent black screen bug\n\n\n\n\n\n";
    // An android block without the entry gives the hint, and the Reverted variant answers true for
    // "missing", the opposite of what a plain check would return.
    useDescriptor("<android></android>");
    LogCapture missing;
    PermissionControl::controlVideoProblem();
    EXPECT_TRUE(missing.contains(hint));
    EXPECT_TRUE(PermissionControl::controlVideoProblemReverted());

    // The blanks around "true" must not matter. The second capture begins empty, so the hint from
    // the first half does not disturb the check for silence.
    useDescriptor("<android><containsVideo> true </containsVideo></android>");
    LogCapture present;
    PermissionControl::controlVideoProblem();
    EXPECT_TRUE(present.captured().isEmpty());
    EXPECT_FALSE(PermissionControl::controlVideoProblemReverted());
}

TEST_F(PermissionControlTest, AWholeActivityWithoutTheIosBlockGivesOnlyTheIosHint)
{
    useDescriptor(android(androidActivity));
    LogCapture log;
    PermissionControl::controlURLShemePermission("shop");
    // The expected list is filled from two sources: the URL name is the id in the descriptor, the
    // scheme is the argument passed to the check.
    const QString iosList = "<key>CFBundleURLTypes</key>\n"
                            "\t<array>\n"
                            "\t\t<dict>\n"
                            "\t\t\t<key>CFBundleURLName</key>\n"
                            "\t\t\t<string>org.example.shop</string>\n"
                            "\t\t\t<key>CFBundleURLSchemes</key>\n"
                            "\t\t\t<array>\n"
                            "\t\t\t\t<string>shop</string>\n"
                            "\t\t\t</array>\n"
                            "\t\t</dict>\n"
                            "\t</array>\n";
    const QString caution = "\n\nYou have to add below permissions to the prject manifest "
                            "<iPhone><InfoAdditions><![CDATA[... :\n\n\n" + iosList + "\n\n";
    EXPECT_TRUE(log.contains(caution)) << log.captured().join('|').toStdString();
    // The line that was looked for is reported with its leading tabs, just as it stands in the
    // list above.
    EXPECT_TRUE(log.contains("I couldnt find : \t\t\t<string>org.example.shop</string>"));
    // Counts the one star line per box that ends in two line breaks. A result of 1 means a single
    // caution, so the complete Android part raised none.
    EXPECT_EQ(log.captured().filter(stars + "\n\n").size(), 1);
}

TEST_F(PermissionControlTest, AMissingAndroidLineIsListedAmongItsFrameLines)
{
    // Only the VIEW action is taken out; its blanks and line break stay behind and must not count
    // as a difference.
    QString withoutView = androidActivity;
    withoutView.remove(R"(<action android:name="android.intent.action.VIEW"/>)");
    useDescriptor(android(withoutView) + iosBlock);
    LogCapture log;
    PermissionControl::controlURLShemePermission("shop");
    // The activity and intent-filter lines are listed although they are present, to show where the
    // missing line belongs. Lines that were found, such as the MAIN action or the scheme, are left
    // out, so the first filter appears empty.
    const QString caution = "You have to add below permissions to the prject manifest on "
                            "<android><manifestAdditions><![CDATA[... <:\n\n\n"
                            "<activity>\n\t<intent-filter>\n\t</intent-filter>\n\t<intent-filter>\n"
                            "\t\t<action android:name=\"android.intent.action.VIEW\"/>\n"
                            "\t</intent-filter>\n</activity>\n\n\n";
    EXPECT_TRUE(log.contains(caution)) << log.captured().join('|').toStdString();

    useDescriptor(android(androidActivity) + iosBlock);
    LogCapture none;
    PermissionControl::controlURLShemePermission("shop");
    EXPECT_TRUE(none.captured().isEmpty());
}

TEST_F(PermissionControlTest, ADeclaredNativeExtensionNeedsNoEntry)
{
    // The blanks around the ID in the descriptor are ignored in the comparison. An ID that is not
    // declared comes back wrapped in its element, ready to be added.
    useDescriptor("<extensions>\n\t<extensionID> com.example.pdf </extensionID>\n</extensions>");
    EXPECT_EQ(PermissionControl::checkTheNativeLibrary("com.example.pdf"), QString(""));
    EXPECT_EQ(PermissionControl::checkTheNativeLibrary("com.example.sms"),
              QString("<extensionID>com.example.sms</extensionID>"));
}

TEST_F(PermissionControlTest, HardwareVideoNeedsAcceleratedAndroidApplications)
{
    // An application tag without the attribute must give one message, not one per place looked at.
    useDescriptor(android("<application/>"));
    LogCapture missing;
    PermissionControl::controlHardwareAcceleration();
    EXPECT_EQ(missing.captured().filter("hardware acceleration").size(), 1);

    useDescriptor(android("<application android:hardwareAccelerated=\"true\"/>"));
    LogCapture present;
    PermissionControl::controlHardwareAcceleration();
    EXPECT_TRUE(present.captured().isEmpty());

    // With no android block there is nothing to accelerate, so the check stays silent instead of
    // asking for the attribute.
    useDescriptor("");
    LogCapture withoutAndroid;
    PermissionControl::controlHardwareAcceleration();
    EXPECT_TRUE(withoutAndroid.captured().isEmpty());
}
