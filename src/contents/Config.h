#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace contents {

// The settings of Data/config.xml. Besides the settings declared here it is an
// open record: every further element of the file becomes an extra field under
// its own name, read with value(). It also follows the stage and derives from
// it the page area that pages and the page container size themselves by.
class Config
{
public:
    Config();

    // Reads the settings file, a path relative to the application folder.
    void load(const QString& path);

    // Settings given at run time over the file's values, so that the
    // application and the tests can point the server addresses elsewhere
    // without editing the shipped file: first the entries of the environment
    // variable POST_SETTINGS_OVERRIDE ("name=value;name=value"), then those
    // the executable added with addOverride. Only settings this object already
    // has can be overridden.
    void applyOverrides();
    // One "name=value" entry; false (and logged) for an unknown name.
    bool applyOverride(const QString& assignment);
    static void addOverride(const QString& assignment);
    // Points every server address at one server, such as the local stand-in
    // that the --server switch names: the API servers at its root and the
    // version service at its "version/check", the operator's outside pages at
    // its own stand-ins of them.
    static void addServerOverrides(const QString& serverUrl);
    static void clearOverrides();
    static inline const char* const OVERRIDE_VARIABLE = "POST_SETTINGS_OVERRIDE";

    // A declared or extra setting by name; an invalid value when there is none.
    QVariant value(const QString& name) const;
    bool has(const QString& name) const;

    // The stage rectangles, copied in from the stage manager.
    void setStageOrgRect(const QRectF& rect);
    QRectF stageOrgRect() const { return stageOrgRect_; }
    void setStageRect(const QRectF& rect);
    QRectF stageRect() const { return stageRect_; }
    QRectF deltaStageRect() const;
    QRectF stageMovedRect() const;
    QRectF pageRect() const;
    QRectF pageRectXY0() const;

    QString domain;
    QString wsdl;
    double maximomStageWidth = 0;
    double maximomStageHeight = 0;
    bool debug1 = false;
    bool debug2 = false;
    bool debug3 = false;
    bool debug4 = false;
    double debugStageHeight = 0;
    double debugStageWidth = 0;
    double internal_menu_height_top = 0;
    double internal_menu_height_bottom = 0;
    double internal_menu_width_left = 0;
    double internal_menu_width_right = 0;
    bool skipAnimations = false;
    QString version_controll_url;
    bool createDownLoadLink = true;
    bool activateURLCaller = false;
    // Declared as texts so that an address or a key never turns into a number.
    QString reserveDomain;
    QString placesApiKey;
    // The places web API's endpoint; its requests add their own paths.
    QString placesApiDomain = QStringLiteral("https://maps.googleapis.com");
    // Desktop: a log of NMEA sentences replayed as the device's positions,
    // inside the application folder or absolute; without one the desktop has
    // no geolocation.
    QString gpsSimulationLog;
    // The senders whose SMS the reader announces, separated by "," or ";";
    // empty: every sender.
    QString smsTrustedSenders;
    // The word an SMS must hold for the sign-in pages to take a code from it;
    // empty: no message gives a code.
    QString smsCodeMarker;
    // The app stores that the developer page's store probes ask, and the
    // public page of the online test; only their paths are fixed by the probes.
    QString appStoreLookupDomain = QStringLiteral("https://itunes.apple.com");
    QString appStorePagesDomain = QStringLiteral("https://apps.apple.com");
    QString appStoreDeveloperPage;
    QString playStoreDomain = QStringLiteral("https://play.google.com");
    QString cafeBazaarDomain = QStringLiteral("https://cafebazaar.ir");
    QString myketDomain = QStringLiteral("https://myket.ir");
    QString onlineTestPage = QStringLiteral("https://www.example.com/");
    // Seconds without a byte after which a transfer is given up as failed.
    double transferIdleTimeout = 60;

private:
    // Sets one setting from its text by the rules of the settings file.
    void set(const QString& name, const QString& text);
    void setExtra(const QString& name, const QString& text);
    static QStringList pendingOverrides();

    QVariantMap extras_;
    QRectF stageRect_;
    QRectF stageOrgRect_;

    static inline QStringList commandLineOverrides_;
};

} // namespace contents
