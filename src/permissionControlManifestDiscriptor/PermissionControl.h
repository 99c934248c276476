#pragma once

#include <QString>
#include <QStringList>

namespace permissionControlManifestDiscriptor {

// Tests of the application descriptor for the entries the framework needs.
// What is missing goes to the log as a boxed hint for the developer; nothing
// here stops the application or shows anything on the screen.
class PermissionControl
{
public:
    PermissionControl() = delete;

    static constexpr int boxWidth = 59;
    static constexpr int boxLines = 4;

    // Four lines of asterisks, the text, four more lines.
    static void Caution(const QString& text);

    static void controlVideoProblem();
    // True when the video entry is missing (as it should be by now).
    static bool controlVideoProblemReverted();
    static void controlDescriptorForMasks();
    static void controlURLShemePermission(const QString& scheme);
    // "" when the descriptor declares the extension, else its declaration.
    static QString checkTheNativeLibrary(const QString& extensionId);
    // On the desktop: a descriptor with an Android part needs hardware
    // acceleration on for hardware video.
    static void controlHardwareAcceleration();

    // One line of a manifest template; frame lines are listed even when
    // present, so the developer sees where the missing lines go.
    struct TemplateLine {
        QString text;
        bool frame = false;
    };
    struct TemplateCheck {
        bool needsUpdate = false;
        QString listed;
    };
    // The lines of a template missing from the descriptor, with its frame
    // lines; each missing line is logged.
    static TemplateCheck checkTemplate(const QList<TemplateLine>& lines, const QString& strippedDescriptor);

private:
    static QString descriptor();
};

} // namespace permissionControlManifestDiscriptor
