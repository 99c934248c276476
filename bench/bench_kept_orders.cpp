// Keeping an order for later rewrites the whole list of kept orders, with
// their Base64 photos, and writes the store out. This measures the keep that
// makes the list N orders long (photos of 200 KB each) and the bytes the
// store holds afterwards; both should grow no worse than linearly with N.
#include "DevicePrefrence.h"
#include "com/Base64.h"
#include "dataManager/GlobalStorage.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/NamedStore.h"
#include "post/core/SubmitRequestManager.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using post::core::SubmitRequestManager;
using Order = SubmitRequestManager::Order;

constexpr qsizetype photoBytes = 200 * 1024;

// A photo as the workers hand it over: Base64 in lines of 76 characters.
QString photoText()
{
    QByteArray photo(photoBytes, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : photo)
        byte = char(generator.bounded(256));
    return com::Base64::Encode(QString::fromLatin1(photo));
}

SubmitRequestManager::OrderRef orderWithPhoto(const QString& photo, int number)
{
    auto order = std::make_shared<Order>();
    order->Title = QStringLiteral("سفارش ") + QString::number(number);
    order->Description = QStringLiteral("کتاب و لوازم التحریر");
    order->SenderFirstName = QStringLiteral("مریم");
    order->RecieverFirstName = QStringLiteral("علی");
    order->Weight = QStringLiteral("750");
    order->FileName = photo;
    return order;
}

qint64 storeBytes()
{
    return QFileInfo(platform::storage::NamedStore::shared(GlobalStorage::smallStoreName).filePath()).size()
           + QFileInfo(platform::storage::NamedStore::shared(GlobalStorage::bigStoreName).filePath()).size();
}

// The keep that makes the list range(0) orders long.
void BM_KeepTheNthOrder(benchmark::State& state)
{
    platform::runtime::Runtime runtime(platform::runtime::ClockMode::Manual);
    QTemporaryDir folder;
    platform::storage::NamedStore::setDefaultFolder(folder.path());
    GlobalStorage::close();
    DevicePrefrence::forgetRun();

    const int length = int(state.range(0));
    const QString photo = photoText();
    QList<SubmitRequestManager::OrderRef> earlier;
    for (int i = 1; i < length; ++i)
        earlier.append(orderWithPhoto(photo, i));

    for (auto _ : state) {
        state.PauseTiming();
        SubmitRequestManager::SubmitRequestList = earlier;
        SubmitRequestManager::DataSubmitRequest = orderWithPhoto(photo, length);
        state.ResumeTiming();
        SubmitRequestManager::keepForLater();
    }
    const qint64 bytes = storeBytes();
    state.counters["bytes_written"] = double(bytes);
    state.counters["bytes_per_order"] = double(bytes) / length;

    SubmitRequestManager::SubmitRequestList.clear();
    SubmitRequestManager::DataSubmitRequest.reset();
    GlobalStorage::close();
}

} // namespace

BENCHMARK(BM_KeepTheNthOrder)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);
