/*
 * Loads a text map of icon names to character codes and answers look-ups from it. The constructor
 * does all the reading, and character only consults the finished table. A file that cannot be
 * opened leaves the table empty, so each look-up then gives nothing.
 */
#include "platform/screens/IconNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace platform::screens {

Q_DECLARE_LOGGING_CATEGORY(screensLog)

const IconNames& IconNames::shared()
{
    // Built on the first call, which must come after the application object exists, because the
    // path depends on it.
    static const IconNames names(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/Data/fonts/materialdesignicons-names.scss"));
    return names;
}

IconNames::IconNames(const QString& mapFile)
{
    QFile file(mapFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(screensLog).noquote() << "cannot read the icon names" << mapFile << ":" << file.errorString();
        return;
    }
    // At most four hex digits match, so a code fits one char16_t. A line "home": E0A1, stores
    // 0xE0A1 under home; lines of another form are passed over, and a repeated name keeps its last
    // code.
    static const QRegularExpression entry(QStringLiteral(R"re(^\s*"([a-z0-9-]+)"\s*:\s*([0-9A-Fa-f]{1,4})\s*,?\s*$)re"),
                                          QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(file.readAll());
    for (const QRegularExpressionMatch& m : entry.globalMatch(text))
        codes_.insert(m.captured(1), char16_t(m.captured(2).toUInt(nullptr, 16)));
    if (codes_.isEmpty())
        qCCritical(screensLog).noquote() << "no icon names in" << mapFile;
}

std::optional<QChar> IconNames::character(const QString& name) const
{
    const auto found = codes_.constFind(name);
    return found != codes_.constEnd() ? std::optional<QChar>(QChar(*found)) : std::nullopt;
}

}  // namespace platform::screens
