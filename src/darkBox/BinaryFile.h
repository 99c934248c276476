#pragma once

#include "darkBox/DefaultImage.h"

namespace darkBox {

// A file that cannot be shown: only the layout's hint, centred in the area.
class BinaryFile : public DefaultImage
{
    Q_OBJECT
public:
    Q_INVOKABLE BinaryFile();

    void setUp(const QRectF& newSize) override;

private:
    platform::display::DisplayObject* hint_txt;
};

} // namespace darkBox
