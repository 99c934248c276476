/*
 * Passes an address on only if its scheme is in a fixed list, to the installed handler or else to
 * the desktop's service. The check comes before either.
 */
#include "platform/system/UrlOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QStringList>

Q_LOGGING_CATEGORY(lcOpener, "platform.system")

namespace platform::system {

namespace {
UrlOpener::Handler& handler()
{
    static UrlOpener::Handler h;
    return h;
}
} // namespace

bool UrlOpener::isAllowed(const QUrl& url)
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                        QStringLiteral("tel"),  QStringLiteral("mailto"), QStringLiteral("geo"),
                                        QStringLiteral("market"), QStringLiteral("maps")};
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

bool UrlOpener::open(const QUrl& url)
{
    if (!isAllowed(url)) {
        // Logs the scheme alone, which keeps numbers and queries in the address out of the log.
        qCWarning(lcOpener) << "address not opened, its scheme is not allowed:" << url.scheme();
        return false;
    }
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandler(Handler h) { handler() = std::move(h); }

} // namespace platform::system
