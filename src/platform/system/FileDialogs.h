#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform::system {

// The system's file dialogs: choose a file to open, a folder, or where to
// save. They never block: the answer comes later on the application's thread,
// and a cancelled dialog answers nothing. On the desktop they are the native
// dialogs; offscreen (headless runs, tests) the user is played by a stand-in,
// which cancels unless a test says what to choose. Every dialog of the run is
// kept, so tests can read what was asked.
class FileDialogs {
public:
    enum class Kind { Open, Folder, Save };
    // One choice of the dialog's file-type list: its caption and its
    // patterns, each followed by ";" ("*.jpg;*.png;").
    struct Filter {
        QString description;
        QString extension;
        bool operator==(const Filter&) const = default;
    };
    struct Request {
        Kind kind = Kind::Open;
        QString title;
        QList<Filter> filters;
    };
    using Answer = std::function<void(const QString& path)>;

    static void show(const Request& request, Answer onChosen);

    // The user of offscreen runs: the path chosen for a request, none to cancel.
    using User = std::function<std::optional<QString>(const Request&)>;
    static void setUser(User user);
    static const QList<Request>& shown();
    static void clearShown();
};

}  // namespace platform::system
