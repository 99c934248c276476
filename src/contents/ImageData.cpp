/*
 * Reads one picture record from its element, writes it back, and loads the picture into a
 * container for display. The constructor and exportXml share the same six attribute names, so a
 * name changed in one has to change in the other. loadTarget uses targURL as it stands at the
 * call, and its caller may get the container before the picture is in it.
 */
#include "contents/ImageData.h"

#include "contents/AttributeNumbers.h"
#include "contents/XmlWriting.h"
#include "TamriskLogger.h"
#include "platform/data/XmlElement.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/PictureLoader.h"

namespace contents {

using platform::display::Container;
using platform::display::Ref;

struct ImageData::Target
{
    // Declared before the loader and so destroyed after it, because the loader's callback holds
    // only a bare pointer to this container.
    Ref<Container> container = platform::display::make<Container>();
    platform::graphics::PictureLoader loader;
};

ImageData::ImageData(const platform::data::XmlElement& img)
{
    targURL = img.attribute(QStringLiteral("targ")).value_or("");
    width = AttributeNumbers::numberOrNaN(img.attribute(QStringLiteral("w")));
    height = AttributeNumbers::numberOrNaN(img.attribute(QStringLiteral("h")));
    x = AttributeNumbers::numberOrNaN(img.attribute(QStringLiteral("x")));
    y = AttributeNumbers::numberOrNaN(img.attribute(QStringLiteral("y")));
    text = img.attribute(QStringLiteral("text")).value_or("");
}

QString ImageData::exportXml() const
{
    return XmlWriting::element(QStringLiteral("img"), {{"text", text},
                                                       {"targ", targURL},
                                                       {"w", XmlWriting::number(width)},
                                                       {"h", XmlWriting::number(height)},
                                                       {"x", XmlWriting::number(x)},
                                                       {"y", XmlWriting::number(y)}});
}

Ref<Container> ImageData::loadTarget()
{
    if (!target_.made)
        target_.made = std::make_shared<Target>();
    Target& target = *target_.made;
    // Later calls reuse the same container, so an earlier picture has to go or the two would
    // stack.
    target.container->removeChildren();
    target.loader.onLoaded = [container = target.container.get()](const QImage& picture) {
        container->addChild(platform::display::make<platform::display::Bitmap>(picture, true));
    };
    // The address is copied, so the log names the one asked for even if targURL changes meanwhile.
    target.loader.onFailed = [url = targURL](const QString&) { TamriskLogger::log("target " + url + " not found"); };
    target.loader.load(targURL);
    return target.container;
}

} // namespace contents
