#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::system {

// Opens a local file with the system's own application for it (the video
// player, the PDF reader) or a folder with the file manager. Only an existing
// folder, or an existing regular file whose content is of
// the kind asked for is handed over; anything else is logged and left.
// Addresses of the web go through UrlOpener, which never opens files.
class FileOpener {
public:
    enum class Kind { Video, Pdf, Folder };
    using Handler = std::function<bool(const QString& path)>;

    static bool open(const QString& path, Kind kind);
    static bool isOpenable(const QString& path, Kind kind);
    // Replaces the system's handler (tests record the paths); an empty
    // handler puts the system's back.
    static void setHandler(Handler handler);
    // Offscreen (headless runs, tests) nothing is launched: the paths that
    // would have been opened are kept here.
    static const QStringList& openedOffscreen();
};

} // namespace platform::system
