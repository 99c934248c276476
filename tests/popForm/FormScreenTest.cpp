#include "FormFixture.h"
#include "ZoneScope.h"
#include "platform/graphics/Bitmap.h"
#include "platform/render/Snapshot.h"
#include "popForm/PopField.h"
#include "popForm/PopFieldBoolean.h"
#include "popForm/PopFieldDate.h"
#include "popForm/PopFieldTime.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace popForm {

// A sign-up form of every kind of field, set up as a page does and drawn
// headless. POST_FORM_PICTURE names a PNG file to write the picture to, for
// looking at it.
class FormScreenTest : public FormTest
{
protected:
    ZoneScope zone{"Asia/Tehran"};
};

TEST_F(FormScreenTest, ASetUpFormDrawsEveryFieldInItsBox)
{
    const auto form = library.create(QStringLiteral("FormSample"));
    stage().addChild(form);
    const auto part = [&](const char* name) { return form->getChildByName(QString::fromLatin1(name)); };
    auto* name = qobject_cast<PopField*>(part("name_mc"));
    auto* mobile = qobject_cast<PopField*>(part("mobile_mc"));
    auto* password = qobject_cast<PopField*>(part("password_mc"));
    auto* birth = qobject_cast<PopFieldDate*>(part("birth_mc"));
    auto* time = qobject_cast<PopFieldTime*>(part("time_mc"));
    auto* rules = qobject_cast<PopFieldBoolean*>(part("rules_mc"));
    ASSERT_TRUE(name && mobile && password && birth && time && rules);

    name->setUp(QStringLiteral("نام و نام خانوادگی"), QStringLiteral("سارا احمدی")).required();
    mobile->setUp(QStringLiteral("شماره همراه"), QStringLiteral("09123456789"), QStringLiteral("phone"));
    mobile->phoneControl = true;
    password->setUp(QStringLiteral("رمز عبور"), QStringLiteral("secret"), QStringLiteral("default"), true);
    birth->setUp(QStringLiteral("تاریخ تولد"), QDateTime(QDate(1991, 8, 11), QTime(0, 0)), true);
    time->setUp(QStringLiteral("ساعت مراجعه"), QDateTime(QDate(2025, 1, 1), QTime(9, 30)), true);
    rules->setUp(QStringLiteral("قوانین را می‌پذیرم"), true);
    stepFrames(8);

    platform::graphics::Bitmap picture(int(stage().stageWidth()), int(stage().stageHeight()), false);
    ASSERT_TRUE(platform::render::drawStage(picture, stage()));
    if (const QString file = qEnvironmentVariable("POST_FORM_PICTURE"); !file.isEmpty())
        picture.image().save(file);

    EXPECT_EQ(mobile->data().toString(), "00989123456789");
    EXPECT_EQ(birth->yearTF->text(), "1370");
    EXPECT_EQ(rules->data(), QVariant(true));
    // The labels of filled fields have risen above their boxes.
    for (const PopField* field : {name, mobile, password}) {
        const auto* label = qobject_cast<platform::display::Clip*>(field->getChildByName("tag_txt"));
        EXPECT_EQ(label->currentFrame(), label->totalFrames());
    }
    // Each box is drawn in the surface colour where no text lies.
    const QRectF box = name->backgorund()->getBounds(&stage());
    EXPECT_EQ(picture.image().pixel(int(box.left() + 30), int(box.bottom() - 8)) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace popForm
