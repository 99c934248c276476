/*
 * Converts a page between its element in the page list and a record, and can also fill a record
 * for a page made at run time. The constructor reads the texts first, then the attributes of the
 * music and content elements, then the link lists, pictures and scroll settings. exportXml writes
 * the same element names back, leaving out what the constructor would fill in by default. Nested
 * links and pictures read and write themselves, and dynamicData exists only in memory.
 */
#include "contents/PageData.h"

#include "contents/AttributeNumbers.h"
#include "contents/XmlWriting.h"
#include "platform/data/XmlElement.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"

#include <algorithm>
#include <cmath>

namespace contents {

namespace {

using platform::data::XmlElement;

// A missing child and an empty one give the same empty text, so callers cannot tell them apart.
QString childText(const XmlElement& page, const QString& name)
{
    const std::optional<XmlElement> child = page.first(name);
    return child ? child->content() : QString("");
}

// Takes the direct link children in document order; each LinkData then reads its own nested links.
QList<LinkData> linksOf(const XmlElement& links)
{
    QList<LinkData> list;
    for (const XmlElement& link : links.children(QStringLiteral("link")))
        list.append(LinkData(link));
    return list;
}

// A volume that is no number is full; any other is kept within 0..1.
double volumeOf(const std::optional<QString>& text)
{
    if (!text)
        return 1;
    const double volume = AttributeNumbers::numberOrZero(text);
    // NaN is caught first, because it compares false with both bounds and clamp would hand it
    // back. A volume of 1.7 gives 1 and -0.5 gives 0.
    return std::isnan(volume) ? 1 : std::clamp(volume, 0.0, 1.0);
}

// Writes an element for an empty list too. The constructor tells links1 from links2 by position
// alone, so without an empty first element the second list would be read back as links1.
QString linksMarkup(const QList<LinkData>& links)
{
    QString markup;
    for (const LinkData& link : links)
        markup += link.exportXml();
    return XmlWriting::element(QStringLiteral("links"), {}, markup);
}

} // namespace

PageData::PageData(const XmlElement& page)
{
    id = page.attribute(QStringLiteral("id")).value_or("");
    musicURL = childText(page, QStringLiteral("music"));
    type = childText(page, QStringLiteral("type"));
    title = childText(page, QStringLiteral("title"));
    imageTarget = childText(page, QStringLiteral("image"));
    content = childText(page, QStringLiteral("content"));
    menuType = childText(page, QStringLiteral("menutype"));
    // childText took only the element's text, so the element is looked up again for its attribute.
    // Without a music element the volume keeps its default of 1.
    if (const std::optional<XmlElement> music = page.first(QStringLiteral("music")))
        musicVolume = volumeOf(music->attribute(QStringLiteral("v")));
    if (const std::optional<XmlElement> contentElement = page.first(QStringLiteral("content"))) {
        contentX = AttributeNumbers::numberOrNaN(contentElement->attribute(QStringLiteral("x")));
        contentY = AttributeNumbers::numberOrNaN(contentElement->attribute(QStringLiteral("y")));
        contentW = AttributeNumbers::numberOrNaN(contentElement->attribute(QStringLiteral("w")));
        contentH = AttributeNumbers::numberOrNaN(contentElement->attribute(QStringLiteral("h")));
        contentAlign = contentElement->attribute(QStringLiteral("align")).value_or("");
    }
    // The first links element fills links1 and the second links2; a third or later one is ignored.
    const QList<XmlElement> linkLists = page.children(QStringLiteral("links"));
    if (linkLists.size() > 0)
        links1 = linksOf(linkLists[0]);
    if (linkLists.size() > 1)
        links2 = linksOf(linkLists[1]);
    if (const std::optional<XmlElement> imageList = page.first(QStringLiteral("images")))
        for (const XmlElement& img : imageList->children(QStringLiteral("img")))
            images.append(ImageData(img));
    if (const std::optional<XmlElement> scroll = page.first(QStringLiteral("scroll"))) {
        // The presence of the element alone turns scrolling on, whatever its attributes hold.
        scrollAble = true;
        scrollWidth = AttributeNumbers::toUint32(scroll->attribute(QStringLiteral("w")));
        scrollHeight = AttributeNumbers::toUint32(scroll->attribute(QStringLiteral("h")));
        // Only the exact text "true" counts; "True", "1" or a missing attribute gives false.
        scrollEffect = scroll->attribute(QStringLiteral("effect")) == QStringLiteral("true");
    }
}

// The link takes just the page's id. Its level is -1, so it appends, its name is empty, and it
// does not carry the page's dynamicData.
LinkData PageData::createLinkForMe() const
{
    return LinkData().createLinkFor(this);
}

// Replaces the type, content, data and id and leaves the other fields alone. The class is stored
// by its registered name, so it can be exported as text. An empty pageId is kept as the id; only
// an absent one falls back to the timer.
PageData& PageData::createPageFor(const QMetaObject& pageClass, const QString& pageContent,
                                  const QVariant& data, const std::optional<QString>& pageId)
{
    type = platform::runtime::ClassRegistry::qualifiedName(&pageClass);
    content = pageContent;
    dynamicData = data;
    id = pageId.value_or(QString::number(platform::runtime::getTimer()));
    return *this;
}

QString PageData::exportXml() const
{
    XmlWriting::Attributes musicAttributes;
    // Left out at full volume, since the constructor reads a missing attribute as 1; a volume of
    // 0.4 is written.
    if (musicVolume != 1)
        musicAttributes.append({"v", XmlWriting::number(musicVolume)});
    QString markup = linksMarkup(links1) + linksMarkup(links2);
    markup += XmlWriting::textElement(QStringLiteral("music"), musicURL, musicAttributes);
    markup += XmlWriting::textElement(QStringLiteral("type"), type);
    markup += XmlWriting::textElement(QStringLiteral("menutype"), menuType);
    markup += XmlWriting::textElement(QStringLiteral("title"), title);
    markup += XmlWriting::textElement(QStringLiteral("image"), imageTarget);
    markup += XmlWriting::textElement(QStringLiteral("content"), content,
                                      {{"x", XmlWriting::number(contentX)},
                                       {"y", XmlWriting::number(contentY)},
                                       {"w", XmlWriting::number(contentW)},
                                       {"h", XmlWriting::number(contentH)},
                                       {"align", contentAlign}});
    // Written only when scrolling is on, because even a bare scroll element would read back as
    // scrollable.
    if (scrollAble)
        markup += XmlWriting::element(QStringLiteral("scroll"),
                                      {{"w", XmlWriting::number(scrollWidth)},
                                       {"h", XmlWriting::number(scrollHeight)},
                                       {"effect", scrollEffect ? "true" : "false"}});
    QString imagesMarkup;
    for (const ImageData& image : images)
        imagesMarkup += image.exportXml();
    // The constructor looks for pictures only inside an images element, so they need this wrapper.
    markup += XmlWriting::element(QStringLiteral("images"), {}, imagesMarkup);
    return XmlWriting::element(QStringLiteral("page"), {{"id", id}}, markup);
}

} // namespace contents
