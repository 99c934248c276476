/*
 * Fills one row of the order review from a link whose name is the caption and whose iconURL
 * carries the value or marks the photo row. setUp picks the frame first, then the texts, then
 * sizes the background to the value, and last decides on the tick from the type of the dynamic
 * data. The photo comes from the file shared in SubmitRequestManager and arrives through a
 * callback.
 */
#include "post/ui/linkItem/SubmitUserDataLinkItem.h"

#include "FileManager.h"
#include "Obj.h"
#include "appManager/displayContentElemets/LightImage.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/SubmitRequestUi.h"

#include <algorithm>

namespace post::ui::linkItem {

using appManager::displayContentElemets::LightImage;
using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::display::DisplayObject;
using platform::screens::part;
using post::ui::pages::SubmitRequestUi;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::SubmitUserDataLinkItem)

SubmitUserDataLinkItem::SubmitUserDataLinkItem()
    : LinkItem(false, false),
      tick_mc(&part<Clip>(*this, "tick_mc")),
      bg_mc(&part<DisplayObject>(*this, "bg_mc")),
      Rial_mc(&part<TitleText>(*this, "Rial_mc")),
      title_mc(&part<TitleText>(*this, "title_mc")),
      value_mc(&part<TextParag>(*this, "value_mc"))
{
    tick_mc->setVisible(false);
}

void SubmitUserDataLinkItem::setUp(const contents::LinkData& linkData)
{
    LinkItem::setUp(linkData);
    const bool isPhoto = linkData.iconURL == SubmitRequestUi::photoRow;
    // The frame is chosen before showPhoto runs, since the image is searched for among the row's
    // parts.
    gotoAndStop(isPhoto ? photoFrame : 1);
    if (isPhoto)
        showPhoto();

    title_mc->setUp(linkData.name);
    if (linkData.name == SubmitRequestUi::amountCaption) {
        value_mc->setUp(com::velqorapp::StringFunctions::currancyPrint(linkData.iconURL), false, false, false,
                        false, false, false);
        Rial_mc->setUp(rial);
    } else {
        // No scroller: a long value makes the row taller.
        value_mc->setUp(isPhoto ? QString("") : linkData.iconURL, true, true, false, false, false, false);
        Rial_mc->setUp(QString(""));
    }
    // The background follows the value but keeps a least height: a value 40 high gives 58, one 80
    // high gives 85.
    bg_mc->setHeight(std::max(value_mc->height() + backgroundMargin, leastBackground));

    // The stored type decides, not the value: a false still shows the tick part, on frame 1, while
    // a link without a bool hides it.
    const bool yesNo = linkData.dynamicData.metaType().id() == QMetaType::Bool;
    tick_mc->setVisible(yesNo);
    if (yesNo)
        tick_mc->gotoAndStop(linkData.dynamicData.toBool() ? 2 : 1);
}

void SubmitUserDataLinkItem::imSelected(Event*) {}

double SubmitUserDataLinkItem::height() const
{
    return LinkItem::height() + rowGap;
}

LightImage* SubmitUserDataLinkItem::photo() const
{
    return Obj::findThisClass<LightImage>(this, true);
}

void SubmitUserDataLinkItem::showPhoto()
{
    LightImage* image = photo();
    const auto& file = post::core::SubmitRequestManager::tempFile;
    // Without an image part or an existing file the row keeps its empty photo frame.
    if (image == nullptr || !file || !file->exists())
        return;
    // The callback holds a guarded pointer, so bytes that arrive after the image is gone are
    // dropped.
    QPointer<LightImage> shown(image);
    FileManager::loadFile(*file, true, [shown](const QByteArray& bytes) {
        if (shown)
            shown->setUpBytes(bytes, true);
    });
}

} // namespace post::ui::linkItem
