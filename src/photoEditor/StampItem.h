#pragma once

#include "appManager/displayContentElemets/LightImage.h"

#include <QPointF>

namespace platform::events {
class GestureEvent;
}

namespace photoEditor {

// One stamp placed on the picture: dragged by a press, turned and scaled by
// two-finger gestures about the point where the gesture began.
class StampItem : public appManager::displayContentElemets::LightImage
{
    Q_OBJECT
public:
    Q_INVOKABLE StampItem();
    explicit StampItem(unsigned BackColor, double BackAlpha = 0);

    // Follows one gesture event: the begin point stays under the fingers.
    void gesture(const platform::events::GestureEvent& event);

    QPointF firstPoint;
};

}  // namespace photoEditor
