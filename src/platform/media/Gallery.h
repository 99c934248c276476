#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/media/Media.h"
#include "platform/media/Permission.h"

#include <QRectF>

#include <functional>
#include <optional>

namespace platform::media {

// The device's picture gallery: a picker to choose a picture from, and a
// place to add pictures to.
class Gallery {
public:
    virtual ~Gallery() = default;

    virtual bool canBrowseForPictures() const = 0;
    virtual bool canAddPictures() const = 0;
    // The permission the gallery needs; null on a platform that asks none.
    virtual Permission* permission() = 0;
    // Opens the picker, on a tablet next to `anchor` (stage coordinates).
    // Later, as an event, either a picture is chosen or the picker is closed
    // without a choice.
    virtual void browseForPicture(const std::optional<QRectF>& anchor, std::function<void(Media)> onSelect,
                                  std::function<void()> onCancel) = 0;
    // Adds the picture; the gallery confirms nothing.
    virtual void addPicture(const graphics::Bitmap& picture) = 0;
};

} // namespace platform::media
