#pragma once

#include "darkBox/PictureKind.h"

namespace darkBox {

// A picture fitted into the area, centred, with pinch zoom.
class FlatImage : public PictureKind
{
    Q_OBJECT
public:
    Q_INVOKABLE FlatImage();

protected:
    void pictureLoaded(const QImage& picture) override;
};

} // namespace darkBox
