/*
 * Asks for a path either through a Qt dialog or, where no native windows can be shown, through the
 * installed User function. Both ways start in show, which records the request first, and both end
 * in the caller's onChosen, or in no call when nothing is chosen. The record and the User live in
 * one State shared by the whole process, without a lock.
 */
#include "platform/system/FileDialogs.h"

#include "platform/files/MainThread.h"
#include "platform/system/Platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QStringList>

namespace platform::system {

namespace {

Q_LOGGING_CATEGORY(dialogLog, "platform.filedialog")

struct State {
    QList<FileDialogs::Request> shown;
    FileDialogs::User user;
};

State& state()
{
    static State s;
    return s;
}

// Qt's form of a filter: "caption (*.jpg *.png)".
QString qtFilter(const FileDialogs::Filter& filter)
{
    // A list may end with ";", so empty parts are dropped: "*.jpg;*.png;" becomes "(*.jpg *.png)".
    const QStringList patterns = filter.extension.split(u';', Qt::SkipEmptyParts);
    return filter.description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

void showNative(const FileDialogs::Request& request, FileDialogs::Answer onChosen)
{
    auto* dialog = new QFileDialog(nullptr, request.title);
    // The dialog has no parent to delete it, so it deletes itself once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    switch (request.kind) {
    case FileDialogs::Kind::Open:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogs::Kind::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    case FileDialogs::Kind::Save:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        break;
    }
    QStringList filters;
    for (const FileDialogs::Filter& filter : request.filters)
        filters << qtFilter(filter);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    // Only a chosen file is connected, which is why cancelling calls nothing. The callback is kept
    // in the connection and goes away with the dialog.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [onChosen = std::move(onChosen)](const QString& path) { onChosen(path); });
    // Returns at once, unlike exec, so the dialog must live on the heap.
    dialog->open();
}

}  // namespace

void FileDialogs::show(const Request& request, Answer onChosen)
{
    State& s = state();
    s.shown << request;
    if (Platform::showsNativeWindows()) {
        showNative(request, std::move(onChosen));
        return;
    }
    // With no User installed the request counts as cancelled.
    const std::optional<QString> chosen = s.user ? s.user(request) : std::nullopt;
    if (!chosen) {
        qCInfo(dialogLog).noquote() << "file dialog cancelled offscreen:" << request.title;
        return;
    }
    // The posted function owns its path and callback, since the locals here end with show.
    files::MainThread::post([path = *chosen, onChosen = std::move(onChosen)] { onChosen(path); });
}

void FileDialogs::setUser(User user)
{
    state().user = std::move(user);
}

// A reference to the live list: a later show or clearShown changes what the caller sees through
// it.
const QList<FileDialogs::Request>& FileDialogs::shown()
{
    return state().shown;
}

void FileDialogs::clearShown()
{
    state().shown.clear();
}

}  // namespace platform::system
