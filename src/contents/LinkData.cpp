/*
 * Reads a link element into a record, points a record at a page, and writes a record back as an
 * element. Reading and writing both recurse through subLinks, so a tree of links keeps its depth
 * and order. The two sides share their attribute names and must change together. dynamicData is
 * not written, so a link that is read back comes without it.
 */
#include "contents/LinkData.h"

#include "appManager/AppEventContent.h"
#include "contents/AttributeNumbers.h"
#include "contents/PageData.h"
#include "contents/XmlWriting.h"
#include "platform/data/XmlElement.h"

namespace contents {

LinkData::LinkData(const platform::data::XmlElement& link)
{
    for (const platform::data::XmlElement& subLink : link.children(QStringLiteral("link")))
        subLinks.append(LinkData(subLink));
    name = link.attribute(QStringLiteral("name")).value_or("");
    id = link.attribute(QStringLiteral("id")).value_or("");
    iconURL = link.attribute(QStringLiteral("icon")).value_or("");
    iconURL2 = link.attribute(QStringLiteral("icon2")).value_or("");
    const QString levelText = link.attribute(QStringLiteral("level")).value_or("");
    // A missing or empty level means append, so it becomes -1 without being parsed; "2" becomes 2,
    // which keeps the first two history entries.
    level = levelText.isEmpty() ? -1 : AttributeNumbers::toInt32(levelText);
    w = AttributeNumbers::numberOrZero(link.attribute(QStringLiteral("w")));
    h = AttributeNumbers::numberOrZero(link.attribute(QStringLiteral("h")));
    x = AttributeNumbers::numberOrZero(link.attribute(QStringLiteral("x")));
    y = AttributeNumbers::numberOrZero(link.attribute(QStringLiteral("y")));
}

// Changes only the id, data, level and name; icons, position, size and nested links stay as they
// were. A null page gives an empty id.
LinkData& LinkData::createLinkFor(const PageData* page, const QVariant& data, std::int32_t historyLevel,
                                  const QString& caption)
{
    id = page ? page->id : QString("");
    dynamicData = data;
    level = historyLevel;
    name = caption;
    return *this;
}

appManager::AppEventContent LinkData::event(bool skipHistory, bool reload) const
{
    return appManager::AppEventContent(*this, skipHistory, reload);
}

QString LinkData::exportXml() const
{
    QString nested;
    for (const LinkData& subLink : subLinks)
        nested += subLink.exportXml();
    return XmlWriting::element(QStringLiteral("link"),
                               {{"level", QString::number(level)},
                                {"name", name},
                                {"id", id},
                                {"icon", iconURL},
                                {"icon2", iconURL2},
                                {"w", XmlWriting::number(w)},
                                {"h", XmlWriting::number(h)},
                                {"x", XmlWriting::number(x)},
                                {"y", XmlWriting::number(y)}},
                               nested);
}

} // namespace contents
