#pragma once

#include <QString>

#include <limits>

namespace platform::data {
class XmlElement;
}

namespace contents {

// One picture of a page: where it is and where it goes.
class ImageData
{
public:
    ImageData() = default;
    explicit ImageData(const platform::data::XmlElement& img);

    QString exportXml() const;
    ImageData clone() const { return *this; }

    QString targURL;
    double width = std::numeric_limits<double>::quiet_NaN();
    double height = std::numeric_limits<double>::quiet_NaN();
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    QString text = QString("");
};

} // namespace contents
