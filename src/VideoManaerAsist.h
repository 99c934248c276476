#pragma once

#include "platform/system/NativeExtensions.h"

#include <QString>

#include <functional>
#include <memory>

// Lets the user pick a video from the device's gallery through an optional
// Android extension, looked up by class name at run time. Without it, or off
// Android, there is no support and no picker opens.
//
// The extension:
//   pickerClass: browseForVideo() opens the gallery; selection() -> the
//     chosen video {id, url, rawPath, resultCode, title}. It raises a status
//     notice with the selection code when the user has chosen.
//   eventClass: constants() -> {SELECTED: the code of that notice}.
class VideoManaerAsist
{
public:
    VideoManaerAsist() = delete;

    static inline const QString pickerClass = QStringLiteral("com.velqorapp.videoGallery.VideoPicker");
    static inline const QString eventClass = QStringLiteral("com.velqorapp.videoGallery.VideoPickerEvent");

    static inline double id = 0;
    static inline QString url;
    static inline QString rawPath;
    static inline int resultCode = 0;
    static inline QString title;

    static bool isSupports();
    // OnDone runs after a choice, with the chosen video in the fields above;
    // a cancel calls nothing.
    static void loadVideoFromGallery(std::function<void()> OnDone);

    // Forgets the extension, as a new run would.
    static void forgetRun();

private:
    static void setUp();
    static void selected(const QString& code);
};
