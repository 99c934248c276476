/*
 * Builds the list of a dialog's fields, one field at a time. An add operation makes a Row of
 * neutral values, sets what its kind needs and hands it to append, which spreads it over the
 * parallel vectors. Time fields take the way of date fields and then change the kind. The dialog
 * later reads the vectors by index, so the order of the calls is the order on screen.
 */
#include "popForm/PopMenuFields.h"

#include "popForm/PopMenuFieldTypes.h"

namespace popForm {

// Every vector gets exactly one entry per call, whatever the kind. A vector added to the class
// needs its push here too: length() looks at tagNames alone, and a shorter vector would be read
// past its end.
void PopMenuFields::append(const Row& row)
{
    tagNames.push_back(row.tag);
    fieldDefaults.push_back(row.defaultText);
    fieldDefaultDate.push_back(row.date);
    fieldDefaultBooleans.push_back(row.options);
    multiLineTag.push_back(row.multiLineTag);
    justify.push_back(row.justify);
    keyBoards.push_back(row.keyboard);
    isPassWorld.push_back(row.password);
    editable.push_back(row.editable);
    isArabic.push_back(row.arabic);
    booleanValues.push_back(row.booleanValue);
    numLines.push_back(row.lines);
    languageDirection.push_back(row.frame);
    backColor.push_back(row.color);
    popFieldType.push_back(row.kind);
    maxCharacters.push_back(row.maxCharacters);
}

void PopMenuFields::addField(const QString& tagName, const QVariant& fieldDefault, const QString& keyBoardType,
                             bool isPass, bool Editable, bool isArabic_v, unsigned numLine, unsigned frameForDirection,
                             unsigned fieldColorFrame, unsigned maxChar, bool MultiLineTag, bool Align)
{
    // Only here is a frame of 0 replaced; the other operations store the frame they are given.
    Row row(tagName, PopMenuFieldTypes::STRING, frameForDirection == 0 ? 1u : frameForDirection, fieldColorFrame);
    row.arabic = isArabic_v;
    row.defaultText = fieldDefault.isNull() ? QString("") : fieldDefault.toString();
    row.keyboard = keyBoardType.isNull() ? QStringLiteral("default") : keyBoardType;
    row.password = isPass;
    row.editable = Editable;
    row.lines = numLine;
    row.maxCharacters = maxChar;
    row.multiLineTag = MultiLineTag;
    row.justify = Align;
    append(row);
}

void PopMenuFields::addRadioListField(const QString& tagName, const QStringList& popFieldOptions,
                                      const QString& fieldDefault, bool isArabic_v, unsigned frameForDirection,
                                      unsigned fieldColorFrame, bool Align)
{
    // The options go into fieldDefaultBooleans. The default text is not checked against them.
    Row row(tagName, PopMenuFieldTypes::RadioButton, frameForDirection, fieldColorFrame);
    row.options = popFieldOptions;
    row.defaultText = fieldDefault.isNull() ? QString("") : fieldDefault;
    row.arabic = isArabic_v;
    row.justify = Align;
    append(row);
}

void PopMenuFields::addPhoneField(const QString& tagName, const QString& fieldDefault, bool isArabic_v,
                                  unsigned frameForDirection, unsigned fieldColorFrame, bool isEditable)
{
    // What is not set here keeps the Row's neutral value: one line, no password, justified.
    Row row(tagName, PopMenuFieldTypes::PHONE, frameForDirection, fieldColorFrame);
    row.defaultText = fieldDefault;
    row.keyboard = QStringLiteral("number");
    row.editable = isEditable;
    row.arabic = isArabic_v;
    row.maxCharacters = 50;
    append(row);
}

void PopMenuFields::addClickField(const QString& tagName, const QString& fieldDefault, bool isArabic_v,
                                  unsigned numLine, unsigned frameForDirection, unsigned fieldColorFrame)
{
    Row row(tagName, PopMenuFieldTypes::CLICK, frameForDirection, fieldColorFrame);
    row.defaultText = fieldDefault;
    row.arabic = isArabic_v;
    row.lines = numLine;
    append(row);
}

void PopMenuFields::addDateField(const QString& tagName, const QDateTime& fieldDefaultDates, bool Editable,
                                 bool isArabic_v, unsigned frameForDirection, unsigned fieldColorFrame)
{
    Row row(tagName, PopMenuFieldTypes::DATE, frameForDirection, fieldColorFrame);
    row.date = fieldDefaultDates;
    row.editable = Editable;
    row.arabic = isArabic_v;
    append(row);
}

void PopMenuFields::addTimeField(const QString& tagName, const QDateTime& fieldDefaultDates, bool Editable,
                                 bool isArabic_v, unsigned frameForDirection, unsigned fieldColorFrame)
{
    addDateField(tagName, fieldDefaultDates, Editable, isArabic_v, frameForDirection, fieldColorFrame);
    // Works because append has just put the new field last in every vector. Only its kind changes,
    // so the date, the editable flag and the frames stay as addDateField stored them.
    popFieldType.back() = PopMenuFieldTypes::TIME;
}

void PopMenuFields::addBooleanField(const QString& tagName, bool booleanValue, unsigned frameForDirection,
                                    unsigned fieldColorFrame, bool Arabic)
{
    Row row(tagName, PopMenuFieldTypes::BOOLEAN, frameForDirection, fieldColorFrame);
    // A Row starts with an empty text, so the null that marks a check box must be set explicitly.
    row.defaultText = QString();
    row.booleanValue = booleanValue;
    row.arabic = Arabic;
    append(row);
}

} // namespace popForm
