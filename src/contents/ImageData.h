#pragma once

#include "platform/display/Container.h"

#include <QString>

#include <limits>
#include <memory>

namespace platform::data {
class XmlElement;
}

namespace contents {

// One picture of a page: where it is and where it goes, and a container of
// the record's own that shows it. A copy gets a container of its own.
class ImageData
{
public:
    ImageData() = default;
    explicit ImageData(const platform::data::XmlElement& img);

    QString exportXml() const;
    ImageData clone() const { return *this; }

    // Empties the record's container and starts loading the picture at
    // targURL; the picture joins the container, drawn smoothed, once it has
    // loaded. One that cannot be loaded is logged and the container stays empty.
    platform::display::Ref<platform::display::Container> loadTarget();

    QString targURL;
    double width = std::numeric_limits<double>::quiet_NaN();
    double height = std::numeric_limits<double>::quiet_NaN();
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    QString text = QString("");

private:
    struct Target;
    // Copies start without one, so that no two records share a container.
    struct OwnTarget
    {
        OwnTarget() = default;
        OwnTarget(const OwnTarget&) {}
        OwnTarget& operator=(const OwnTarget&) { return *this; }
        OwnTarget(OwnTarget&&) = default;
        OwnTarget& operator=(OwnTarget&&) = default;
        std::shared_ptr<Target> made;
    };
    OwnTarget target_;
};

} // namespace contents
