#pragma once

#include "platform/events/Event.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace netManager::urlSaver {

// What a download of the download cache reports. Does not bubble.
class URLSaverEvent : public platform::events::Event
{
public:
    static inline const QString LOADING = QStringLiteral("LOADING");
    static inline const QString LOAD_COMPLETE = QStringLiteral("LOAD_COMPLETE");
    // Nothing can be served: the download failed and no copy is kept.
    static inline const QString NO_INTERNET = QStringLiteral("NO_INTERNET");

    explicit URLSaverEvent(QString type, double precent = 0, std::optional<QByteArray> loadedBytes = std::nullopt,
                           QString offlineTarget = QString(""), qint64 totalBytes = 0, qint64 loadedBytesLenght = 0,
                           bool wasLoadedBefor = false)
        : Event(std::move(type)), precent(precent), loadedBytes(std::move(loadedBytes)),
          offlineTarget(std::move(offlineTarget)), totalBytes(totalBytes), loadedBytesLenght(loadedBytesLenght),
          wasLoadedBefor(wasLoadedBefor)
    {
    }

    double precent;                       // 0 to 1, 1 on completion
    std::optional<QByteArray> loadedBytes; // none for an address-only downloader
    QString offlineTarget;                // the local file's address on completion
    qint64 totalBytes;
    qint64 loadedBytesLenght;
    bool wasLoadedBefor;
};

} // namespace netManager::urlSaver
