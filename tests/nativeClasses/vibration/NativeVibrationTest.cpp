#include "nativeClasses/vibration/NativeVibration.h"

#include "DevicePrefrence.h"
#include "nativeClasses/RecordingExtension.h"

#include <gtest/gtest.h>

using nativeClasses::vibration::NativeVibration;
using platform::data::Value;
using platform::system::BuildKind;
using platform::system::NativeExtensions;

class NativeVibrationTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingExtension> vibration = RecordingExtension::installAs(NativeVibration::vibrationExtension);

    void TearDown() override
    {
        for (const QString& name : {NativeVibration::vibrationExtension, NativeVibration::feedbackExtension,
                                    NativeVibration::feedbackKindsExtension})
            NativeExtensions::uninstall(name);
        NativeVibration::forgetRun();
        DevicePrefrence::forgetRun();
    }
};

TEST_F(NativeVibrationTest, AndroidVibratesForItsDurations)
{
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 android");
    EXPECT_TRUE(NativeVibration::isSupported());
    NativeVibration::puls();
    NativeVibration::vibrate();
    NativeVibration::vibrateDynamic({100, 50, 100});

    const auto calls = vibration->callsOf("vibrate");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.at(0).arguments, Value::Array{40});
    EXPECT_EQ(calls.at(1).arguments, Value::Array{4000});
    EXPECT_EQ(vibration->callsOf("vibratePattern").at(0).arguments,
              (Value::Array{Value(Value::Array{100, 50, 100}), 0}));
}

TEST_F(NativeVibrationTest, ElsewhereThePulseFiresTheImpactGenerator)
{
    DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 16.1");
    auto generator = RecordingExtension::installAs(NativeVibration::feedbackExtension);
    auto kinds = RecordingExtension::installAs(NativeVibration::feedbackKindsExtension);
    kinds->answers.insert("impact", "IMPACT");

    NativeVibration::puls();
    NativeVibration::puls();
    NativeVibration::vibrate(1000);

    QStringList functions;
    for (const auto& call : generator->calls)
        functions << call.function;
    EXPECT_EQ(functions, (QStringList{"create", "fire", "prepare", "fire", "prepare"}));
    EXPECT_EQ(generator->calls.at(0).arguments, Value::Array{"IMPACT"});
    EXPECT_EQ(vibration->callsOf("vibrate").at(0).arguments, Value::Array{});
}

TEST_F(NativeVibrationTest, WithoutTheExtensionThereIsNoSupport)
{
    NativeExtensions::uninstall(NativeVibration::vibrationExtension);
    EXPECT_FALSE(NativeVibration::isSupported());
    NativeVibration::puls();
    NativeVibration::vibrate();
}
