/*
 * Fills a button's options, turning a null title or picture address into an empty string.
 */
#include "popForm/PopButtonData.h"

namespace popForm {

PopButtonData::PopButtonData(const QString& Title, unsigned ButtonFrame, const QVariant& Id, bool Selectable,
                             bool addInSingleLine, bool ignoreButtonTypesForLining, const QString& imageURL,
                             const QVariant& DynamicData)
    : title(Title.isNull() ? QString("") : Title),
      selectable(Selectable),
      singleLine(addInSingleLine),
      buttonFrame(ButtonFrame),
      buttonImage(imageURL.isNull() ? QString("") : imageURL),
      ignoreButtonFrameOnLining(ignoreButtonTypesForLining),
      dynamicData(DynamicData)
{
    // A typed variant can be valid and still null, so both tests are needed for the id to stay
    // invalid.
    if (Id.isValid() && !Id.isNull())
        id = Id;
}

} // namespace popForm
