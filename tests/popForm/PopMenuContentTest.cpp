/*
 * Checks the plain data a dialog is given and gives back: contents, button entries, field lists,
 * events and kinds. A content takes over a button list and a field list and completes the button
 * frames. The field list is a set of parallel vectors in which one index describes one field, so
 * the checks read across them by position. No dialog is built here; values are constructed and
 * compared directly.
 */
#include "popForm/PopMenuContent.h"

#include "popForm/PopMenuEvent.h"
#include "popForm/PopMenuFieldTypes.h"
#include "popForm/PopMenuTypes.h"

#include <gtest/gtest.h>

namespace popForm {

TEST(PopMenuContentTest, AContentOfNothingHasAnEmptyTextAndStartsAtTheTop)
{
    const PopMenuContent empty;
    EXPECT_EQ(empty.mainTXT, "");
    // QString treats null and empty as equal in a comparison, so the line above would pass for
    // both; isNull() tells them apart.
    EXPECT_FALSE(empty.mainTXT.isNull());
    EXPECT_FALSE(empty.haveField);
    EXPECT_EQ(empty.fieldDatas, nullptr);
    EXPECT_TRUE(empty.buttonList.empty());
    EXPECT_EQ(empty.displayObject, nullptr);
    EXPECT_TRUE(empty.resetScroll);
    EXPECT_FALSE(empty.justify);

    EXPECT_EQ(PopMenuContent(QString()).mainTXT, "") << "a null text is the empty text";
    // haveField follows the pointer, not the number of fields behind it.
    EXPECT_TRUE(PopMenuContent("", std::make_shared<PopMenuFields>()).haveField)
        << "a field list without fields still counts";
}

// One frame per button is the least the layout can read by index. With five buttons and {3, 3, 7},
// the last 7 is repeated for the fourth and fifth.
TEST(PopMenuContentTest, FramesRepeatTheLastGivenOrAreOne)
{
    struct Case {
        std::size_t buttons;
        std::vector<unsigned> given;
        std::vector<unsigned> expected;
    };
    const Case cases[] = {
        {3, {}, {1, 1, 1}},
        {5, {3, 3, 7}, {3, 3, 7, 7, 7}},
        {2, {4, 5, 6}, {4, 5, 6}},  // the extra frame is kept, and nothing reads it
    };
    for (const Case& c : cases) {
        std::vector<PopButtonEntry> buttons(c.buttons, PopButtonEntry("x"));
        const PopMenuContent content("", nullptr, buttons, nullptr, c.given);
        EXPECT_EQ(content.buttonsInterface, c.expected) << c.buttons << " buttons";
    }
}

TEST(PopMenuContentTest, TheButtonListIsACopyWhoseDataIsShared)
{
    auto data = std::make_shared<PopButtonData>("ok");
    std::vector<PopButtonEntry> buttons{PopButtonEntry("a"), PopButtonEntry(data)};
    const PopMenuContent content("", nullptr, buttons);
    // Growing the caller's vector does not reach the content, but an entry made from a shared
    // PopButtonData still points to the same object, so a later change of its title shows through.
    buttons.push_back(PopButtonEntry("b"));
    EXPECT_EQ(content.buttonList.size(), 2u);
    data->title = "changed";
    EXPECT_EQ(content.buttonList[1].title(), "changed");
}

TEST(PopMenuContentTest, AButtonWithATitleAloneHasTheDefaults)
{
    const PopButtonData data("x");
    EXPECT_EQ(data.buttonFrame, 1u);
    EXPECT_FALSE(data.id.isValid());
    // A title alone gives a visible button: frame 1, selectable, on a row of its own and with an
    // invalid id.
    EXPECT_TRUE(data.selectable);
    EXPECT_FALSE(data.singleLine);
    EXPECT_TRUE(data.ignoreButtonFrameOnLining);
    EXPECT_EQ(data.buttonImage, "");
    EXPECT_FALSE(data.dynamicData.isValid());

    EXPECT_EQ(PopButtonData("x", 2, 7).id, QVariant(7));
}

TEST(PopMenuContentTest, EntriesTellSpacersHiddenButtonsAndTheirNames)
{
    // An empty title makes a spacer; frame 0 in the button data makes a hidden button, which still
    // has a title and an id.
    const PopButtonEntry spacer("");
    const PopButtonEntry plain("yes");
    const PopButtonEntry hidden(std::make_shared<PopButtonData>("back", 0, 9));
    const PopButtonEntry withoutId(std::make_shared<PopButtonData>("more"));
    EXPECT_TRUE(spacer.isSpacer());
    EXPECT_FALSE(plain.isSpacer());
    EXPECT_FALSE(hidden.isSpacer());
    EXPECT_TRUE(hidden.isHidden());
    EXPECT_FALSE(plain.isHidden());
    // A plain entry has no id of its own and lends its title; an entry with data gives its id,
    // even when that is invalid.
    EXPECT_EQ(plain.nameId(), QVariant("yes"));
    EXPECT_EQ(hidden.nameId(), QVariant(9));
    EXPECT_EQ(hidden.title(), "back");
    EXPECT_FALSE(withoutId.nameId().isValid()) << "a button without an id matches by its name only";
}

TEST(PopMenuContentTest, AddingFieldsStoresEachKindWithTheNeutralValuesElsewhere)
{
    // The order of the calls gives the indexes used below, from 0 for the first "name" to 8 for
    // the second.
    PopMenuFields fields;
    fields.addField("name", QVariant(), QString());
    fields.addPhoneField("mobile");
    fields.addField("count", 12);
    fields.addBooleanField("agree", true);
    fields.addDateField("day", QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    fields.addTimeField("at");
    fields.addRadioListField("size", {"S", "M"}, QString());
    fields.addClickField("city", "Tehran", true, 2);
    fields.addField("name", "again");

    ASSERT_EQ(fields.length(), 9u);
    // Every add method has to append to every vector. One that skipped a vector would shift the
    // entries of all later fields in it.
    for (const auto* vector :
         {&fields.multiLineTag, &fields.justify, &fields.isPassWorld, &fields.editable, &fields.isArabic,
          &fields.booleanValues})
        EXPECT_EQ(vector->size(), 9u);

    // An invalid default becomes the empty text, not the null text that a check box gets below.
    EXPECT_EQ(fields.fieldDefaults[0], "");
    EXPECT_EQ(fields.keyBoards[0], "default");
    EXPECT_EQ(fields.languageDirection[0], 1u) << "addField turns frame 0 into 1";
    EXPECT_EQ(fields.popFieldType[0], PopMenuFieldTypes::STRING);

    // A phone field brings its own number keyboard and a limit of 50 characters.
    EXPECT_EQ(fields.keyBoards[1], "number");
    EXPECT_EQ(fields.maxCharacters[1], 50u);
    EXPECT_EQ(fields.popFieldType[1], PopMenuFieldTypes::PHONE);

    EXPECT_EQ(fields.fieldDefaults[2], "12") << "any other default is kept as its text";

    EXPECT_TRUE(fields.booleanValues[3]);
    EXPECT_TRUE(fields.fieldDefaults[3].isNull()) << "a check box has no default text";
    EXPECT_TRUE(fields.keyBoards[3].isNull());
    EXPECT_EQ(fields.popFieldType[3], PopMenuFieldTypes::BOOLEAN);

    EXPECT_EQ(fields.fieldDefaultDate[4].date(), QDate(2026, 3, 1));
    EXPECT_EQ(fields.fieldDefaults[4], "");
    EXPECT_EQ(fields.popFieldType[4], PopMenuFieldTypes::DATE);
    EXPECT_EQ(fields.popFieldType[5], PopMenuFieldTypes::TIME);
    // A field without a start has an invalid date in its place, so the index still lines up.
    EXPECT_FALSE(fields.fieldDefaultDate[5].isValid());

    // The options of a radio list are stored in fieldDefaultBooleans, despite its name; other
    // kinds hold an empty list there.
    EXPECT_EQ(fields.fieldDefaultBooleans[6], QStringList({"S", "M"}));
    EXPECT_EQ(fields.fieldDefaults[6], "");
    EXPECT_EQ(fields.popFieldType[6], PopMenuFieldTypes::RadioButton);
    EXPECT_TRUE(fields.fieldDefaultBooleans[0].isEmpty());

    EXPECT_EQ(fields.numLines[7], 2u);
    EXPECT_EQ(fields.popFieldType[7], PopMenuFieldTypes::CLICK);
    EXPECT_TRUE(fields.justify[7]);

    EXPECT_EQ(fields.tagNames[8], "name") << "duplicate tags are not refused";
}

// The decision rests on the value under "0", not on the key: an invalid QVariant there counts as
// nothing and is replaced, while "mine" stays. Without a map the result stays empty and gets no
// notice.
TEST(PopMenuContentTest, TheNoticeGoesUnderKeyZeroOfEveryGivenMapThatHoldsNothingThere)
{
    struct Case {
        const char* what;
        std::optional<QVariantMap> given;
        QVariantMap expected;
    };
    const QString notice = PopMenuEvent::fieldNotice;
    EXPECT_EQ(notice, "PopMenuFields on PopMenuEvents are no longer an Array");
    const Case cases[] = {
        {"no map", std::nullopt, {}},
        {"an empty map", QVariantMap(), {{"0", notice}}},
        {"two fields", QVariantMap{{"a", "1"}, {"b", true}}, {{"a", "1"}, {"b", true}, {"0", notice}}},
        {"a field tagged 0", QVariantMap{{"0", "mine"}}, {{"0", "mine"}}},
        {"a field tagged 0 without a value", QVariantMap{{"0", QVariant()}}, {{"0", notice}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopMenuEvent(PopMenuEvent::POP_BUTTON_SELECTED, 0, c.given).field, c.expected) << c.what;
}

TEST(PopMenuContentTest, EventsHaveTheirTypesAndOnlyTheFieldTapBubbles)
{
    // Listeners match these texts exactly, so their spelling is part of the interface.
    EXPECT_EQ(PopMenuEvent::POP_SHOWS, "popMenuShows");
    EXPECT_EQ(PopMenuEvent::POP_CLOSED, "popClosed");
    EXPECT_EQ(PopMenuEvent::POP_BUTTON_SELECTED, "buttonSelecte");
    EXPECT_EQ(PopMenuEvent::FIELD_SELECTED, "FIELD_SELECTED");

    const PopMenuEvent answer(PopMenuEvent::POP_BUTTON_SELECTED, 3, QVariantMap{{"a", 1}}, "ok", true, "data");
    // The copy is independent of the dispatched event and carries the type and all the answer's
    // values.
    const PopMenuEvent copy = answer.copy();
    EXPECT_FALSE(copy.bubbles());
    EXPECT_EQ(copy.type(), answer.type());
    EXPECT_EQ(copy.buttonID, QVariant(3));
    EXPECT_EQ(copy.buttonTitle, "ok");
    EXPECT_EQ(copy.buttonData, QVariant("data"));
    EXPECT_EQ(copy.field, answer.field);
    const PopMenuEvent plain(PopMenuEvent::POP_CLOSED);
    // The default id is the number 0, the same as the index of a first button, so the type has to
    // be looked at to tell a close from a press.
    EXPECT_EQ(plain.buttonID, QVariant(0));
    EXPECT_EQ(plain.buttonTitle, "");
}

TEST(PopMenuContentTest, KindsAreNewObjectsWithTheirFrame)
{
    PopMenuTypes caution = PopMenuTypes::CAUTION();
    EXPECT_EQ(caution.frame, 2u);
    EXPECT_EQ(caution.soundID, 2u);
    // Changing one caution must not leak into the next one, which would happen if CAUTION() handed
    // out a shared object.
    caution.frame = 5;
    EXPECT_EQ(PopMenuTypes::CAUTION().frame, 2u);
    EXPECT_EQ(PopMenuTypes::DEFAULT().type, 1u);
    EXPECT_EQ(PopMenuFieldTypes::dateType().type, PopMenuFieldTypes::DATE);
}

} // namespace popForm
