#pragma once

#include "netManager/urlSaver/URLSaverEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/files/File.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace netManager::urlSaver {

// Downloads the file behind a URL once, keeps it in the "offlines" folder and
// serves the local copy from then on, across restarts. Each downloader
// reports through URLSaverEvents: LOADING while the bytes come, then
// LOAD_COMPLETE with the local file (and its bytes unless it was made to
// answer with the address only), or NO_INTERNET when nothing can be served.
class URLSaver : public platform::events::EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString offlineFolderName = QStringLiteral("offlines");
    // Recorded files written before this moment (ms since the epoch) are due
    // for a new download.
    static inline qint64 acceptableDate = 0;
    static inline const QString filesStoreName = QStringLiteral("URLSaverFiles");
    static inline const QString datesStoreName = QStringLiteral("URLSaverDates");
    static constexpr int maxNameLength = 100;
    static constexpr qint64 reloadTime = 10000;

    explicit URLSaver(bool justReturnOfflineURL = false);
    ~URLSaver() override;

    // True when a local copy is being served; false when the URL is "" (or
    // refused) or nothing is kept yet and a download has started.
    bool load(const QString& url, std::optional<QDateTime> myAcceptableDate = std::nullopt,
              const QString& extention = {}, const QString& fileName = {}, const QString& specialFolderToSave = {});
    // Stops this downloader's streams, retry and download.
    void cansel();

    // Forgets the URL's file and deletes it; false when nothing is kept for it.
    static bool deletFileIfExists(const QString& fileURL);
    static void deleteDatasOlderThan(const QDateTime& date);
    static void activateDateControll(const QDateTime& noOlder);

    // The file name the URL's copy gets (see the rule in the .cpp).
    static QString fileNameFor(const QString& url, const QString& extension = {}, const QString& fileName = {});

    QString onlineURL;
    QString offlineURL;
    QString fileExtention;
    QString fileNameOnStorage;
    std::optional<QDateTime> savedAcceptableDate;
    bool wasLoadedBefor = false;

private:
    bool start();
    std::optional<platform::files::File> localFile(const QString& url, bool& refused);
    std::optional<platform::files::File> installedCopy(const QString& relativePath);
    void download();
    void downloadFailed();
    void write(const QByteArray& bytes);
    void written(const platform::files::File& file);
    void writeFailed(const platform::files::File& file);
    platform::files::File folderToSave() const;
    void serve();
    void complete();
    void noInternet();

    const bool justReturnOfflineURL_;
    bool needsUpdate_ = false;
    bool reloaded_ = false;
    std::optional<QByteArray> bytesInHand_;
    QString specialFolder_;
    std::unique_ptr<platform::net::HttpLoader> loader_;
    // Reads and writes report only while this token is the one they began with.
    std::shared_ptr<int> work_;
    platform::runtime::Clock::TimerId retryTimer_ = 0;
};

} // namespace netManager::urlSaver
