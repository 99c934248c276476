/*
 * Answers questions about the platform, the screen, the application's descriptor, its first run
 * and the device's id. Many answers are worked out when first asked and then kept in the one
 * DevicePrefrenceRun that run() returns, so later calls are cheap and agree with each other. The
 * price is an order of calls: whatever assumes or rules out something has to come before the
 * answer it affects is first asked. assumePlatform and forgetRun drop the whole state, so a screen
 * or a descriptor has to be given after them. The first-run mark and the random device id live in
 * storage and outlast the run.
 */
#include "DevicePrefrence.h"

#include "DevicePrefrenceRun.h"
#include "TamriskLogger.h"
#include "dataManager/GlobalStorage.h"
#include "platform/data/EcmaNumber.h"
#include "platform/data/XmlText.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/NamedStore.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/system/KeepAwake.h"
#include "platform/system/NativeExtensions.h"
#include "platform/system/Random.h"

#include <QtEndian>

#include <limits>

using platform::system::BuildKind;
using platform::system::Platform;

namespace {

DevicePrefrenceRun& run() { return DevicePrefrenceRun::current(); }

// Runs compute only while the answer is empty. A kept false is an answer too and is not worked out
// again; only a reset of the optional brings a new computation.
template <class Compute>
bool kept(std::optional<bool>& answer, Compute compute)
{
    if (!answer)
        answer = compute();
    return *answer;
}

BuildKind buildKind() { return run().kind.value_or(Platform::buildKind()); }

// The reference points into the run's state, so it must not be held across forgetRun or
// assumePlatform.
const QString& osText()
{
    if (!run().osText)
        run().osText = Platform::osText();
    return *run().osText;
}

const QString& versionText()
{
    if (!run().versionText)
        run().versionText = Platform::versionText();
    return *run().versionText;
}

bool onDevice() { return buildKind() != BuildKind::Desktop; }

// A missing element gives an empty text, the same as an element without content.
QString descriptorElement(const QString& name)
{
    const auto element = DevicePrefrence::appDescriptor().first(name);
    return element ? element->content() : QString("");
}

// A uniform number in [0, 1) from the system's cryptographic source.
double secureUnit()
{
    const QByteArray bytes = platform::system::Random::secureBytes(8);
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly. The largest result
    // is therefore (2^53 - 1) / 2^53, just below 1, with no rounding up to 1.
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData()) >> 11;
    return double(bits) / double(quint64(1) << 53);
}

// The id is made once and read back on later runs. An empty stored text counts as missing and is
// replaced.
QString storedRandomId()
{
    auto& store = platform::storage::NamedStore::shared(QStringLiteral("DevicePrefrence"));
    const platform::data::Value stored = store.value(QStringLiteral("key"));
    if (stored.isText() && !stored.toText().isEmpty())
        return stored.toText();
    const QString id = platform::system::Random::md5Hex(platform::data::EcmaNumber::toText(secureUnit()).toUtf8());
    store.setValue(QStringLiteral("key"), id);
    // Written out at once, so that an application that ends soon after still finds the same id
    // next time.
    store.flush();
    return id;
}

// Gives a null text when there is no extension, and an empty but not null one when the extension
// answers with something other than text. The callers tell the two apart with isNull.
QString extensionFact(const QString& function)
{
    const auto extension = platform::system::NativeExtensions::find(DevicePrefrence::deviceFactsExtension);
    if (!extension)
        return QString();
    const platform::data::Value fact = extension->call(function, {});
    return fact.isText() ? fact.toText() : QString("");
}

} // namespace

DevicePrefrenceRun& DevicePrefrenceRun::current()
{
    static DevicePrefrenceRun state;
    return state;
}

bool DevicePrefrence::isAndroid()
{
    // The build kind is needed as well as the name: a Linux desktop also contains "lin", but its
    // Desktop kind makes the answer false.
    return kept(run().android, [] { return onDevice() && osText().toLower().contains(QLatin1String("lin")); });
}

bool DevicePrefrence::isIOS()
{
    // notIOS is looked at only in this first computation, so itIsNotIOS has no effect once isIOS
    // has been answered.
    return kept(run().ios, [] {
        return !run().notIOS && onDevice() && osText().toLower().contains(QLatin1String("iph"));
    });
}

bool DevicePrefrence::isWindows()
{
    return kept(run().windows, [] { return osText().contains(QLatin1String("Windows")); });
}

bool DevicePrefrence::isMac()
{
    return kept(run().mac, [] { return osText().contains(QLatin1String("Mac")); });
}

// A build of another kind than Desktop still counts as a PC when its system is Windows or Mac.
bool DevicePrefrence::isItPC() { return !onDevice() || isWindows() || isMac(); }

void DevicePrefrence::itIsNotIOS() { run().notIOS = true; }

bool DevicePrefrence::isDebuggingMode()
{
    return kept(run().debugging, [] {
        auto* runtime = platform::runtime::Runtime::current();
        return (runtime != nullptr && runtime->application().debugging()) || Platform::isDebugging();
    });
}

// Works in inches, and both sides have to reach their minimum: 1600 x 2560 pixels at 320 dots per
// inch are 5 x 8 inches. A density of zero or less gives false before any division.
bool DevicePrefrence::isTabletScreen(double widthPixels, double heightPixels, double dotsPerInch)
{
    if (dotsPerInch <= 0)
        return false;
    return widthPixels / dotsPerInch >= tabletMinimomWidth && heightPixels / dotsPerInch >= tabletMinimomHeight;
}

void DevicePrefrence::setScreen(const Screen& screen)
{
    run().screen = screen;
    // The tablet answer is the one kept answer worked out from the screen, so it alone is dropped.
    run().tablet.reset();
}

bool DevicePrefrence::isTablet()
{
    return kept(run().tablet, [] {
        const Screen& s = run().screen;
        return isTabletScreen(s.widthPixels, s.heightPixels, s.dotsPerInch);
    });
}

// Without a runtime the application counts as active.
bool DevicePrefrence::isApplicationActive()
{
    auto* runtime = platform::runtime::Runtime::current();
    return runtime == nullptr || runtime->application().isActive();
}

void DevicePrefrence::setUp()
{
    waitForWindowFitting();
    // A second call in the same run must not read the mark again: it is 1 by now, and the first
    // run would stop being one.
    if (run().firstRunState)
        return;
    // The version is part of the key, so each new version has a first run of its own. With version
    // 1.2.0 the first start finds nothing under id_firstApp1.2.0 and keeps 0, so isFirstRun is
    // true for that whole run; the next start finds 1.
    const QString key = QStringLiteral("id_firstApp") + appVersion();
    const QVariant before = GlobalStorage::load(key);
    run().firstRunState = before.isValid() && !before.isNull() ? before.toDouble() : 0;
    GlobalStorage::save(key, 1);
}

bool DevicePrefrence::isFirstRun()
{
    setUp();
    return *run().firstRunState != 1;
}

// Whatever non-null value is stored counts, even 0 or false.
bool DevicePrefrence::isRankedBefor()
{
    const QVariant ranked = GlobalStorage::load(QStringLiteral("ranked_id_2"));
    return ranked.isValid() && !ranked.isNull();
}

// Only the parsed descriptor is dropped. A name or an orientation that was already asked for stays
// as kept, so this belongs before those questions.
void DevicePrefrence::assumeDescriptor(const QString& text)
{
    run().descriptor.reset();
    run().assumedDescriptor = text;
}

const platform::data::XmlElement& DevicePrefrence::appDescriptor()
{
    if (!run().descriptor) {
        const QString text = run().assumedDescriptor ? *run().assumedDescriptor
                                                     : platform::system::ApplicationDescriptor::text();
        // The kept text is the one that is parsed, without the root's attributes, and
        // appDescriptorText returns it in that form.
        run().descriptorText = platform::data::withoutRootAttributes(text);
        QString error;
        run().descriptor = platform::data::XmlElement::parse(run().descriptorText, &error);
        if (!run().descriptor) {
            TamriskLogger::log("The application descriptor cannot be read:", error);
            // An empty root stands in for a descriptor that cannot be parsed: element lookups then
            // give empty texts, and the error is logged once, not at each lookup. descriptorText
            // keeps the unparsed text, so the searches for orientation and full screen still work
            // on it.
            run().descriptor = platform::data::XmlElement::parse(QStringLiteral("<application/>"));
        }
    }
    return *run().descriptor;
}

QString DevicePrefrence::appDescriptorText()
{
    // Called for its side effect of filling descriptorText.
    appDescriptor();
    return run().descriptorText;
}

QString DevicePrefrence::appID() { return descriptorElement(QStringLiteral("id")); }

QString DevicePrefrence::appName()
{
    if (!run().name)
        run().name = descriptorElement(QStringLiteral("name"));
    return *run().name;
}

QString DevicePrefrence::appVersion() { return descriptorElement(QStringLiteral("versionNumber")); }

QString DevicePrefrence::copyright() { return descriptorElement(QStringLiteral("copyright")); }

// The part after the last dot: com.example.game gives game, and an id without a dot is returned
// whole.
QString DevicePrefrence::appIDName() { return appID().section(QLatin1Char('.'), -1); }

// Looks for the exact text, so blanks inside the element prevent a match. When the descriptor
// names neither orientation, isLandScape and isPortrait are both false.
bool DevicePrefrence::isLandScape()
{
    return kept(run().landscape, [] {
        return appDescriptorText().contains(QLatin1String("<aspectRatio>landscape</aspectRatio>"));
    });
}

bool DevicePrefrence::isPortrait()
{
    return kept(run().portrait, [] {
        return appDescriptorText().contains(QLatin1String("<aspectRatio>portrait</aspectRatio>"));
    });
}

bool DevicePrefrence::isFullScreen()
{
    return appDescriptorText().contains(QLatin1String("<fullScreen>true</fullScreen>"));
}

QString DevicePrefrence::DeviceUniqueId()
{
    if (!run().deviceId) {
        const QString own = extensionFact(QStringLiteral("idfv"));
        // isEmpty covers both a missing extension and one that gives no id; either way the stored
        // random id is used.
        run().deviceIdIsStored = own.isEmpty();
        run().deviceId = own.isEmpty() ? storedRandomId() : own;
    }
    // Logged on each call that returns the stored id, not only on the one that fetched it.
    if (run().deviceIdIsStored)
        TamriskLogger::log("A native unique-id extension would give a better device id than the stored random one");
    return *run().deviceId;
}

QString DevicePrefrence::getDeviceModel()
{
    const QString model = extensionFact(QStringLiteral("model"));
    // The substitute text is for a missing extension only; an extension that gives no model yields
    // an empty text. The name and the version below follow the same rule with the platform's own
    // texts.
    return model.isNull() ? QStringLiteral("No device-facts extension") : model;
}

QString DevicePrefrence::getDeviceName()
{
    const QString name = extensionFact(QStringLiteral("systemName"));
    return name.isNull() ? osText() : name;
}

QString DevicePrefrence::getDeviceVersion()
{
    const QString version = extensionFact(QStringLiteral("systemVersion"));
    return version.isNull() ? versionText() : version;
}

double DevicePrefrence::platformMajorVersion()
{
    const QString& text = versionText();
    const qsizetype blank = text.indexOf(u' ');
    bool isNumber = false;
    // Takes what lies between the first blank and the next comma: "ABC 33,1,2" gives 33. A text
    // without a blank, or "ABC 33.1", leaves isNumber false.
    const int major = blank < 0 ? 0 : text.mid(blank + 1).section(u',', 0, 0).trimmed().toInt(&isNumber);
    if (isNumber)
        return major;
    TamriskLogger::log(QStringLiteral("Version parsing error : ")
                       + QStringLiteral("no major version in \"%1\"").arg(text));
    // Infinity is above every finite number, so a test for a minimum version passes when the
    // version is unknown.
    return std::numeric_limits<double>::infinity();
}

void DevicePrefrence::systemIdleMode(bool KeepAwake)
{
    platform::system::KeepAwake::set(KeepAwake);
}

void DevicePrefrence::assumePlatform(BuildKind kind, const QString& osText, const QString& versionText)
{
    // Has to come first, or answers kept for the earlier platform would survive the new values.
    forgetRun();
    run().kind = kind;
    run().osText = osText;
    // A null text leaves the version to the platform; an empty one that is not null is taken as
    // given.
    if (!versionText.isNull())
        run().versionText = versionText;
}

// The first-run state goes too, so the next setUp reads the stored mark, which an earlier setUp
// has already set to 1.
void DevicePrefrence::forgetRun() { run() = DevicePrefrenceRun{}; }
