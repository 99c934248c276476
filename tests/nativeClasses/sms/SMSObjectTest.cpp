#include "nativeClasses/sms/SMSObject.h"
#include "nativeClasses/sms/TrustedSenders.h"

#include <gtest/gtest.h>

using nativeClasses::sms::SMSObject;
using nativeClasses::sms::TrustedSenders;
using platform::data::Value;

TEST(SMSObject, CopiesTheRecordWrappingNumbersInto32Bits)
{
    const SMSObject sms(Value::Object{{"id", qint64(4294967297)},
                                      {"type", 1},
                                      {"body", "code: 12 34:"},
                                      {"date", 1700000000000.0},
                                      {"address", "+989121234567"},
                                      {"time", -1},
                                      {"protocol", "7"}});
    EXPECT_EQ(sms.id, 1u);
    EXPECT_EQ(sms.type, "1");
    EXPECT_EQ(sms.body, "code: 12 34:");
    EXPECT_EQ(sms.date, "1700000000000");
    EXPECT_EQ(sms.address, "+989121234567");
    EXPECT_EQ(sms.time, 4294967295u);
    EXPECT_EQ(sms.protocol, 7u);

    const SMSObject empty{Value::Object{}};
    EXPECT_EQ(empty.id, 0u);
    EXPECT_TRUE(empty.body.isNull());
    EXPECT_TRUE(empty.address.isNull());
}

TEST(SMSObject, UnsignedNumbersFollowTheExtensionsWrapping)
{
    const std::pair<Value, quint32> cases[] = {
        {Value(2.9), 2},           {Value(-2.9), 4294967294u}, {Value(4294967296.5), 0},
        {Value("0x10"), 16},       {Value("twelve"), 0},      {Value(std::nan("")), 0},
        {Value(true), 1},          {Value(), 0},              {Value(Value::Array{1}), 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(SMSObject::unsignedOf(value), expected) << SMSObject::textOf(value).toStdString();
}

TEST(TrustedSenders, AnEmptySettingAdmitsEverySenderAndAListOnlyItsOwn)
{
    EXPECT_TRUE(TrustedSenders("").admits("anyone"));
    EXPECT_TRUE(TrustedSenders(" ; ,").admitsAnySender());

    const TrustedSenders trusted("+98 912 123 4567, Post-Office ;30004");
    const std::pair<const char*, bool> cases[] = {
        {"09121234567", true},   {"00989121234567", true}, {"9121234567", true},
        {"۰۹۱۲۱۲۳۴۵۶۷", true},   {" post-office ", true},  {"POST-OFFICE", true},
        {"30004", true},         {"300040", false},        {"09121234568", false},
        {"", false},             {"Post Office", false},
    };
    for (const auto& [address, admitted] : cases)
        EXPECT_EQ(trusted.admits(QString::fromUtf8(address)), admitted) << address;
}
