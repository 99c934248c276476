/*
 * Plays the part of permissions, media streams, the camera and the gallery by holding the
 * callbacks handed to it until the test releases them. Camera and gallery share one base that
 * stores a pair of callbacks, chosen and cancelled: launching or browsing fills the pair, and
 * choosing or cancelling empties it and calls one of the two. Each screen also carries its own
 * permission, which keeps a single open question in the same way. Streams differ: they answer by
 * themselves, at once or through the main thread's queue.
 */
#pragma once

#include "platform/files/MainThread.h"
#include "platform/media/MediaDevices.h"

#include <QList>

#include <utility>

// Scripted stand-ins for the device's camera screen and gallery, which the
// desktop does not have: the test plays the user, answering permission
// questions, taking pictures, choosing and cancelling.

// A permission whose question stays open until the test answers it.
class ScriptedPermission : public platform::media::Permission
{
public:
    using Status = platform::media::PermissionStatus;

    Status current = Status::Unknown;
    int questions = 0;

    Status status() const override { return current; }
    bool request(std::function<void(bool)> answer) override
    {
        // One question at a time: a second request is refused, its callback is dropped, and the
        // count stays as it was.
        if (pending_)
            return false;
        ++questions;
        pending_ = std::move(answer);
        return true;
    }
    bool isAsking() const { return bool(pending_); }
    void answer(bool granted)
    {
        // The status changes before the callback runs, so a callback that reads status() already
        // sees the new answer.
        current = granted ? Status::Granted : Status::Denied;
        // The slot is emptied before the call, so the callback may ask again at once. A question
        // must be open here; calling an empty std::function throws.
        std::exchange(pending_, {})(granted);
    }

private:
    std::function<void(bool)> pending_;
};

// Bytes handed over as a stream, within the call or on a later turn.
class ScriptedStream : public platform::media::MediaStream
{
public:
    ScriptedStream(QByteArray bytes, bool asynchronous) : bytes_(std::move(bytes)), asynchronous_(asynchronous) {}
    void readAll(std::function<void(QByteArray)> onBytes, std::function<void(QString)>) override
    {
        // The posted task carries its own copies of the callback and the bytes, so it does not
        // need the stream to be alive on the later turn.
        if (asynchronous_)
            platform::files::MainThread::post([onBytes, bytes = bytes_] { onBytes(bytes); });
        else
            onBytes(bytes_);
    }

    static platform::media::Media media(QByteArray bytes, bool asynchronous)
    {
        return {std::nullopt, std::make_shared<ScriptedStream>(std::move(bytes), asynchronous)};
    }

private:
    QByteArray bytes_;
    bool asynchronous_;
};

// A screen the user closes with a choice or without one.
class ScriptedScreen
{
public:
    bool isOpen() const { return bool(onChosen_); }
    void choose(platform::media::Media media)
    {
        // Both callbacks go before the chosen one runs, so one opening ends one way, and the
        // callback can open the screen again without its new pair being wiped.
        onCancel_ = {};
        std::exchange(onChosen_, {})(std::move(media));
    }
    void choose(const platform::files::File& file) { choose(platform::media::Media{file, nullptr}); }
    void cancel()
    {
        onChosen_ = {};
        std::exchange(onCancel_, {})();
    }

    ScriptedPermission permissionState;
    bool asksPermission = true;

protected:
    void open(std::function<void(platform::media::Media)> onChosen, std::function<void()> onCancel)
    {
        onChosen_ = std::move(onChosen);
        onCancel_ = std::move(onCancel);
    }
    // Null stands for a device that has no permission to ask for.
    platform::media::Permission* askedPermission() { return asksPermission ? &permissionState : nullptr; }

private:
    std::function<void(platform::media::Media)> onChosen_;
    std::function<void()> onCancel_;
};

class ScriptedCamera : public platform::media::Camera, public ScriptedScreen
{
public:
    QList<platform::media::CaptureKind> launches;

    platform::media::Permission* permission() override { return askedPermission(); }
    void launch(platform::media::CaptureKind kind, std::function<void(platform::media::Media)> onComplete,
                std::function<void()> onCancel) override
    {
        launches.append(kind);
        open(std::move(onComplete), std::move(onCancel));
    }
};

class ScriptedGallery : public platform::media::Gallery, public ScriptedScreen
{
public:
    bool browsing = true;
    bool adding = true;
    QList<std::optional<QRectF>> anchors; // one per opened picker
    QList<platform::graphics::Bitmap> added;

    bool canBrowseForPictures() const override { return browsing; }
    bool canAddPictures() const override { return adding; }
    platform::media::Permission* permission() override { return askedPermission(); }
    void browseForPicture(const std::optional<QRectF>& anchor, std::function<void(platform::media::Media)> onSelect,
                          std::function<void()> onCancel) override
    {
        anchors.append(anchor);
        open(std::move(onSelect), std::move(onCancel));
    }
    void addPicture(const platform::graphics::Bitmap& picture) override { added.append(picture); }
};
