#pragma once

#include "netManager/urlSaver/URLSaver.h"
#include "netManager/urlSaver/URLSaverEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Clock.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace darkBox {

// One item of the full-screen viewer: where the media lies, what kind it is,
// its title, and whether it is first fetched into the download cache. Sends
// the cache's event types (LOADING, NO_INTERNET, LOAD_COMPLETE) with only the
// fraction loaded; the local file and its bytes land in the item's fields.
class ImageFile : public platform::events::EventDispatcher
{
    Q_OBJECT
public:
    static constexpr int TYPE_FLAT = 1;
    static constexpr int TYPE_PANORAMA = 2;
    static constexpr int TYPE_SPHERE = 3;
    static constexpr int TYPE_VIDEO = 4;
    static constexpr int TYPE_PDF = 5;
    static constexpr int TYPE_BINARY = 6;
    static constexpr int TYPE_WEB = 7;

    // The domain the video-sharing test looks for.
    static inline const QString videoSharingDomain = QStringLiteral("video.example.com");

    explicit ImageFile(QString Target = QString(""), QString Title = QString(""), int Type = TYPE_FLAT,
                       bool StoreOffline = true);
    ~ImageFile() override;

    // Fetches the first "|"-separated part of target, at once or after timeOut ms.
    void download(qint64 timeOut = 0);
    int qualityCount() const;
    void cansel();
    void deleteFile();
    QString fullTitle() const;
    bool isOnVideoSharingSite() const;

    QString target;
    QString title;
    int type;
    bool storeOffline;
    std::optional<QByteArray> targetBytes;

private:
    void startDownload();
    void cancelDelayedStart();
    void cacheCompleted(netManager::urlSaver::URLSaverEvent* e);
    void complete(const QString& localTarget);
    void passOn(const QString& type, double precent);

    std::unique_ptr<netManager::urlSaver::URLSaver> saver_;
    QString onlineTarget;
    QString offlineTarget;
    platform::runtime::Clock::TimerId delayedStart_ = 0;
};

} // namespace darkBox
