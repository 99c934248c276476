/*
 * Carries one media item from its online address to a local file. A download starts at once or
 * through a timer, runs in a URLSaver, and ends by storing the local path and sending
 * LOAD_COMPLETE. A finished item keeps that path, so a later download answers from it without a
 * new saver.
 */
#include "darkBox/ImageFile.h"

#include "TamriskLogger.h"
#include "platform/runtime/Runtime.h"

#include <QUrl>

namespace darkBox {

using netManager::urlSaver::URLSaver;
using netManager::urlSaver::URLSaverEvent;
using platform::events::Callback;

namespace {

// Null when no runtime is current, so callers test it before scheduling or cancelling.
platform::runtime::Clock* clock()
{
    platform::runtime::Runtime* runtime = platform::runtime::Runtime::current();
    return runtime != nullptr ? &runtime->clock() : nullptr;
}

} // namespace

ImageFile::ImageFile(QString Target, QString Title, int Type, bool StoreOffline)
    : target(std::move(Target)), title(std::move(Title)), type(Type), storeOffline(Type == TYPE_PDF || StoreOffline)
{
}

ImageFile::~ImageFile()
{
    // The timer's callback captures this, so it must not outlive the item.
    cancelDelayedStart();
}

void ImageFile::download(qint64 timeOut)
{
    onlineTarget = target.section('|', 0, 0);
    if (timeOut <= 0) {
        startDownload();
        return;
    }
    cancelDelayedStart();
    if (platform::runtime::Clock* c = clock())
        delayedStart_ = c->schedule(timeOut, 1, [this] {
            // The timer is spent once it fires; zero means none is pending, so a later cancel
            // leaves it alone.
            delayedStart_ = 0;
            startDownload();
        });
}

int ImageFile::qualityCount() const
{
    // Separators plus one: "a|b|c" gives 3, and an empty target gives 1.
    return static_cast<int>(target.count('|')) + 1;
}

void ImageFile::cancelDelayedStart()
{
    if (delayedStart_ != 0)
        if (platform::runtime::Clock* c = clock())
            c->cancel(delayedStart_);
    delayedStart_ = 0;
}

void ImageFile::cansel()
{
    cancelDelayedStart();
    if (saver_)
        saver_->cansel();
}

void ImageFile::deleteFile()
{
    // Stops a pending or running load before its cached file is removed.
    cansel();
    if (!onlineTarget.isEmpty())
        URLSaver::deletFileIfExists(onlineTarget);
}

QString ImageFile::fullTitle() const
{
    QString name = title.isEmpty() ? onlineTarget.section('/', -1) : title;
    if (type != TYPE_BINARY && type != TYPE_PDF)
        name += QStringLiteral(".jpg");
    return name;
}

bool ImageFile::isOnVideoSharingSite() const
{
    const QString host = QUrl(target.section('|', 0, 0).toLower()).host();
    // The added dot accepts true subdomains but rejects a host that merely ends in the same
    // letters.
    return host == videoSharingDomain || host.endsWith('.' + videoSharingDomain);
}

void ImageFile::startDownload()
{
    if (onlineTarget.isEmpty()) {
        TamriskLogger::log("NO File selected");
        return;
    }
    // A null string, unlike an empty one, means no load has completed yet.
    if (!offlineTarget.isNull()) {
        complete(offlineTarget);
        return;
    }
    if (saver_)
        saver_->cansel();
    saver_ = std::make_unique<URLSaver>();
    // Listeners go on before load, so an event sent during that call is not missed.
    saver_->addEventListener(URLSaverEvent::LOAD_COMPLETE, Callback::bind(this, &ImageFile::cacheCompleted));
    saver_->addEventListener(URLSaverEvent::NO_INTERNET,
                             Callback([this](URLSaverEvent* e) { passOn(URLSaverEvent::NO_INTERNET, e->precent); }));
    saver_->addEventListener(URLSaverEvent::LOADING,
                             Callback([this](URLSaverEvent* e) { passOn(URLSaverEvent::LOADING, e->precent); }));
    saver_->load(onlineTarget, std::nullopt, type == TYPE_PDF ? QStringLiteral(".pdf") : QString());
}

void ImageFile::cacheCompleted(URLSaverEvent* e)
{
    // Stored before complete, because LOAD_COMPLETE listeners may read the bytes.
    targetBytes = e->loadedBytes;
    complete(e->offlineTarget);
}

void ImageFile::complete(const QString& localTarget)
{
    // The local path replaces the whole "|" list, so read qualityCount before this point.
    target = localTarget;
    offlineTarget = localTarget;
    TamriskLogger::log("offline image target is : ", offlineTarget);
    passOn(URLSaverEvent::LOAD_COMPLETE, 1);
}

void ImageFile::passOn(const QString& eventType, double precent)
{
    dispatchEvent(URLSaverEvent(eventType, precent));
}

} // namespace darkBox
