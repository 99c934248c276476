#pragma once

#include <QUrl>

#include <functional>

namespace platform::system {

// Opens addresses in the system: the browser, the store, the dialler, the map
// application. Only web, phone, mail, map (geo:, and maps: on iOS) and store
// addresses are opened; anything else (file:, javascript:, ...) is logged and
// ignored, whatever handler is installed.
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl&)>;

    static bool open(const QUrl& url);
    static bool isAllowed(const QUrl& url);
    // Replaces the system's handler (tests record the addresses); an empty
    // handler puts the system's back.
    static void setHandler(Handler handler);
};

} // namespace platform::system
