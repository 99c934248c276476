/*
 * Searches the application descriptor's text for the entries that video, masks, URL schemes,
 * extensions and hardware acceleration depend on, and reports what has to change. Checks for one
 * fixed entry search the output of descriptor(), while the URL scheme check builds an Android and
 * an iOS template and has checkTemplate look up their lines. The video, mask and scheme checks
 * print through Caution, the hardware check logs without a box, and the extension check logs
 * nothing and returns its answer. No state is kept here between calls; each check fetches the
 * descriptor text again.
 */
#include "permissionControlManifestDiscriptor/PermissionControl.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "com/velqorapp/StringFunctions.h"

namespace permissionControlManifestDiscriptor {

using com::velqorapp::StringFunctions;

namespace {

// These entries are searched for in the output of descriptor(), so they hold no spaces or tabs
// themselves.
const QString videoEntry = QStringLiteral("<containsVideo>true</containsVideo>");
const QString masksEntry = QStringLiteral("<depthAndStencil>true</depthAndStencil>");
const QString hardwareAcceleration = QStringLiteral("android:hardwareAccelerated=\"true");

// The second value of each pair is the frame flag. Opening and closing tags are frame lines, so
// the printed hint keeps its nesting; the action, category and data lines are listed only when
// missing. The tabs serve the printed hint, since checkTemplate strips a line before searching for
// it.
QList<PermissionControl::TemplateLine> androidActivity(const QString& scheme)
{
    return {
        {QStringLiteral("<activity>"), true},
        {QStringLiteral("\t<intent-filter>"), true},
        {QStringLiteral("\t\t<action android:name=\"android.intent.action.MAIN\"/>"), false},
        {QStringLiteral("\t\t<category android:name=\"android.intent.category.LAUNCHER\"/>"), false},
        {QStringLiteral("\t</intent-filter>"), true},
        {QStringLiteral("\t<intent-filter>"), true},
        {QStringLiteral("\t\t<action android:name=\"android.intent.action.VIEW\"/>"), false},
        {QStringLiteral("\t\t<category android:name=\"android.intent.category.BROWSABLE\"/>"), false},
        {QStringLiteral("\t\t<category android:name=\"android.intent.category.DEFAULT\"/>"), false},
        {QStringLiteral("\t\t<data android:scheme=\"") + scheme + QStringLiteral("\"/>"), false},
        {QStringLiteral("\t</intent-filter>"), true},
        {QStringLiteral("</activity>"), true},
    };
}

// The application id and the scheme become part of the searched text: with the scheme "shop" the
// descriptor must contain <string>shop</string>, and a different id in the descriptor makes the
// name line count as missing.
QList<PermissionControl::TemplateLine> iosUrlTypes(const QString& applicationId, const QString& scheme)
{
    return {
        {QStringLiteral("<key>CFBundleURLTypes</key>"), true},
        {QStringLiteral("\t<array>"), true},
        {QStringLiteral("\t\t<dict>"), true},
        {QStringLiteral("\t\t\t<key>CFBundleURLName</key>"), true},
        {QStringLiteral("\t\t\t<string>") + applicationId + QStringLiteral("</string>"), false},
        {QStringLiteral("\t\t\t<key>CFBundleURLSchemes</key>"), true},
        {QStringLiteral("\t\t\t<array>"), true},
        {QStringLiteral("\t\t\t\t<string>") + scheme + QStringLiteral("</string>"), false},
        {QStringLiteral("\t\t\t</array>"), true},
        {QStringLiteral("\t\t</dict>"), true},
        {QStringLiteral("\t</array>"), true},
    };
}

QString asterisks()
{
    return QString(PermissionControl::boxWidth, '*');
}

} // namespace

QString PermissionControl::descriptor()
{
    return StringFunctions::clearSpacesAndTabs(DevicePrefrence::appDescriptorText());
}

void PermissionControl::Caution(const QString& text)
{
    // Runs for 1, 2 and 3; the fourth line of asterisks is logged separately because it also
    // carries the blank gap before the text.
    for (int line = 1; line < boxLines; ++line)
        TamriskLogger::log(asterisks());
    TamriskLogger::log(asterisks() + "\n\n");
    TamriskLogger::log(text + "\n\n");
    for (int line = 0; line < boxLines; ++line)
        TamriskLogger::log(asterisks());
}

void PermissionControl::controlVideoProblem()
{
    if (!descriptor().contains(videoEntry))
        Caution("You have to set <containsVideo>true</containsVideo> to true inside the <android></android> tag to "
                "prevent black screen bug\n\n\n\n");
}

// The reverse of controlVideoProblem: for the same descriptor exactly one of the two logs a
// caution.
bool PermissionControl::controlVideoProblemReverted()
{
    if (!descriptor().contains(videoEntry))
        return true;
    Caution("You shouldnt set <containsVideo> to true any more");
    return false;
}

void PermissionControl::controlDescriptorForMasks()
{
    if (!descriptor().contains(masksEntry))
        Caution("You have to set " + masksEntry + " inside the <initialWindow></initialWindow> tag to use masks");
}

// The descriptor must already have gone through clearSpacesAndTabsAndArrows, because each template
// line does before the comparison. Lines are searched for one by one, so their order and nesting
// in the descriptor play no part.
PermissionControl::TemplateCheck PermissionControl::checkTemplate(const QList<TemplateLine>& lines,
                                                                  const QString& strippedDescriptor)
{
    TemplateCheck check;
    for (const TemplateLine& line : lines) {
        const QString stripped = StringFunctions::clearSpacesAndTabsAndArrows(line.text);
        // A line with nothing left after stripping counts as present, so it cannot ask for an
        // update.
        const bool present = stripped.isEmpty() || strippedDescriptor.contains(stripped);
        if (!present) {
            check.needsUpdate = true;
            TamriskLogger::log("I couldnt find : " + line.text);
        }
        // If only the scheme's data line is missing from the Android template, the list holds that
        // line and the six frame lines.
        if (!present || line.frame)
            check.listed += line.text + "\n";
    }
    return check;
}

void PermissionControl::controlURLShemePermission(const QString& scheme)
{
    const QString stripped = StringFunctions::clearSpacesAndTabsAndArrows(DevicePrefrence::appDescriptorText());
    const TemplateCheck android = checkTemplate(androidActivity(scheme), stripped);
    const TemplateCheck ios = checkTemplate(iosUrlTypes(DevicePrefrence::appID(), scheme), stripped);
    // The frame lines fill the list even when nothing is missing, so needsUpdate, not the list,
    // decides whether there is a hint.
    const QString androidHint = android.needsUpdate
        ? "You have to add below permissions to the prject manifest on <android><manifestAdditions><![CDATA[... <:"
              "\n\n\n" + android.listed
        : QString("");
    // When both platforms lack lines, a single box carries the Android hint followed by the iOS
    // one. When only iOS does, the Android hint is empty.
    if (ios.needsUpdate)
        Caution(androidHint + "\n\nYou have to add below permissions to the prject manifest "
                              "<iPhone><InfoAdditions><![CDATA[... :\n\n\n" + ios.listed);
    else if (android.needsUpdate)
        Caution(androidHint);
}

// Both sides are stripped for the comparison, but the entry is returned unstripped, ready to be
// shown or pasted.
QString PermissionControl::checkTheNativeLibrary(const QString& extensionId)
{
    const QString entry = QStringLiteral("<extensionID>") + extensionId + QStringLiteral("</extensionID>");
    const QString stripped = StringFunctions::clearSpacesAndTabsAndArrows(DevicePrefrence::appDescriptorText());
    return stripped.contains(StringFunctions::clearSpacesAndTabsAndArrows(entry)) ? QString("") : entry;
}

void PermissionControl::controlHardwareAcceleration()
{
    const QString text = descriptor();
    // Stays silent unless it runs on a PC, the descriptor has an <android> tag and the attribute
    // is not found.
    if (!DevicePrefrence::isItPC() || !text.contains("<android>") || text.contains(hardwareAcceleration))
        return;
    TamriskLogger::log("The Android manifest's application element needs hardware acceleration on for hardware "
                       "video: <application android:hardwareAccelerated=\"true\"/> or "
                       "<application android:hardwareAccelerated=\"true\"> ... </application>");
}

} // namespace permissionControlManifestDiscriptor
