/*
 * Checks how far the root moves up when a text field low on the screen is selected, and that it
 * comes back when the field closes. The fixture gives the stage a soft keyboard; each test then
 * chooses the platform, builds the root, sets up the StageManager and sends the field's events by
 * hand. The platform and the lift switch are static, so they are set before build() and put back
 * by the destructor.
 */
#include "appManager/AppTestSupport.h"

#include "DevicePrefrence.h"
#include "FarsiInputCorrectionEvent.h"
#include "appManager/KeyboardLift.h"
#include "stageManager/StageManager.h"

#include <gtest/gtest.h>

namespace appmgrtest {

using platform::system::BuildKind;

class KeyboardLiftTest : public AppTest
{
protected:
    // The keyboard covers the stage's bottom: it starts at 624 and its height of 400 reaches 1024.
    KeyboardLiftTest() { stage().setSoftKeyboardRect(QRectF(0, 624, 768, appManager::KeyboardLift::portraitKeyboardHeight)); }
    ~KeyboardLiftTest() override
    {
        appManager::AppWithContent::changeKeyboardYPostion = true;
        DevicePrefrence::forgetRun();
    }

    // A field at that height in the root, selected and then closed.
    platform::display::TextField* fieldAt(double y)
    {
        // The root keeps the field alive after this local reference ends, so the returned plain
        // pointer is good as long as the field stays in the root.
        auto field = platform::display::make<platform::display::TextField>();
        field->setY(y);
        field->setHeight(60);
        root->addChild(field);
        return field.get();
    }
    void send(const QString& type, platform::display::TextField* field)
    {
        field->dispatchEvent(FarsiInputCorrectionEvent(type, field));
    }
};

TEST_F(KeyboardLiftTest, OnAndroidAFieldLowOnTheScreenRisesAboveTheKeyboardUntilItCloses)
{
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 Android 12");
    build();
    stageManager::StageManager::setUp(&stage());
    // The lower edge is at 840 + 60 = 900, leaving 124 below it, so the lift is 500 - 124 = 376.
    platform::display::TextField* low = fieldAt(840);
    send(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, low);
    // The keyboard and the room kept above it (400 + 100) less what lies below the field (1024 - 900).
    EXPECT_EQ(root->y(), -376);
    // The strip that fills the room under the lifted screen, on top of everything.
    const auto* strip = qobject_cast<platform::display::Shape*>(root->children().back().get());
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->visible());
    // The strip has the full 500 of keyboard and spare room, not just the 376 the root moved.
    EXPECT_EQ(strip->height(), 500);
    send(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED, low);
    EXPECT_EQ(root->y(), 0);
    EXPECT_FALSE(strip->visible());

    // This field ends at 160 and has 864 below it, more than the 500 needed, so the root stays at
    // 0.
    send(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, fieldAt(100));
    EXPECT_EQ(root->y(), 0);
}

TEST_F(KeyboardLiftTest, TheDesktopKeepsTheScreenStill)
{
    DevicePrefrence::assumePlatform(BuildKind::Desktop, "Linux 6.1");
    build();
    stageManager::StageManager::setUp(&stage());
    // The same height makes the root rise on Android, so only the platform can keep it still here.
    send(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, fieldAt(840));
    EXPECT_EQ(root->y(), 0);
}

TEST_F(KeyboardLiftTest, AnApplicationThatSwitchesTheLiftOffKeepsTheScreenStillOnAndroid)
{
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 Android 12");
    // Platform and field match the lifting case; this switch is the one difference.
    appManager::AppWithContent::changeKeyboardYPostion = false;
    build();
    stageManager::StageManager::setUp(&stage());
    send(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, fieldAt(840));
    EXPECT_EQ(root->y(), 0);
}

} // namespace appmgrtest
