#pragma once

#include <QString>

namespace stageManager {

// One anchoring rule for the parts of an instance name: -1 moves them toward
// the left (top) edge, 1 toward the right (bottom) edge, anything else leaves
// that axis; resizeX and resizeY scale them with the stage on that axis.
struct StageOption {
    explicit StageOption(QString itemName, int xPosition = 0, int yPosition = 0, bool resizeByX = false,
                         bool resizeByY = false)
        : name(std::move(itemName)), XPose(xPosition), YPose(yPosition), resizeX(resizeByX), resizeY(resizeByY)
    {
    }

    QString name;
    int XPose;
    int YPose;
    bool resizeX;
    bool resizeY;
};

} // namespace stageManager
