#pragma once

#include "darkBox/DefaultImage.h"
#include "darkBox/PictureLoader.h"

#include <QImage>

namespace darkBox {

// The kinds that show a decoded picture (flat, panorama, sphere): each show
// empties the kind, adds a fresh picture container and loads the target into
// it; hiding closes a load still running.
class PictureKind : public DefaultImage
{
    Q_OBJECT
public:
    void show(const QString& target = QString("")) override;
    void hide() override;

    platform::display::Container* container() const { return container_; }

protected:
    virtual void pictureLoaded(const QImage& picture) = 0;
    // Registers the container for pinch zoom over the kind's area.
    void zoomable();

private:
    PictureLoader loader_;
    platform::display::Container* container_ = nullptr;
};

} // namespace darkBox
