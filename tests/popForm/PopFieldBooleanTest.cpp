/*
 * Drives a two-state form field on a test stage and checks its value, its CHANGE events and its
 * tick mark together. A tap goes through the stage to the field, flips data() and reports CHANGE,
 * while values written by code go in silently. The mark follows the state by frame or by
 * visibility.
 */
#include "popForm/PopFieldBoolean.h"

#include "FormFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace popForm {

using platform::display::Clip;

class PopFieldBooleanTest : public FormTest
{
protected:
    PopFieldBoolean& box(const QString& symbol = QStringLiteral("PopFieldBoolean"), bool start = false)
    {
        auto& field = placed<PopFieldBoolean>(symbol);
        field.setUp(QStringLiteral("قوانین را می‌پذیرم"), start);
        return field;
    }
    Clip* mark(PopFieldBoolean& on) { return qobject_cast<Clip*>(on.getChildByName("check_mc")); }
};

TEST_F(PopFieldBooleanTest, EachTapFlipsItAndSendsAChange)
{
    PopFieldBoolean& rules = box();
    Recorder events;
    events.listen(rules, {PopFieldBoolean::CHANGE});
    tap(rules.getBounds(&stage()).center());
    EXPECT_EQ(rules.data(), QVariant(true));
    stepFrames(3);
    // The mark is read only after three frame steps, which must be enough to reach its last frame
    // and, after the second tap, to return to frame 1.
    EXPECT_EQ(mark(rules)->currentFrame(), mark(rules)->totalFrames());
    tap(rules.getBounds(&stage()).center());
    EXPECT_EQ(rules.data(), QVariant(false));
    EXPECT_EQ(events.seen.size(), 2);
    stepFrames(3);
    EXPECT_EQ(mark(rules)->currentFrame(), 1);
}

TEST_F(PopFieldBooleanTest, UpdateReadsAValueAsYesOrNoWithoutAChange)
{
    PopFieldBoolean& rules = box(QStringLiteral("PopFieldBoolean"), true);
    EXPECT_EQ(rules.data(), QVariant(true));
    Recorder events;
    events.listen(rules, {PopFieldBoolean::CHANGE});
    // Values are judged by emptiness or zero, not by meaning: null, 0, 0.0 and the empty string
    // read as false, while 2 and even the text "no" read as true.
    const struct {
        QVariant value;
        bool yes;
    } cases[] = {
        {QVariant(), false},       {QVariant(true), true},  {QVariant(false), false},
        {QVariant(0), false},      {QVariant(2), true},     {QVariant(0.0), false},
        {QVariant(QString("")), false}, {QVariant(QString("no")), true},
        {QVariant(QDateTime::currentDateTime()), true},
    };
    for (const auto& c : cases) {
        rules.update(c.value);
        EXPECT_EQ(rules.data(), QVariant(c.yes)) << c.value.toString().toStdString();
    }
    // Ticks the box by code, so the null update that follows has something to clear. The recorder
    // is still listening, so setData() must be silent too.
    rules.setData(true);
    rules.update(QVariant());
    EXPECT_EQ(rules.data(), QVariant(false));
    EXPECT_TRUE(events.seen.isEmpty());
}

TEST_F(PopFieldBooleanTest, AMarkOfOneFrameShowsExactlyWhileTicked)
{
    // With one frame there is nothing to step to, so visibility is the only sign of the state.
    library.add(R"(<screens>
  <symbol name="OneFrameMark"><rect width="40" height="40" fill="#1B4F9C"/></symbol>
  <symbol name="PlainCheckBox" base="popForm.PopFieldBoolean">
    <rect name="back_mc" width="600" height="96" fill="#FFFFFF"/>
    <instance name="check_mc" symbol="OneFrameMark" x="540" y="28"/>
  </symbol>
</screens>)",
                "plain-check-box.xml");
    PopFieldBoolean& plain = box(QStringLiteral("PlainCheckBox"));
    EXPECT_FALSE(mark(plain)->visible());
    tap(plain.getBounds(&stage()).center());
    EXPECT_TRUE(mark(plain)->visible());
    plain.update(QVariant());
    EXPECT_FALSE(mark(plain)->visible());
}

} // namespace popForm
