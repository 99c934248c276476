#pragma once

#include "FileManager.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace nativeClasses::cameraUI {

// Records one video with the device camera through the optional camera
// extension and hands back the file's bytes. Callers test isSupport() first
// and use the platform's own camera otherwise.
//
// The extension, in seven classes:
//   cameraClass: isSupported(); hasAuthorisation(); authorisationStatus();
//     requestAuthorisation(); launch(mediaType, options). Its notices: the
//     authorisation changed (level: the new status), the capture completed
//     (level: the recorded file's path), the capture was cancelled.
//   statusClass.constants(): SHOULD_EXPLAIN, NOT_DETERMINED, DENIED, UNKNOWN,
//     RESTRICTED, AUTHORISED; mediaTypeClass.constants(): VIDEO;
//     qualityClass.constants(): LOW; authorisationEventClass.constants():
//     CHANGED; captureEventClass.constants(): COMPLETE, CANCEL.
//   optionsClass: build({cameraRollCopyQuality, videoQuality,
//     videoMaximumDuration}) -> the options of launch.
class NativeCameraUI {
public:
    NativeCameraUI() = delete;

    static inline const QString cameraClass = QStringLiteral("com.velqorapp.camera.CameraUI");
    static inline const QString statusClass = QStringLiteral("com.velqorapp.camera.AuthorisationStatus");
    static inline const QString optionsClass = QStringLiteral("com.velqorapp.camera.CameraUIOptions");
    static inline const QString mediaTypeClass = QStringLiteral("com.velqorapp.camera.MediaType");
    static inline const QString qualityClass = QStringLiteral("com.velqorapp.camera.QualityType");
    static inline const QString authorisationEventClass = QStringLiteral("com.velqorapp.camera.AuthorisationEvent");
    static inline const QString captureEventClass = QStringLiteral("com.velqorapp.camera.CameraUIEvent");

    // The longest video, in seconds.
    static inline unsigned VideoMaxiDuration = 60;
    // The last video captured; none after a capture whose file was missing.
    static inline FileManager::Bytes fileByte;

    // Logs whether the capture extension is there.
    static void setUp();
    // Looks the extension up until it is found; true when it reports support.
    static bool isSupport();
    // One capture at a time: a new one replaces the callbacks of the last.
    // OnDone runs once fileByte holds the video. OnFailed runs when the
    // camera is refused, the user cancels (fileByte stays as it was) or the
    // recorded file is missing (fileByte is none).
    static void captureVideo(std::function<void()> OnDone, std::function<void()> OnFailed = {});

    // Forgets the extension and a capture under way, as a new run would.
    static void forgetRun();
};

} // namespace nativeClasses::cameraUI
