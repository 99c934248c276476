/*
 * Checks how orders are kept for later: the current order in DataSubmitRequest and its photo in
 * tempFile go through keepForLater() into SubmitRequestList, and must come back from the stores
 * after a restart. Most tests fill the current order with startOrder(), wait for the result with
 * keep() and compare the titles in the list. One test has a child process killed right after a
 * keep, to show that the keep alone reaches the disk.
 */
#include "post/ServiceTesting.h"

#include "FileManager.h"
#include "com/Base64.h"
#include "platform/data/ModelClass.h"
#include "post/webservice/type/SubmitRequestRespondModelTitle.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

using post::core::SubmitRequestManager;
using Order = SubmitRequestManager::Order;
using OrderRef = SubmitRequestManager::OrderRef;

namespace {

// Environment variable through which the parent test hands its store folder to the child process.
const char* const keptOrderFolder = "KEPT_ORDER_TEST_FOLDER";

class SubmitRequestManagerTest : public PostServiceTest {
protected:
    // Keeps the current order and waits until it is kept.
    bool keep()
    {
        // The result arrives through a callback, so the event loop must run until it does. A keep
        // that reports failure and one that never reports both give false.
        bool finished = false, kept = false;
        SubmitRequestManager::keepForLater([&](bool ok) {
            finished = true;
            kept = ok;
        });
        return pumpUntil([&] { return finished; }) && kept;
    }

    // A new current order with the title given and, when asked, a photo.
    void startOrder(const QString& title, const QByteArray& photo = {})
    {
        SubmitRequestManager::clearOfflineData();
        SubmitRequestManager::DataSubmitRequest->Title = title;
        if (photo.isEmpty())
            return;
        const platform::files::File file = FileManager::createNewFile(platform::files::File(storage.path()));
        ASSERT_TRUE(file.writeAll(photo));
        SubmitRequestManager::tempFile = file;
    }

    static QStringList keptTitles()
    {
        QStringList titles;
        for (const OrderRef& order : SubmitRequestManager::SubmitRequestList)
            titles << order->Title;
        return titles;
    }
};

} // namespace

TEST_F(SubmitRequestManagerTest, ANewRecordHoldsItsInitialValues)
{
    const Order order;
    EXPECT_EQ(order.ImageFile, "sample");
    for (const QString& text : {order.Description, order.Title, order.Weight, order.Destination, order.Origin,
                                order.DestinationShortName, order.OriginPlaceId, order.OriginLatitude, order.Prohibited}) {
        // QString's == treats null and empty as equal, so both properties are tested. The
        // difference matters for Id, where removal tells a null one from an empty one.
        EXPECT_TRUE(text.isEmpty() && !text.isNull());
    }
    for (const QString& none : {order.Id, order.RecieverFirstName, order.SenderLastName, order.SenderPostalCode,
                                order.RecieverMobileNumber, order.Volume, order.FileName, order.PriceSum}) {
        EXPECT_TRUE(none.isNull());
    }
    for (qint64 number : {qint64(order.Lafaf), qint64(order.LafafStatus), qint64(order.InsuranceType),
                          qint64(order.ParcelType), qint64(order.ParcelServiceType), qint64(order.SpsTls),
                          order.OriginId, order.DestinationId, qint64(order.OriginStateId),
                          qint64(order.DestinationStateId)}) {
        EXPECT_EQ(number, 0);
    }
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(order.InsurSayAmount));
    EXPECT_FALSE(order.IsSelected || order.NonStandardPackage || order.IsBreakable || order.IsLiquid);

    // Every caption names a field of the record.
    const auto modelClass = platform::data::ModelClass::of(QMetaType::fromType<Order>());
    ASSERT_TRUE(modelClass.has_value());
    EXPECT_EQ(post::webservice::type::SubmitRequestRespondModelTitle::nameArray.size(), 23);
    // Captions refer to fields by name only, so a renamed member shows up here.
    for (const auto& caption : post::webservice::type::SubmitRequestRespondModelTitle::nameArray)
        EXPECT_TRUE(modelClass->member(caption.name).has_value()) << caption.name.toStdString();

    // A page made while an order is under way leaves it alone.
    SubmitRequestManager::clearOfflineData();
    const OrderRef current = SubmitRequestManager::DataSubmitRequest;
    platform::display::make<SubmitRequestManager>();
    // Compares the pointers: the very same record must remain, not one with equal contents.
    EXPECT_EQ(SubmitRequestManager::DataSubmitRequest, current);
}

TEST_F(SubmitRequestManagerTest, KeptOrdersComeBackAfterARestartInOrderWithTheirPhotos)
{
    // 31 is odd, so the low byte of i * 31 runs through all 256 values, zero and those above 127
    // included; i = 9 gives 279, stored as 23.
    QByteArray photo;
    for (int i = 0; i < 5000; ++i)
        photo.append(char(i * 31));
    startOrder(QStringLiteral("first"), photo);
    // Copied before the keep, which empties tempFile; without the copy the file's removal could
    // not be checked.
    const platform::files::File photoFile = *SubmitRequestManager::tempFile;
    ASSERT_TRUE(keep());
    // The empty title and the InsuranceType of 0 set below do not come back as they are: after the
    // restart they read as untitled and 1.
    startOrder(QString());
    SubmitRequestManager::DataSubmitRequest->InsuranceType = 0;
    ASSERT_TRUE(keep());

    EXPECT_FALSE(photoFile.exists()) << "the photo lives on in the kept order only";
    EXPECT_FALSE(SubmitRequestManager::tempFile.has_value());
    EXPECT_TRUE(SubmitRequestManager::DataSubmitRequest->Id.isNull()) << "a new empty order follows";

    restart();
    ASSERT_EQ(keptTitles(), (QStringList{"first", SubmitRequestManager::untitled}));
    const Order& first = *SubmitRequestManager::SubmitRequestList[0];
    const Order& second = *SubmitRequestManager::SubmitRequestList[1];
    // The decoded text holds one character per byte, so toLatin1() gives back the original bytes.
    EXPECT_EQ(com::Base64::Decode(first.FileName).toLatin1(), photo);
    EXPECT_TRUE(second.FileName.isNull());
    EXPECT_EQ(second.InsuranceType, 1);
    EXPECT_NE(first.Id, second.Id);
    // The Id is Base64 of a text such as "12_345#678".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,4}_\\d+#\\d{1,8}$"))
                    .match(com::Base64::Decode(first.Id))
                    .hasMatch())
        << com::Base64::Decode(first.Id).toStdString();
}

// Run as a child process by the test below: keeps an order in the folder it
// is given and is killed at once, so nothing is written after the keep.
TEST_F(SubmitRequestManagerTest, DISABLED_KeepsAnOrderAndIsKilled)
{
    // SetUp() has already started the services on the child's own folder, so they are closed and
    // set up again on the parent's.
    platform::storage::NamedStore::setDefaultFolder(qEnvironmentVariable(keptOrderFolder));
    GlobalStorage::close();
    DevicePrefrence::forgetRun();
    post::core::Manager::setup();
    startOrder(QStringLiteral("kept before the kill"));
    ASSERT_TRUE(keep());
    // SIGKILL cannot be caught, so neither TearDown() nor a destructor gets a chance to write the
    // stores out.
    std::raise(SIGKILL);
}

// The tests' own restart writes the stores out and would hide a loss.
TEST_F(SubmitRequestManagerTest, AKeptOrderIsOnDiskAtOnce)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(keptOrderFolder), storage.path());
    child.setProcessEnvironment(environment);
    // Runs this same test program again. The filter repeats the test's name and must change with
    // it, and the flag is needed because gtest skips names starting with DISABLED_.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=SubmitRequestManagerTest.DISABLED_KeepsAnOrderAndIsKilled")});
    ASSERT_TRUE(child.waitForFinished(60000));
    // A child whose keep failed, or whose filter matched no test, exits normally and is caught
    // here.
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();

    // A new run on what the killed one left, with nothing of this one's memory.
    platform::storage::NamedStore::setDefaultFolder(storage.path());
    // SetUp() opened the stores before the child wrote to them, so that state is dropped before
    // they are read again.
    GlobalStorage::close();
    DevicePrefrence::forgetRun();
    post::core::Manager::setup();
    EXPECT_EQ(keptTitles(), QStringList{QStringLiteral("kept before the kill")});
}

TEST_F(SubmitRequestManagerTest, KeepingAnOpenedKeptOrderAgainRenewsItInPlace)
{
    startOrder(QStringLiteral("a"));
    ASSERT_TRUE(keep());
    startOrder(QStringLiteral("b"));
    ASSERT_TRUE(keep());

    // The row of a kept order opens that very record in the wizard.
    SubmitRequestManager::DataSubmitRequest = SubmitRequestManager::SubmitRequestList[0];
    // Copied first, because the keep writes a new Id into this same record.
    const QString oldId = SubmitRequestManager::DataSubmitRequest->Id;
    SubmitRequestManager::DataSubmitRequest->Weight = QStringLiteral("750");
    ASSERT_TRUE(keep());

    restart();
    ASSERT_EQ(keptTitles(), (QStringList{"a", "b"})) << "no copy is appended";
    EXPECT_EQ(SubmitRequestManager::SubmitRequestList[0]->Weight, "750");
    EXPECT_NE(SubmitRequestManager::SubmitRequestList[0]->Id, oldId);
}

TEST_F(SubmitRequestManagerTest, RemovingTickedOrdersRemovesEveryOrderWithTheirId)
{
    for (const char* title : {"a", "b", "c"}) {
        startOrder(title);
        ASSERT_TRUE(keep());
    }
    // A reference to the static list itself, so the assignment further down replaces what the
    // manager works on.
    auto& kept = SubmitRequestManager::SubmitRequestList;
    SubmitRequestManager::SubmitRequestSelectList = {kept[0], kept[2]};
    SubmitRequestManager::deleteSubmitRequest();
    EXPECT_EQ(keptTitles(), QStringList{"b"});
    EXPECT_TRUE(SubmitRequestManager::SubmitRequestSelectList.isEmpty());
    restart();
    EXPECT_EQ(keptTitles(), QStringList{"b"});

    // Records that share an Id go together, one right after the other or not;
    // ticked records without an Id take every record without one.
    const auto record = [](const QString& title, const QString& id) {
        auto order = std::make_shared<Order>();
        order->Title = title;
        order->Id = id;
        return order;
    };
    // x1 and x2 are neighbours while n1 and n2 have "e" between them, so removal must cover the
    // whole list. "e" has an empty but not null Id and therefore survives the tick without one.
    kept = {record("x1", "X"), record("x2", "X"), record("n1", QString()), record("e", ""), record("n2", QString()),
            record("y", "Y")};
    // The ticked records are separate objects that are not in the list, so only a match by Id can
    // remove anything.
    SubmitRequestManager::SubmitRequestSelectList = {record("tick", "X"), record("tick", QString())};
    SubmitRequestManager::deleteSubmitRequest();
    EXPECT_EQ(keptTitles(), (QStringList{"e", "y"}));
}
