#include "netManager/urlSaver/URLSaver.h"

#include "LogCapture.h"
#include "dataManager/FreshStores.h"
#include "platform/files/Folders.h"
#include "platform/files/StoragePermission.h"
#include "platform/net/NetworkThread.h"
#include "platform/secrets/SecretFile.h"

#include "support/EventPump.h"
#include "support/StandIn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QTemporaryDir>

using netManager::urlSaver::URLSaver;
using netManager::urlSaver::URLSaverEvent;
using platform::files::File;
using platform::files::Folders;
using platform::files::StoragePermission;

namespace {

// What one downloader reported.
struct Report {
    QString type;
    double precent = 0;
    std::optional<QByteArray> loadedBytes;
    QString offlineTarget;
    bool wasLoadedBefor = false;
};

class Listener
{
public:
    explicit Listener(URLSaver& saver)
    {
        for (const QString& type : {URLSaverEvent::LOAD_COMPLETE, URLSaverEvent::NO_INTERNET, URLSaverEvent::LOADING})
            saver.addEventListener(type, [this](URLSaverEvent& e) {
                reports.append({e.type(), e.precent, e.loadedBytes, e.offlineTarget, e.wasLoadedBefor});
            });
    }
    // The first report that ends the load.
    std::optional<Report> end()
    {
        const auto ended = [this] {
            return std::find_if(reports.begin(), reports.end(),
                                [](const Report& r) { return r.type != URLSaverEvent::LOADING; });
        };
        if (!pumpUntil([&] { return ended() != reports.end(); }))
            return std::nullopt;
        return *ended();
    }

    QList<Report> reports;
};

class URLSaverTest : public FreshStoresTest
{
protected:
    URLSaverTest()
    {
        // The storage folder and the user's folder of this test alone.
        previousData_ = qgetenv("XDG_DATA_HOME");
        previousHome_ = qgetenv("HOME");
        qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
        qputenv("HOME", home_.path().toUtf8());
        server.start();
    }
    ~URLSaverTest() override
    {
        qputenv("XDG_DATA_HOME", previousData_);
        qputenv("HOME", previousHome_);
        StoragePermission::restore();
        URLSaver::acceptableDate = 0;
    }

    QString photoUrl() const { return server.url(QStringLiteral("/offline/photo.png")).toString(); }
    static QByteArray photoBytes()
    {
        return File(StandIn::defaultFixtures() + QStringLiteral("/offline/photo.png")).readAll().value_or("");
    }
    int requestsFor(const QString& path)
    {
        int count = 0;
        for (const StandIn::Request& r : server.requests())
            count += r.path == path.toUtf8();
        return count;
    }
    // The downloads the network layer has under way for a path, counted on
    // its network thread: its replies are children of its one access manager
    // there, and a reply exists from the moment the download reaches that
    // thread, before any later work there: a download asked for shows here
    // at once, unless it has already ended there. A download that ended there
    // has its report on its way here by then, and that is taken in too.
    static int downloadsUnderWay(const QString& path)
    {
        int count = 0;
        QSemaphore counted;
        platform::net::NetworkThread::run([&count, &counted, path] {
            for (const QNetworkReply* reply : platform::net::NetworkThread::manager().findChildren<QNetworkReply*>())
                count += !reply->isFinished() && reply->url().path() == path;
            counted.release();
        });
        counted.acquire();
        pumpPending();
        return count;
    }
    // A full downloader's load, to its end.
    std::optional<Report> fetch(const QString& url, bool addressOnly = false, const QString& extension = {},
                                const QString& folder = {})
    {
        URLSaver saver(addressOnly);
        Listener listener(saver);
        saver.load(url, std::nullopt, extension, {}, folder);
        return listener.end();
    }

    StandIn server;
    QTemporaryDir dataHome_, home_;

private:
    QByteArray previousData_, previousHome_;
};

} // namespace

TEST(URLSaverNames, FileNamesAreMadeFromTheUrl)
{
    const QString longPath = "http://host/" + QString(150, QLatin1Char('x')) + "/end.png";
    const struct {
        QString url;
        QString extension;
        QString fileName;
        QString name;
    } cases[] = {
        {"images/a-b.jpg?v=2", {}, {}, "a_b.jpgQv2"},
        {"docs/report?id=7", ".pdf", {}, "reportQid7.pdf"},
        {"docs/report?id=7", "pdf", {}, "reportQid7.pdf"},
        {"docs/file.name.pdf", ".pdf", {}, "file.name.pdf"},
        {"docs/my file.b?x=1&y=50%", ".pdf", {}, "myfileghtbQx1ndy50rsd.pdf"},
        {"a/pdf", ".pdf", {}, "pdf.pdf"},
        {"http://h.ir/a|b!c:d\\e", {}, {}, "h.iraPbTcde"},
        {"http://h.ir/x.png", {}, "../../given.png", "given.png"},
        {longPath, {}, {}, (QString(150, QLatin1Char('x')) + "end.png").right(100)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URLSaver::fileNameFor(c.url, c.extension, c.fileName), c.name) << c.url.toStdString();
}

TEST_F(URLSaverTest, APictureIsDownloadedOnceAndServedFromTheDeviceAfterwards)
{
    ASSERT_TRUE(server.isRunning());
    URLSaver saver;
    Listener listener(saver);
    EXPECT_FALSE(saver.load(photoUrl()));
    const std::optional<Report> first = listener.end();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, URLSaverEvent::LOAD_COMPLETE);
    EXPECT_FALSE(first->wasLoadedBefor);
    EXPECT_EQ(first->precent, 1);
    EXPECT_EQ(first->loadedBytes, photoBytes());
    const File kept = File::fromUrl(QUrl(first->offlineTarget));
    EXPECT_EQ(kept.parent().nativePath(), File(Folders::storage()).child(URLSaver::offlineFolderName).nativePath());
    EXPECT_EQ(kept.readAll(), photoBytes());
    EXPECT_TRUE(listener.reports.first().type == URLSaverEvent::LOADING);

    for (int run = 0; run < 2; ++run) {
        URLSaver again(true);
        Listener heard(again);
        EXPECT_TRUE(again.load(photoUrl()));
        const std::optional<Report> served = heard.end();
        ASSERT_TRUE(served) << run;
        EXPECT_TRUE(served->wasLoadedBefor) << run;
        EXPECT_EQ(served->offlineTarget, first->offlineTarget) << run;
        EXPECT_FALSE(served->loadedBytes.has_value()) << run; // address only
        restart();                                            // and the same in the next run
    }
    EXPECT_EQ(requestsFor(QStringLiteral("/offline/photo.png")), 1);
}

TEST_F(URLSaverTest, ARecordedFileThatWentMissingIsDownloadedAgain)
{
    const std::optional<Report> first = fetch(photoUrl());
    ASSERT_TRUE(first);
    ASSERT_TRUE(File::fromUrl(QUrl(first->offlineTarget)).remove());
    const std::optional<Report> second = fetch(photoUrl());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, URLSaverEvent::LOAD_COMPLETE);
    EXPECT_FALSE(second->wasLoadedBefor);
    EXPECT_EQ(second->loadedBytes, photoBytes());
    EXPECT_EQ(requestsFor(QStringLiteral("/offline/photo.png")), 2);
}

TEST_F(URLSaverTest, AFailedDownloadThatCannotBeServedSaysNoInternet)
{
    const auto answering = [](int status, const QByteArray& mode) {
        StandIn::Behaviour behaviour;
        behaviour.status = status;
        behaviour.mode = mode;
        return behaviour;
    };
    const struct {
        const char* what;
        QString path;
        std::optional<StandIn::Behaviour> behaviour;
    } cases[] = {
        {"no such file", "/offline/none.png", std::nullopt},
        {"server error", "/offline/photo.png", answering(500, "normal")},
        {"connection dropped", "/offline/photo.png", answering(0, "drop")},
    };
    for (const auto& c : cases) {
        server.reset();
        if (c.behaviour)
            server.setBehaviour(c.path, *c.behaviour);
        const std::optional<Report> report = fetch(server.url(c.path).toString());
        ASSERT_TRUE(report) << c.what;
        EXPECT_EQ(report->type, URLSaverEvent::NO_INTERNET) << c.what;
        EXPECT_EQ(report->precent, 0) << c.what;
        EXPECT_FALSE(URLSaver::deletFileIfExists(server.url(c.path).toString())) << c.what; // nothing kept
    }
}

TEST_F(URLSaverTest, ADownloadThatCannotBeWrittenStillCompletesAndIsNotKept)
{
    QTemporaryDir dir;
    const File blocker = File(dir.path()).child(QStringLiteral("plain-file"));
    blocker.writeAll("a file where a folder should be");
    const QString folder = blocker.child(QStringLiteral("offlines")).nativePath();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const std::optional<Report> report = fetch(photoUrl(), true, {}, folder);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->type, URLSaverEvent::LOAD_COMPLETE);
        EXPECT_EQ(report->loadedBytes, photoBytes());
        EXPECT_EQ(report->offlineTarget, QString(""));
        EXPECT_EQ(requestsFor(QStringLiteral("/offline/photo.png")), attempt);
    }
}

TEST_F(URLSaverTest, EscapesAlreadyInTheAddressAreLeftAsTheyAre)
{
    fetch(server.url(QStringLiteral("/offline/")).toString() + "photo.png?q=a%20b c&n=\u0645");
    const QList<StandIn::Request> requests = server.requests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.last().query, QByteArray("q=a%20b%20c&n=%D9%85"));
}

TEST_F(URLSaverTest, DocumentsGoToTheUserFolderOnlyWithThePermission)
{
    const QString url = server.url(QStringLiteral("/offline/report.pdf")).toString();
    const std::optional<Report> granted = fetch(url, true, QStringLiteral(".pdf"));
    ASSERT_TRUE(granted);
    EXPECT_TRUE(granted->offlineTarget.startsWith(QUrl::fromLocalFile(home_.path()).toString() + "/offlines/"));
    URLSaver::deletFileIfExists(url);

    StoragePermission::holdBack();
    const std::optional<Report> withheld = fetch(url, true, QStringLiteral(".pdf"));
    ASSERT_TRUE(withheld);
    EXPECT_TRUE(withheld->offlineTarget.startsWith(QUrl::fromLocalFile(Folders::storage()).toString() + "/offlines/"));
    EXPECT_TRUE(withheld->offlineTarget.endsWith(QStringLiteral(".pdf")));
}

TEST_F(URLSaverTest, LocalPathsAreServedOnlyFromTheDataAndDownloadFolders)
{
    LogCapture log;
    URLSaver saver;
    EXPECT_FALSE(saver.load(QString()));
    EXPECT_TRUE(log.contains(QStringLiteral("Requested Url is ''. are you serius??")));

    // An installed file is copied into "offlines" at the same relative path.
    const std::optional<Report> installed = fetch(QStringLiteral("Data/bgWork4"));
    ASSERT_TRUE(installed);
    EXPECT_TRUE(installed->wasLoadedBefor);
    const File copy = File(Folders::storage()).child(QStringLiteral("offlines/Data/bgWork4"));
    EXPECT_EQ(File::fromUrl(QUrl(installed->offlineTarget)), copy);
    EXPECT_EQ(installed->loadedBytes, File(Folders::data()).child(QStringLiteral("bgWork4")).readAll());

    // Data/, the downloads and the documents by their addresses; the maps stay untouched.
    const File document = File(Folders::home()).child(QStringLiteral("offlines/form.pdf"));
    ASSERT_TRUE(document.parent().makeFolder() && document.writeAll("%PDF-1.4"));
    for (const File& served : {copy, File(Folders::data()).child(QStringLiteral("bgWork4")), document}) {
        const std::optional<Report> own = fetch(served.url().toString());
        ASSERT_TRUE(own) << served.nativePath().toStdString();
        EXPECT_TRUE(own->wasLoadedBefor);
        EXPECT_EQ(own->loadedBytes, served.readAll());
    }
    EXPECT_FALSE(URLSaver::deletFileIfExists(copy.url().toString()));

    // The stores, the secrets' fallback file and the SQL cache lie in the
    // storage folder too: never served, and logged by file name alone.
    platform::storage::NamedStore::setDefaultFolder(Folders::storage() + QStringLiteral("/stores"));
    platform::secrets::SecretFile::write(QStringLiteral("token-id"), QStringLiteral("s3cret"));
    store(QStringLiteral("kept")).setValue(QStringLiteral("k"), 1);
    ASSERT_TRUE(store(QStringLiteral("kept")).flush());
    const File database = File(Folders::storage()).child(QStringLiteral("DB/saves3"));
    ASSERT_TRUE(database.parent().makeFolder() && database.writeAll("SQLite format 3"));
    const QString secrets =
        platform::storage::NamedStore(platform::storage::NamedStore::defaultFolder() + QStringLiteral("/private"),
                                      QStringLiteral("secrets"))
            .filePath();
    ASSERT_TRUE(File(secrets).exists());
    const QString refusedPaths[] = {
        QStringLiteral("/etc/passwd"), QStringLiteral("file:///etc/passwd"), QStringLiteral("Data/../../../etc/passwd"),
        QUrl::fromLocalFile(secrets).toString(), store(QStringLiteral("kept")).filePath(), database.url().toString(),
        QUrl::fromLocalFile(QCoreApplication::applicationFilePath()).toString()};
    for (const QString& refused : refusedPaths) {
        URLSaver outside;
        Listener heard(outside);
        EXPECT_FALSE(outside.load(refused)) << refused.toStdString();
        pumpPending();
        EXPECT_TRUE(heard.reports.isEmpty()) << refused.toStdString();
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Refused local path outside the data and download folders : secrets.store")));
    EXPECT_TRUE(log.captured().filter(Folders::storage()).isEmpty());
    restart();
}

// A list shows one installed icon in every row, each row with a downloader
// of its own: the copy is made once, never replaced while a row's picture is
// still being read from it.
TEST_F(URLSaverTest, AnInstalledFileIsCopiedOnceForEveryDownloaderThatAsks)
{
    const std::optional<Report> first = fetch(QStringLiteral("Data/bgWork4"));
    ASSERT_TRUE(first);
    const File copy = File::fromUrl(QUrl(first->offlineTarget));
    ASSERT_TRUE(copy.writeAll("being read"));
    const std::optional<Report> second = fetch(QStringLiteral("Data/bgWork4"));
    ASSERT_TRUE(second);
    EXPECT_EQ(File::fromUrl(QUrl(second->offlineTarget)), copy);
    EXPECT_EQ(copy.readAll(), QByteArray("being read")) << "the copy was made again";

    // A copy that went missing is made again.
    ASSERT_TRUE(copy.remove());
    const std::optional<Report> third = fetch(QStringLiteral("Data/bgWork4"));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->loadedBytes, File(Folders::data()).child(QStringLiteral("bgWork4")).readAll());
}

TEST_F(URLSaverTest, FilesOlderThanADateAreForgotten)
{
    ASSERT_TRUE(fetch(photoUrl()));
    const std::optional<Report> doc = fetch(server.url(QStringLiteral("/offline/report.pdf")).toString());
    ASSERT_TRUE(doc);
    URLSaver::deleteDatasOlderThan(QDateTime::fromMSecsSinceEpoch(clock().epoch() + 1));
    EXPECT_FALSE(File::fromUrl(QUrl(doc->offlineTarget)).exists());
    EXPECT_FALSE(URLSaver::deletFileIfExists(photoUrl()));
}

TEST_F(URLSaverTest, ADateWithoutAFileIsDownloadedAgainEveryTenSeconds)
{
    const QString path = QStringLiteral("/offline/photo.png");
    constexpr qint64 tenSeconds = 10000;
    platform::storage::NamedStore::shared(URLSaver::datesStoreName).setValue(photoUrl(), clock().epoch());
    StandIn::Behaviour failing;
    failing.status = 500;
    failing.times = 2;
    server.setBehaviour(path, failing);
    URLSaver saver;
    Listener listener(saver);
    EXPECT_FALSE(saver.load(photoUrl()));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // A try is over once its answer has been handled, and handling it sets
        // the retry. The clock stands still while the test waits for that, so
        // the retry falls due ten seconds from this very moment.
        ASSERT_TRUE(pumpUntil([&] { return downloadsUnderWay(path) == 0; })) << attempt;
        EXPECT_EQ(requestsFor(path), attempt);
        EXPECT_TRUE(listener.reports.isEmpty() || listener.reports.last().type == URLSaverEvent::LOADING) << attempt;
        advance(tenSeconds - 1);
        EXPECT_EQ(downloadsUnderWay(path), 0) << "not asked again before 10 s, after try " << attempt;
        advance(1);
        // The clock stands still while the server is waited for.
        EXPECT_TRUE(pumpUntil([&] { return requestsFor(path) == attempt + 1; }))
            << "asked again at 10 s, after try " << attempt;
    }
    const std::optional<Report> report = listener.end();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->type, URLSaverEvent::LOAD_COMPLETE);
    EXPECT_EQ(report->loadedBytes, photoBytes());
    EXPECT_EQ(requestsFor(path), 3);
}
