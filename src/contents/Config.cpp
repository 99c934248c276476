/*
 * Keeps the settings as typed fields plus a map of extras, both filled by name from text. A name
 * is looked up among the declared fields first and then among the extras, and the kind of the
 * target decides how the text is converted. The file has to be loaded before the overrides are
 * applied, since an override is taken only for a name that already exists. The stage rectangles
 * are set apart from this by their own setters, and the page areas are computed from them at each
 * call, so they follow the stage and the menu sizes without being refreshed.
 */
#include "contents/Config.h"

#include "TamriskLogger.h"
#include "contents/TextFile.h"
#include "platform/data/EcmaNumber.h"

#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace contents {

namespace {

// The version service the application asks at start unless the settings name another.
const QString builtInVersionServiceUrl = QStringLiteral("https://version.post.example/api/version");

using Field = std::variant<QString Config::*, double Config::*, bool Config::*>;

// Ties a setting's name to the member it fills. The type held in the variant selects the
// conversion in set.
struct Declared
{
    const char* name;
    Field field;
};

// A new member needs an entry here to be reachable by name. Without one, its element in the file
// would become an extra and the member would keep its default.
const Declared declaredSettings[] = {
    {"domain", &Config::domain},
    {"wsdl", &Config::wsdl},
    {"maximomStageWidth", &Config::maximomStageWidth},
    {"maximomStageHeight", &Config::maximomStageHeight},
    {"debug1", &Config::debug1},
    {"debug2", &Config::debug2},
    {"debug3", &Config::debug3},
    {"debug4", &Config::debug4},
    {"debugStageHeight", &Config::debugStageHeight},
    {"debugStageWidth", &Config::debugStageWidth},
    {"internal_menu_height_top", &Config::internal_menu_height_top},
    {"internal_menu_height_bottom", &Config::internal_menu_height_bottom},
    {"internal_menu_width_left", &Config::internal_menu_width_left},
    {"internal_menu_width_right", &Config::internal_menu_width_right},
    {"skipAnimations", &Config::skipAnimations},
    {"version_controll_url", &Config::version_controll_url},
    {"createDownLoadLink", &Config::createDownLoadLink},
    {"activateURLCaller", &Config::activateURLCaller},
    {"reserveDomain", &Config::reserveDomain},
    {"placesApiKey", &Config::placesApiKey},
    {"placesApiDomain", &Config::placesApiDomain},
    {"gpsSimulationLog", &Config::gpsSimulationLog},
    {"smsTrustedSenders", &Config::smsTrustedSenders},
    {"smsCodeMarker", &Config::smsCodeMarker},
    {"appStoreLookupDomain", &Config::appStoreLookupDomain},
    {"appStorePagesDomain", &Config::appStorePagesDomain},
    {"appStoreDeveloperPage", &Config::appStoreDeveloperPage},
    {"playStoreDomain", &Config::playStoreDomain},
    {"cafeBazaarDomain", &Config::cafeBazaarDomain},
    {"myketDomain", &Config::myketDomain},
    {"onlineTestPage", &Config::onlineTestPage},
    {"transferIdleTimeout", &Config::transferIdleTimeout},
};

// Names that set refuses. Without this list such an element would be stored as an extra, beside
// the real rectangle.
const QStringList rectangleNames = {"stageRect",      "stageOrgRect", "deltaStageRect",
                                    "stageMovedRect", "pageRect",     "pageRectXY0"};

// The match is exact, including case; a null result means the name is an extra or unknown.
const Declared* findDeclared(const QString& name)
{
    for (const Declared& setting : declaredSettings)
        if (name == QLatin1String(setting.name))
            return &setting;
    return nullptr;
}

double toNumber(const QString& text)
{
    return platform::data::EcmaNumber::fromText(text);
}

// Any text but "false" (in any case) is yes, so 0, no and off are yes too.
bool toSwitch(const QString& text)
{
    // Empty text is no, so an empty element also turns off a switch that starts as true, such as
    // createDownLoadLink.
    return !text.isEmpty() && text.toLower() != QLatin1String("false");
}

// The longest run of hexadecimal digits after a leading "0x"; none without one.
std::optional<double> leadingHex(const QString& text)
{
    if (!text.startsWith(QLatin1String("0x")))
        return std::nullopt;
    // For "0x1Fz" the loop takes 1, then 1 * 16 + 15 = 31, and stops at z with end at 4, so the
    // result is 31. With "0xz" end stays at 2 and there is no number.
    static const QString hexDigits = QStringLiteral("0123456789abcdef");
    double number = 0;
    qsizetype end = 2;
    for (; end < text.size(); ++end) {
        const qsizetype digit = hexDigits.indexOf(text[end].toLower());
        if (digit < 0)
            break;
        number = number * 16 + double(digit);
    }
    return end > 2 ? std::optional<double>(number) : std::nullopt;
}

// Guesses the kind of an extra, trying a number first. So "007" becomes 7 and an empty element
// becomes 0; a setting that must stay text has to be a declared QString. A complete hexadecimal
// text is already a number by the ECMAScript rules, which leaves the later hex step for texts with
// something after the digits.
QVariant extraValueOf(const QString& text)
{
    const double number = toNumber(text);
    if (!std::isnan(number))
        return number;
    const QString lower = text.toLower();
    if (lower == QLatin1String("true"))
        return true;
    if (lower == QLatin1String("false"))
        return false;
    if (const auto hex = leadingHex(text))
        return *hex;
    return text;
}

// An extra given again keeps the kind its first value gave it.
QVariant sameKindAs(const QVariant& current, const QString& text)
{
    // An extra first read as 5 and then given "abc" becomes NaN and not the text, so readers can
    // rely on the type.
    switch (current.typeId()) {
    case QMetaType::Double:
        return toNumber(text);
    case QMetaType::Bool:
        return toSwitch(text);
    default:
        return text;
    }
}

} // namespace

Config::Config()
{
    TamriskLogger::log("Config starts");
    // Set before any loading, so that the file or an override can still replace it.
    version_controll_url = builtInVersionServiceUrl;
}

void Config::load(const QString& path)
{
    // If the file gives no document, the settings keep their defaults. When an element is
    // repeated, the later one wins.
    if (const std::optional<platform::data::XmlElement> root = TextFile::loadXml(path))
        for (const platform::data::XmlElement& setting : root->children())
            set(setting.name(), setting.content());
    // Only these two sizes fall back to 0 when their text is no number; other numeric settings
    // keep the NaN.
    if (std::isnan(debugStageHeight))
        debugStageHeight = 0;
    if (std::isnan(debugStageWidth))
        debugStageWidth = 0;
}

void Config::set(const QString& name, const QString& text)
{
    if (rectangleNames.contains(name)) {
        TamriskLogger::log("Rectangle values cannot be overriten by config xml");
        return;
    }
    if (const Declared* setting = findDeclared(name)) {
        // The lambda is compiled once for each member type, and if constexpr keeps just the
        // assignment that fits that type.
        std::visit(
            [&](auto member) {
                using Member = std::remove_cvref_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<Member, double>)
                    this->*member = toNumber(text);
                else if constexpr (std::is_same_v<Member, bool>)
                    this->*member = toSwitch(text);
                else
                    this->*member = text;
            },
            setting->field);
        return;
    }
    setExtra(name, text);
}

void Config::setExtra(const QString& name, const QString& text)
{
    const auto current = extras_.constFind(name);
    if (current != extras_.constEnd()) {
        extras_[name] = sameKindAs(*current, text);
        return;
    }
    TamriskLogger::log("Custom value is : " + text + " with the name of : " + name);
    extras_.insert(name, extraValueOf(text));
}

QVariant Config::value(const QString& name) const
{
    // A declared setting gives a valid QVariant even while its text is empty, so an invalid result
    // means the name is unknown.
    if (const Declared* setting = findDeclared(name))
        return std::visit([this](auto member) { return QVariant(this->*member); }, setting->field);
    return extras_.value(name);
}

bool Config::has(const QString& name) const
{
    // Declared names count even if the file leaves them out, but an extra counts only once it has
    // been set. This is what stops an override from creating new settings.
    return findDeclared(name) || extras_.contains(name);
}

void Config::addOverride(const QString& assignment)
{
    // Only queued here: an existing Config changes when applyOverrides runs. The list is static
    // and is kept after use, so later Config objects get the same entries until clearOverrides.
    commandLineOverrides_.append(assignment);
}

void Config::addServerOverrides(const QString& serverUrl)
{
    // The folders below are joined without a separator, so the slash is added if it is not there:
    // "host" becomes "host/", and reserveDomain "host/reserve/".
    const QString root = serverUrl.endsWith(QLatin1Char('/')) ? serverUrl : serverUrl + QLatin1Char('/');
    // The name domain2 is not declared, so its entry takes effect only if the settings file has
    // such an element; otherwise it is logged and skipped. The same holds for postalCodeMapBase
    // and servicesAndRulesUrl below.
    for (const char* address : {"domain", "domain2"})
        addOverride(QLatin1String(address) + QLatin1Char('=') + root);
    // The appointment server's answers lie in a folder of their own.
    addOverride(QStringLiteral("reserveDomain=") + root + QStringLiteral("reserve/"));
    addOverride(QStringLiteral("version_controll_url=") + root + QStringLiteral("version/check"));
    // The stand-in serves each app store's pages, and the places web API,
    // under a folder of its own.
    const std::pair<const char*, const char*> stores[] = {
        {"appStoreLookupDomain", "itunes"}, {"appStorePagesDomain", "itunes"}, {"playStoreDomain", "play"},
        {"cafeBazaarDomain", "cafebazaar"}, {"myketDomain", "myket"}, {"onlineTestPage", ""},
        {"placesApiDomain", "places"}};
    for (const auto& [setting, folder] : stores)
        addOverride(QLatin1String(setting) + QLatin1Char('=') + root + QLatin1String(folder));
    // The operator's outside pages: the stand-in's pages in their place.
    addOverride(QStringLiteral("postalCodeMapBase=") + root + QStringLiteral("postalcodemap"));
    addOverride(QStringLiteral("servicesAndRulesUrl=") + root + QStringLiteral("servicesandrules"));
}

void Config::clearOverrides()
{
    commandLineOverrides_.clear();
}

QStringList Config::pendingOverrides()
{
    // Environment entries come first, so for the same name the one from addOverride is applied
    // later and wins. A value in the variable cannot contain ";", whereas one passed to
    // addOverride can.
    QStringList all = qEnvironmentVariable(OVERRIDE_VARIABLE).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    all.append(commandLineOverrides_);
    return all;
}

void Config::applyOverrides()
{
    // The result is not needed here: an unknown name does not keep the following entries from
    // being applied.
    for (const QString& assignment : pendingOverrides())
        applyOverride(assignment);
}

bool Config::applyOverride(const QString& assignment)
{
    // Only the first "=" separates, so "a=b=c" sets a to "b=c" and addresses with query parts stay
    // whole.
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    const QString name = assignment.left(equals).trimmed();
    if (equals < 0 || !has(name)) {
        // The value may be a key or an address: only the name goes to the log.
        TamriskLogger::log("Settings override ignored, no such setting:", name);
        return false;
    }
    set(name, assignment.mid(equals + 1).trimmed());
    TamriskLogger::log("Settings override of", name);
    return true;
}

void Config::setStageOrgRect(const QRectF& rect)
{
    // The first rectangle with a width other than 0 is final, as the size differences are measured
    // from it. One of zero width can still be replaced.
    if (stageOrgRect_.width() != 0) {
        TamriskLogger::log("Stage size cannot change on Config");
        return;
    }
    stageOrgRect_ = rect;
    TamriskLogger::log("Staage size set on Config");
}

void Config::setStageRect(const QRectF& rect)
{
    stageRect_ = rect;
    TamriskLogger::log("Stage rectangle updated on config class");
}

QRectF Config::deltaStageRect() const
{
    return QRectF(0, 0, stageRect_.width() - stageOrgRect_.width(),
                  stageRect_.height() - stageOrgRect_.height());
}

QRectF Config::stageMovedRect() const
{
    TamriskLogger::log("_stageRect.y : " + TamriskLogger::text(stageRect_.y()));
    const QRectF delta = deltaStageRect();
    // The growth is split evenly between both sides. If the stage grew by 200 by 100 and its y is
    // 20, the corner lies at -100, -50 + 20 = -30.
    return QRectF(-delta.width() / 2, -delta.height() / 2 + stageRect_.y(), stageRect_.width(),
                  stageRect_.height());
}

QRectF Config::pageRect() const
{
    // What the menus leave free: a stage height of 1200 with 100 at the top and 80 at the bottom
    // gives a page at y 100 with height 1020.
    return QRectF(internal_menu_width_left, internal_menu_height_top,
                  stageRect_.width() - (internal_menu_width_left + internal_menu_width_right),
                  stageRect_.height() - (internal_menu_height_top + internal_menu_height_bottom));
}

QRectF Config::pageRectXY0() const
{
    const QRectF page = pageRect();
    return QRectF(0, 0, page.width(), page.height());
}

} // namespace contents
