#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <limits>

namespace platform::data {
class XmlElement;
}

namespace appManager {
class AppEventContent;
}

namespace contents {

class PageData;

// A link to a page or to an address outside the application: an entry of a
// page's link list, a history entry, or a row that a service reply fills.
// Copies are deep, except dynamicData: hold a pointer in it (a QObject* or a
// shared pointer) and every copy refers to the same object.
class LinkData
{
public:
    LinkData() = default;
    // Reads a link element of the page list, with its nested links.
    explicit LinkData(const platform::data::XmlElement& link);

    // Points this link at the page and returns it.
    LinkData& createLinkFor(const PageData* page, const QVariant& dynamicData = {}, std::int32_t level = -1,
                            const QString& name = QString(""));
    // The page change to this link.
    appManager::AppEventContent event(bool skipHistory = false, bool reload = false) const;
    // The link element that reads back as this link.
    QString exportXml() const;
    LinkData clone() const { return *this; }

    QList<LinkData> subLinks;
    QVariant dynamicData;
    QString name = QString("");
    QString id = QString("");
    QString iconURL = QString("");
    QString iconURL2 = QString("");
    // The history level of the page change: -1 appends, -2 replaces the last
    // entry, N of 0 or more keeps the first N entries and appends.
    std::int32_t level = -1;
    double w = std::numeric_limits<double>::quiet_NaN();
    double h = std::numeric_limits<double>::quiet_NaN();
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
};

} // namespace contents
