#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace platform::graphics {

// What the EXIF data of a JPEG says of how its picture is turned.
struct ExifOrientation {
    // The bytes hold an EXIF segment whose first directory (the primary
    // picture's) could be read whole.
    bool hasExif = false;
    // That directory's Orientation entry (1 to 8 when well formed); none
    // when it has none.
    std::optional<quint16> orientation;

    bool operator==(const ExifOrientation&) const = default;
};

// Reads the first APP1 segment of a JPEG that carries EXIF data, in either
// byte order, and never reads past that segment's end. Anything that is not
// a JPEG, and a segment that is cut short or malformed, counts as no EXIF.
ExifOrientation readExifOrientation(const QByteArray& bytes);

}  // namespace platform::graphics
