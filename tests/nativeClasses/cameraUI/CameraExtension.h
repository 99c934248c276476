/*
 * Stands in for the native camera by installing recording fakes and removing them again with the
 * object. Two of them stay reachable as members, so a test can change their answers, read their
 * calls and send notices; the others only supply named constants. The constants' values are the
 * strings a test then uses as statuses and notice names. Recorded files live in a temporary folder
 * that goes away with the object.
 */
#pragma once

#include "nativeClasses/RecordingExtension.h"
#include "nativeClasses/cameraUI/NativeCameraUI.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The camera extension's seven classes, recorded fakes that answer as a
// device with the camera authorised would; the test plays the camera through
// the camera class's notices: "authorisationChanged", "captured" (with the
// recorded file's path) and "cancelled".
class CameraExtension {
public:
    using NativeCameraUI = nativeClasses::cameraUI::NativeCameraUI;
    using Value = platform::data::Value;

    std::shared_ptr<RecordingExtension> camera = RecordingExtension::installAs(NativeCameraUI::cameraClass);
    std::shared_ptr<RecordingExtension> options = RecordingExtension::installAs(NativeCameraUI::optionsClass);

    CameraExtension()
    {
        NativeCameraUI::forgetRun();
        options->answers.insert("build", "OPTIONS");
        camera->answers.insert("hasAuthorisation", true);
        constants(NativeCameraUI::statusClass, {{"SHOULD_EXPLAIN", "explain"},
                                                {"NOT_DETERMINED", "undetermined"},
                                                {"DENIED", "denied"},
                                                {"UNKNOWN", "unknown"},
                                                {"RESTRICTED", "restricted"},
                                                {"AUTHORISED", "authorised"}});
        constants(NativeCameraUI::mediaTypeClass, {{"VIDEO", "video"}});
        constants(NativeCameraUI::qualityClass, {{"LOW", "low"}});
        constants(NativeCameraUI::authorisationEventClass, {{"CHANGED", "authorisationChanged"}});
        constants(NativeCameraUI::captureEventClass, {{"COMPLETE", "captured"}, {"CANCEL", "cancelled"}});
    }
    ~CameraExtension()
    {
        // This list must name each class installed above, or its fake would stay registered for
        // later tests.
        for (const QString& name : {NativeCameraUI::cameraClass, NativeCameraUI::optionsClass,
                                    NativeCameraUI::statusClass, NativeCameraUI::mediaTypeClass,
                                    NativeCameraUI::qualityClass, NativeCameraUI::authorisationEventClass,
                                    NativeCameraUI::captureEventClass})
            platform::system::NativeExtensions::uninstall(name);
        NativeCameraUI::forgetRun();
    }
    // A copy's destructor would uninstall the classes while the original is still in use.
    CameraExtension(const CameraExtension&) = delete;
    CameraExtension& operator=(const CameraExtension&) = delete;

    // Installs a new fake that answers "constants" with this table. Its pointer is not kept in a
    // member, so a test that wants another table, or a class back after uninstalling it, calls
    // this again.
    static void constants(const QString& className, const Value::Object& names)
    {
        RecordingExtension::installAs(className)->answers.insert("constants", names);
    }
    // A recording the camera left in a file; its path.
    QString recorded(const QByteArray& bytes)
    {
        // The name is fixed and WriteOnly truncates, so a second recording replaces the first. The
        // QFile closes as it goes out of scope, so the bytes are written out before the caller
        // uses the path.
        const QString path = folder_.filePath("clip.mp4");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString missingFile() const { return folder_.filePath("gone.mp4"); }

private:
    QTemporaryDir folder_;
};
