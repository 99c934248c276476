#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace popForm {

// The input fields of a dialog as parallel vectors, one entry per field in
// the order added; a field's index is its place in every vector. Duplicate
// tags are not refused: the later field's value wins in the answer.
class PopMenuFields
{
public:
    PopMenuFields() = default;

    std::size_t length() const { return tagNames.size(); }

    // A text field. A null default becomes "", any other value its text; a
    // null keyboard "default"; a skin frame of 0 frame 1.
    void addField(const QString& tagName, const QVariant& fieldDefault = QString(""),
                  const QString& keyBoardType = QStringLiteral("default"), bool isPass = false, bool Editable = true,
                  bool isArabic_v = true, unsigned numLine = 1, unsigned frameForDirection = 0,
                  unsigned fieldColorFrame = 1, unsigned maxChar = 0, bool MultiLineTag = false, bool Align = true);
    // A text field cycling through its options on each tap.
    void addRadioListField(const QString& tagName, const QStringList& popFieldOptions,
                           const QString& fieldDefault = QString(""), bool isArabic_v = true,
                           unsigned frameForDirection = 1, unsigned fieldColorFrame = 1, bool Align = true);
    // A phone number on the number keyboard, 50 characters at most.
    void addPhoneField(const QString& tagName, const QString& fieldDefault = QString(""), bool isArabic_v = true,
                       unsigned frameForDirection = 1, unsigned fieldColorFrame = 1, bool isEditable = true);
    // A text field tapped as a whole.
    void addClickField(const QString& tagName, const QString& fieldDefault = QString(""), bool isArabic_v = true,
                       unsigned numLine = 1, unsigned frameForDirection = 1, unsigned fieldColorFrame = 1);
    void addDateField(const QString& tagName, const QDateTime& fieldDefaultDates = {}, bool Editable = true,
                      bool isArabic_v = true, unsigned frameForDirection = 1, unsigned fieldColorFrame = 1);
    void addTimeField(const QString& tagName, const QDateTime& fieldDefaultDates = {}, bool Editable = true,
                      bool isArabic_v = true, unsigned frameForDirection = 1, unsigned fieldColorFrame = 1);
    void addBooleanField(const QString& tagName, bool booleanValue, unsigned frameForDirection = 1,
                         unsigned fieldColorFrame = 1, bool Arabic = true);

    // The field's tag: its label and its key in the answer.
    std::vector<QString> tagNames;
    // The initial text; "" for dates and times, null for check boxes.
    std::vector<QString> fieldDefaults;
    // The initial date of date and time fields; invalid for other kinds.
    std::vector<QDateTime> fieldDefaultDate;
    // The options of a radio field; empty for other kinds.
    std::vector<QStringList> fieldDefaultBooleans;
    std::vector<bool> multiLineTag;
    std::vector<bool> justify;
    // The soft keyboard's kind; null for kinds without typing.
    std::vector<QString> keyBoards;
    std::vector<bool> isPassWorld;
    std::vector<bool> editable;
    // Persian text, shaped right to left; for dates the Solar Hijri calendar.
    std::vector<bool> isArabic;
    // The initial state of a check box.
    std::vector<bool> booleanValues;
    std::vector<unsigned> numLines;
    // The field clip's skin frame (its writing direction).
    std::vector<unsigned> languageDirection;
    // The skin frame of the field's background.
    std::vector<unsigned> backColor;
    // A PopMenuFieldTypes value.
    std::vector<unsigned> popFieldType;
    // 0: no limit.
    std::vector<unsigned> maxCharacters;

private:
    // One field with every vector at its neutral value but the tag, the kind
    // and the frames; an add operation sets what its kind stores.
    struct Row {
        Row(const QString& tagName, unsigned fieldKind, unsigned skinFrame, unsigned colorFrame)
            : tag(tagName), kind(fieldKind), frame(skinFrame), color(colorFrame)
        {
        }
        QString tag;
        unsigned kind;
        unsigned frame;
        unsigned color;
        bool arabic = true;
        QString defaultText = QString("");
        QDateTime date;
        QStringList options;
        bool multiLineTag = false;
        bool justify = true;
        QString keyboard;
        bool password = false;
        bool editable = true;
        bool booleanValue = false;
        unsigned lines = 1;
        unsigned maxCharacters = 0;
    };
    void append(const Row& row);
};

} // namespace popForm
