#pragma once

#include <QString>

#include <functional>

namespace platform::system {

// Opens a local file with the system's own application for it (the video
// player, the PDF reader). Only an existing regular file whose content is of
// the kind asked for is handed over; anything else is logged and left.
// Addresses of the web go through UrlOpener, which never opens files.
class FileOpener {
public:
    enum class Kind { Video, Pdf };
    using Handler = std::function<bool(const QString& path)>;

    static bool open(const QString& path, Kind kind);
    static bool isOpenable(const QString& path, Kind kind);
    // Replaces the system's handler (tests record the paths); an empty
    // handler puts the system's back.
    static void setHandler(Handler handler);
};

} // namespace platform::system
