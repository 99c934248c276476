// The fields of a dialog's column and the Enter rule between them.
#include "popForm/PopMenuContenDisplay.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "platform/display/TextField.h"
#include "popForm/PopButton.h"
#include "popForm/PopField.h"
#include "popForm/PopFieldBoolean.h"
#include "popForm/PopFieldDate.h"
#include "popForm/PopFieldTime.h"
#include "popForm/PopMenuFieldTypes.h"

namespace popForm {

using platform::display::Ref;
using platform::display::TextField;
using platform::events::Callback;

std::optional<PopMenuContenDisplay::Look> PopMenuContenDisplay::takeFieldSample()
{
    return takeSample(*this, PopField::staticMetaObject);
}

// Each field leaves the display list while fields_ still holds it; emptying the vector first would
// lose the pointers needed to find the children.
void PopMenuContenDisplay::clearFields()
{
    for (const auto& field : fields_)
        removeFromParent(field.get());
    fields_.clear();
}

// Appends to fields_ without emptying it and returns the place below the last field, so the caller
// can go on from there. The gap ylist follows the last field too: from Y = 100, with heights 40
// and 60 and a gap of 10, the fields stand at 100 and 150 and the result is 220. An empty list
// returns Y unchanged.
double PopMenuContenDisplay::layOutFields(const PopMenuFields& fields, double Y, bool bands)
{
    for (std::size_t i = 0; i < fields.length(); ++i) {
        const double old = Y;
        const Ref<PopFieldInterface> field = makeField(fields, i);
        addChild(field);
        // Field looks stand from the left edge of their box; the column is
        // centred on x = 0. Labels and buttons may reach past the box.
        const platform::display::DisplayObject* back = field->getChildByName(QStringLiteral("back_mc"));
        // The bounds are taken in the field's own coordinates, so its present place does not
        // matter. A box from 0 to 300 has its centre at 150, and the field goes to x = -150.
        // Without a "back_mc" child the whole field is measured.
        const QRectF box = (back != nullptr ? back : field.get())->getBounds(field.get());
        field->setX(-box.center().x());
        field->setY(Y);
        Y += heightOf(*field) + ylist;
        fields_.push_back(field);
        // Fields 0, 2, 4 and so on get a band. It runs from the field's top to the next field's
        // top, so it covers the gap as well.
        if (bands && i % 2 == 0) {
            graphics().beginFill(0xFFFFFF, 0.5);
            graphics().drawRect(-W / 2, old, W, Y - old);
            graphics().endFill();
        }
    }
    return Y;
}

// A text field tells its own height: its label may stand above its top.
double PopMenuContenDisplay::heightOf(const PopFieldInterface& field)
{
    if (const auto* text = qobject_cast<const PopField*>(&field))
        return text->height();
    return field.height();
}

Ref<PopFieldInterface> PopMenuContenDisplay::makeField(const PopMenuFields& fields, std::size_t i)
{
    // The vectors are read at i without a range check, so they must all be as long as tagNames;
    // PopMenuFields::append keeps them so.
    switch (fields.popFieldType[i]) {
    case PopMenuFieldTypes::STRING:
    case PopMenuFieldTypes::PHONE:
    case PopMenuFieldTypes::CLICK:
    case PopMenuFieldTypes::RadioButton:
        return makeTextField(fields, i);
    case PopMenuFieldTypes::DATE:
        TamriskLogger::log("add date input field");
        return platform::display::make<PopFieldDate>(fields.tagNames[i], fields.fieldDefaultDate[i],
                                                     fields.isArabic[i], fields.languageDirection[i],
                                                     fields.backColor[i]);
    case PopMenuFieldTypes::TIME:
        TamriskLogger::log("add Time input field");
        return platform::display::make<PopFieldTime>(fields.tagNames[i], fields.fieldDefaultDate[i],
                                                     fields.isArabic[i], fields.languageDirection[i],
                                                     fields.backColor[i]);
    case PopMenuFieldTypes::BOOLEAN:
        TamriskLogger::log("add Boolean input field");
        return platform::display::make<PopFieldBoolean>(fields.tagNames[i], fields.booleanValues[i],
                                                        fields.isArabic[i], fields.languageDirection[i],
                                                        fields.backColor[i]);
    default:
        // A developer's fault: what was laid out before it stays.
        throw QString("This is undefined type of PopMenuField");
    }
}

Ref<PopFieldInterface> PopMenuContenDisplay::makeTextField(const PopMenuFields& fields, std::size_t i)
{
    // The four text kinds share one look and one setUp call; the switch below only adds what a tap
    // does or how a phone number is treated.
    const Ref<PopField> field = makeOfLook<PopField>(fieldLook_);
    field->setUp(fields.tagNames[i], fields.fieldDefaults[i], fields.keyBoards[i], fields.isPassWorld[i],
                 fields.editable[i], fields.isArabic[i], fields.numLines[i], fields.backColor[i],
                 fields.languageDirection[i], fields.maxCharacters[i], fields.fieldDefaultBooleans[i], false, false,
                 QStringLiteral("next"), Callback::bind(this, &PopMenuContenDisplay::onEnter), false,
                 fields.multiLineTag[i], fields.justify[i]);
    // The tap handlers capture this plain pointer, so they do not themselves keep the field alive.
    PopField* widget = field.get();
    switch (fields.popFieldType[i]) {
    case PopMenuFieldTypes::CLICK:
        Obj::setButton(widget, [this, widget] {
            // The map is built at the tap, so it carries the field's current value. A field "City"
            // holding "Paris" reports "City" as button id and title, with the map City = Paris, to
            // which the event's constructor adds its notice under "0".
            QVariantMap value;
            value.insert(widget->title(), widget->data());
            PopMenuEvent tapped(PopMenuEvent::FIELD_SELECTED, widget->title(), value, widget->title(), true);
            dispatchEvent(tapped);
        });
        break;
    case PopMenuFieldTypes::RadioButton:
        Obj::setButton(widget, [widget] { widget->switchRadioButton(); });
        break;
    case PopMenuFieldTypes::PHONE:
        widget->phoneControl = true;
        break;
    default:
        break;
    }
    return field;
}

// Enter in a text field: the keyboard moves on to the next field when that
// is a text field; on the last field (or one not found) the first button is pressed.
void PopMenuContenDisplay::onEnter(TextField* field)
{
    // When no field matches, i ends at fields_.size(), and the test below fails just as it does
    // for the last field. With three fields, index 0 moves on to 1, while index 2 and "not found"
    // (3) both reach the button.
    std::size_t i = 0;
    while (i < fields_.size()) {
        const auto* textField = qobject_cast<PopField*>(fields_[i].get());
        if (textField != nullptr && textField->textField() == field)
            break;
        ++i;
    }
    if (i + 1 < fields_.size()) {
        if (auto* next = qobject_cast<PopField*>(fields_[i + 1].get()))
            next->activateKeyBoard();
        // Returns even when the next field is not a text field: Enter then does nothing, and no
        // later field is looked for.
        return;
    }
    if (!slots_.empty() && slots_.front())
        slots_.front()->select();
}

// Writes new values into the fields already laid out, matched by tag; none is added or removed. A
// tag without a field is passed over, and a field whose tag is not in the content keeps its value.
// The inner break means that only the first field with a given tag is written.
void PopMenuContenDisplay::update(const PopMenuFields& content)
{
    for (std::size_t i = 0; i < content.length(); ++i) {
        for (const auto& field : fields_) {
            if (field->title() != content.tagNames[i])
                continue;
            if (qobject_cast<PopFieldDate*>(field.get()) != nullptr) {
                TamriskLogger::log("Update date");
                field->update(content.fieldDefaultDate[i]);
            } else {
                field->update(content.fieldDefaults[i]);
            }
            break;
        }
    }
}

QVariantMap PopMenuContenDisplay::fieldValues() const
{
    QVariantMap values;
    // Inserting under an existing key replaces its value, so of two fields with the same tag the
    // later one is kept. The map is sorted by tag, not by the order on screen.
    for (const auto& field : fields_)
        values.insert(field->title(), field->data());
    return values;
}

// The vector is a copy but its entries refer to the dialog's own fields: changing the list leaves
// the dialog alone, changing a field does not.
std::vector<Ref<PopFieldInterface>> PopMenuContenDisplay::getFields() const
{
    return fields_;
}

// The first field with the title answers, unlike in fieldValues: with two "Phone" fields holding 1
// and 2, this gives 1 and the map gives 2. An unknown title gives an invalid QVariant.
QVariant PopMenuContenDisplay::getFieldValue(const QString& fieldTitle) const
{
    for (const auto& field : fields_)
        if (field->title() == fieldTitle)
            return field->data();
    return {};
}

} // namespace popForm
