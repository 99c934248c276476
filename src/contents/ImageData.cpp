#include "contents/ImageData.h"

#include "contents/AttributeNumbers.h"
#include "contents/XmlWriting.h"
#include "platform/data/XmlElement.h"

namespace contents {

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

} // namespace contents
