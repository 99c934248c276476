/*
 * Centres the layout's hint_txt part in the viewer's area: the base class's setUp runs first, then
 * the position is worked out from rect.
 */
#include "darkBox/BinaryFile.h"

#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace darkBox {

PLATFORM_REGISTER_CLASS(darkBox::BinaryFile)

BinaryFile::BinaryFile()
    : hint_txt(&platform::screens::part<platform::display::DisplayObject>(*this, "hint_txt"))
{
}

void BinaryFile::setUp(const QRectF& newSize)
{
    DefaultImage::setUp(newSize);
    hint_txt->setX((rect.width() - hint_txt->width()) / 2);
    hint_txt->setY((rect.height() - hint_txt->height()) / 2);
}

} // namespace darkBox
