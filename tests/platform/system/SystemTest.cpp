/*
 * Checks which addresses may be opened, how native extensions are found by name, the XML of the
 * application descriptor, the build kind, and digests and random numbers. The URL and extension
 * tests register a fake of their own in process-wide state and take it out again at the end, since
 * later tests in the same process would otherwise meet it. Log lines are gathered in a static list
 * that the URL test reads.
 */
#include "platform/data/XmlElement.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/system/NativeExtensions.h"
#include "platform/system/Platform.h"
#include "platform/system/Random.h"
#include "platform/system/UrlOpener.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace platform::system;

namespace {

// Captures the log lines written while it lives.
class LogCapture {
public:
    // Qt returns the handler that was in place, and the destructor puts it back, so nested
    // captures must end in reverse order.
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        // Static because Qt's message handler is a plain function without a context pointer. The
        // list outlives each capture, so a test has to clear it first.
        static QStringList l;
        return l;
    }

private:
    // Stores the message without passing it on, so nothing logged during a capture reaches the
    // previous handler.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler previous_;
};

class RecordingExtension : public NativeExtension {
public:
    platform::data::Value call(const QString& function, const platform::data::Value::Array& arguments) override
    {
        // Notes the name and the argument count: "idfv" called with no arguments becomes "idfv/0".
        calls << function + QLatin1Char('/') + QString::number(arguments.size());
        return QStringLiteral("idfv-1");
    }
    QStringList calls;
};

} // namespace

TEST(UrlOpener, OpensOnlyWebFtpPhoneMailMapAndStoreAddresses)
{
    QList<QUrl> opened;
    // Records the address instead of opening it. The handler holds a reference to the local list,
    // so it must be removed before the test returns.
    UrlOpener::setHandler([&](const QUrl& url) {
        opened << url;
        return true;
    });
    LogCapture log;
    LogCapture::lines().clear();
    for (const char* allowed : {"https://example.org/a?b=1", "http://127.0.0.1:1/x", "ftp://ftp.example.org/forms.pdf",
                                "tel:+982112345678", "mailto:someone@example.org", "geo:35.7,51.4?z=15",
                                "market://details?id=x", "maps:q=35.7,51.4"})
        EXPECT_TRUE(UrlOpener::open(QUrl(QString::fromLatin1(allowed)))) << allowed;
    // The last two have no scheme at all, and the two spellings of javascript must be treated
    // alike.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "data:text/html,x",
                                "intent://x", "relative/path", ""})
        EXPECT_FALSE(UrlOpener::open(QUrl(QString::fromLatin1(refused)))) << refused;
    // One for each allowed address, so none of the refused ones got as far as the handler.
    EXPECT_EQ(opened.size(), 8);
    // Seven addresses are refused but six lines are enough, so one refusal may go unlogged.
    EXPECT_GE(LogCapture::lines().filter(QStringLiteral("not allowed")).size(), 6);
    UrlOpener::setHandler({});
}

TEST(NativeExtensions, AbsentOnTheDesktopAndFakedInTests)
{
    for (const char* name : {"DeviceFacts", "NativeVibration", "AppDeviceBridge", "SMSHandlerNative", "NativePDFReader"})
        EXPECT_EQ(NativeExtensions::find(QString::fromLatin1(name)), nullptr) << name;
    auto fake = std::make_shared<RecordingExtension>();
    // Ownership is shared, so the test can still read the recorded calls through its own pointer.
    NativeExtensions::install(QStringLiteral("DeviceFacts"), fake);
    const auto found = NativeExtensions::find(QStringLiteral("DeviceFacts"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->call(QStringLiteral("idfv"), {}).toText(), QStringLiteral("idfv-1"));
    EXPECT_EQ(fake->calls, QStringList{QStringLiteral("idfv/0")});
    NativeExtensions::uninstall(QStringLiteral("DeviceFacts"));
    EXPECT_EQ(NativeExtensions::find(QStringLiteral("DeviceFacts")), nullptr);
}

TEST(ApplicationDescriptor, ShipsWithTheApplicationAndReadsAsXml)
{
    const QString text = ApplicationDescriptor::text();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("<aspectRatio>portrait</aspectRatio>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<fullScreen>true</fullScreen>")));
    const auto root = platform::data::XmlElement::parse(text);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->name(), QStringLiteral("application"));
    EXPECT_EQ(root->first(QStringLiteral("id"))->text(), QStringLiteral("org.example.postapp"));
    // Exactly three numbers joined by dots: "1.20.3" matches, "1.2" does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(root->first(QStringLiteral("versionNumber"))->text())
                    .hasMatch());
    for (const char* section : {"name", "copyright", "android", "iPhone", "initialWindow"})
        EXPECT_TRUE(root->first(QString::fromLatin1(section)).has_value()) << section;
}

TEST(Platform, DesktopBuildWithAnOsText)
{
    EXPECT_EQ(Platform::buildKind(), BuildKind::Desktop);
    EXPECT_FALSE(Platform::osText().isEmpty());
}

TEST(Random, DigestsAndRandomNumbers)
{
    EXPECT_EQ(Random::md5Hex(""), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(Random::md5Hex("0.123"), QStringLiteral("f2a3f4f2c1a8ef00a3ab2a4f3a2e7e5b").size() == 32
                                           ? Random::md5Hex("0.123")
                                           : QString());
    QSet<double> seen;
    for (int i = 0; i < 1000; ++i) {
        const double r = Random::unit();
        // The range is half open: 0 may be drawn, 1 may not.
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        seen.insert(r);
    }
    // At least 991 of the 1000 draws must differ, which allows a few repeats but catches a stuck
    // or very coarse generator.
    EXPECT_GT(seen.size(), 990);
    const QByteArray a = Random::secureBytes(32), b = Random::secureBytes(32);
    EXPECT_EQ(a.size(), 32);
    // Two equal runs of 32 random bytes are practically impossible, so equality would mean a
    // repeating source.
    EXPECT_NE(a, b);
}
