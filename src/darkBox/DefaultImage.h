#pragma once

#include "platform/display/Clip.h"

#include <QRectF>
#include <QString>

namespace darkBox {

// The base of the viewer's display kinds: a clip that fills the media area
// (rect, with its origin at 0, 0) and shows one sort of media.
class DefaultImage : public platform::display::Clip
{
    Q_OBJECT
public:
    DefaultImage() = default;

    virtual void setUp(const QRectF& newSize);
    virtual void hide();
    virtual void show(const QString& target = QString(""));

    QRectF rect;
};

} // namespace darkBox
