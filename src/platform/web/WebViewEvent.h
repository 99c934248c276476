#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace platform::web {

// A notice of a web view about its page.
//
// LOCATION_CHANGING: the page is about to navigate to `location` (in its main
//   frame or in an inner one); cancelable: preventDefault() keeps the page
//   where it is. The owner's own loads are not reported.
// LOCATION_CHANGE: the page's address is now `location`.
// COMPLETE: the page finished loading.
// ERROR: loading `location` failed; `errorText` says why.
class WebViewEvent : public events::Event {
public:
    static inline const QString LOCATION_CHANGING = QStringLiteral("locationChanging");
    static inline const QString LOCATION_CHANGE = QStringLiteral("locationChange");
    static inline const QString COMPLETE = events::Event::COMPLETE;
    static inline const QString ERROR = QStringLiteral("webViewError");

    WebViewEvent(const QString& type, QString location = {}, bool mainFrame = true, QString errorText = {})
        : Event(type, false, type == LOCATION_CHANGING), location_(std::move(location)), mainFrame_(mainFrame),
          errorText_(std::move(errorText))
    {
    }

    // The address, fully percent-encoded.
    const QString& location() const { return location_; }
    bool isMainFrame() const { return mainFrame_; }
    const QString& errorText() const { return errorText_; }

private:
    QString location_;
    bool mainFrame_;
    QString errorText_;
};

} // namespace platform::web
