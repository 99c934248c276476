/*
 * Builds a dialog's event and copies it for further listeners.
 */
#include "popForm/PopMenuEvent.h"

namespace popForm {

PopMenuEvent::PopMenuEvent(const QString& type, const QVariant& ButtonID, std::optional<QVariantMap> enteredField,
                           const QString& ButtonTitle, bool bubble, const QVariant& ButtonData)
    : Event(type, bubble),
      buttonID(ButtonID),
      buttonTitle(ButtonTitle.isNull() ? QString("") : ButtonTitle),
      buttonData(ButtonData)
{
    if (!enteredField)
        return;
    field = std::move(*enteredField);
    // A missing key reads as an invalid QVariant, so absent and empty entries are treated alike.
    const QVariant zero = field.value(QStringLiteral("0"));
    if (!zero.isValid() || zero.isNull())
        field.insert(QStringLiteral("0"), fieldNotice);
}

PopMenuEvent PopMenuEvent::copy() const
{
    // The map is assigned afterwards, so an event made without fields gains no notice by being
    // copied.
    PopMenuEvent answer(type(), buttonID, std::nullopt, buttonTitle, false, buttonData);
    answer.field = field;
    return answer;
}

} // namespace popForm
