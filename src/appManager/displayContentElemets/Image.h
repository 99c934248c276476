#pragma once

#include "platform/display/Clip.h"

#include <QString>

namespace appManager::displayContentElemets {

// The base of the picture elements: it remembers the address it shows and
// reports a tap on itself as a bubbling IMAGE_SELECTED.
class Image : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE Image();

    const QString& Url() const { return URL; }

    // Shows the picture at the address in a box of imageW x imageH; the base
    // shows nothing.
    virtual void setUp(const QString& imageURL, bool loadInThisArea = false, double imageW = 0, double imageH = 0,
                       double X = 0, double Y = 0, bool keepRatio = true);

protected:
    virtual void openMe();

    QString URL;
};

} // namespace appManager::displayContentElemets
