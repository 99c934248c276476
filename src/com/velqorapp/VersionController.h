#pragma once

#include "platform/events/Callback.h"
#include "platform/net/HttpRequest.h"

#include <QString>

namespace com::velqorapp {

// Asks the version service whether the installed version may still be used,
// at start and, when asked, again at every return to the foreground. The last
// answer that reads as XML is kept in the local store "versionControll", so
// the check decides without a connection as well; a service never reached,
// or an answer that is no XML, counts as current. Static.
class VersionController
{
public:
    VersionController() = delete;

    static inline const QString storeName = QStringLiteral("versionControll");

    // Set from the answer before the old-version callback runs: the message
    // and the link to this platform's store (empty unless it is a web or
    // store address, since it comes from outside).
    static inline QString hintText;
    static inline QString appStoreURL;

    // The request the application root sends: a POST of {"AppId":"<id>"}
    // as "application/json" to the service's address.
    static platform::net::HttpRequest versionRequest(const QString& serviceUrl, const QString& appId);

    // Sends the request and calls back with the outcome, possibly more than
    // once. The old-version callback gets the message alone when it takes one
    // argument, else the message (empty when shorter than two characters) and
    // the store link. Without a version text DevicePrefrence's appVersion is
    // taken. A later call replaces this one, its callbacks and its repetition.
    static void controllVersion(platform::events::Callback currentVersion, platform::events::Callback oldVersion,
                                const platform::net::HttpRequest& request, const QString& appVersion = QString(),
                                bool repeatOnActivation = false);

    // The version text compared: more than two parts become the first part,
    // ".", and the second left-padded with "0" to five characters; the rest
    // is dropped.
    static QString convertedVersion(const QString& version);
    // Whether the application's version may still be used against the service's.
    static bool isCurrent(const QString& serviceVersion, const QString& applicationVersion);
};

} // namespace com::velqorapp
