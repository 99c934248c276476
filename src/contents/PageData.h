#pragma once

#include "contents/ImageData.h"
#include "contents/LinkData.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <limits>
#include <optional>

namespace platform::data {
class XmlElement;
}

namespace contents {

// One page of the page list: the class that shows it, its texts, its content
// rectangle, its scroll settings and its two link lists. Copies are deep,
// except dynamicData, which every copy shares (see LinkData).
class PageData
{
public:
    PageData() = default;
    // Reads a page element of the page list.
    explicit PageData(const platform::data::XmlElement& page);

    LinkData createLinkForMe() const;
    // Makes this the record of a page of that class, with the content and
    // data given, under pageId or else the milliseconds since start; returns it.
    PageData& createPageFor(const QMetaObject& pageClass, const QString& pageContent = QString(""),
                            const QVariant& dynamicData = QVariant(),
                            const std::optional<QString>& pageId = std::nullopt);
    // The page element that reads back as this record.
    QString exportXml() const;
    PageData clone() const { return *this; }

    QString id = QString("");
    QString musicURL = QString("");
    // The page's class, package and class joined with ".", or "home".
    QString type = QString("");
    QString title = QString("");
    QString imageTarget = QString("");
    QString content = QString("");
    QString menuType = QString("");
    double musicVolume = 1;
    double contentX = std::numeric_limits<double>::quiet_NaN();
    double contentY = std::numeric_limits<double>::quiet_NaN();
    double contentW = std::numeric_limits<double>::quiet_NaN();
    double contentH = std::numeric_limits<double>::quiet_NaN();
    QString contentAlign = QString("");
    QList<LinkData> links1;
    QList<LinkData> links2;
    QList<ImageData> images;
    bool scrollAble = false;
    // When both are non-zero the scroller scrolls (0, 0, w, h), else it measures the page.
    double scrollWidth = 0;
    double scrollHeight = 0;
    bool scrollEffect = false;
    QVariant dynamicData;
};

} // namespace contents
