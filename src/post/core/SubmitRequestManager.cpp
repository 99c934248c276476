/*
 * Moves an order from the wizard to the stored list of kept orders and back, on static state that
 * the derived pages share. Keeping an order runs through callbacks: the photo file is read,
 * converted to Base64 and put in the order, and then the list is changed and saved. The order is
 * captured at the start, so the steps work on the same record even if another becomes current
 * meanwhile. Loading builds new records, so code that carries ticks across a load must match them
 * by Id, not by pointer.
 */
#include "post/core/SubmitRequestManager.h"

#include "FileManager.h"
#include "TamriskLogger.h"
#include "com/Base64.h"
#include "dataManager/GlobalStorage.h"
#include "platform/runtime/Timer.h"
#include "wrokersJob/WorkerFunctions.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QVariantList>

#include <algorithm>

namespace post::core {

namespace {

// The workers answer a failure with a message, which holds characters that
// Base64 text (wrapped in lines or not) never does.
bool isBase64Text(const QVariantList& result)
{
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/=\\n]*$"));
    return result.size() == 1 && result[0].metaType().id() == QMetaType::QString
           && base64.match(result[0].toString()).hasMatch();
}

// Callers may pass no callback, as keepForLater does by default; calling an empty std::function
// would throw.
void finish(const std::function<void(bool)>& done, bool kept)
{
    if (done)
        done(kept);
}

} // namespace

SubmitRequestManager::SubmitRequestManager()
{
    // A page made later carries on with the order that an earlier page began.
    if (!DataSubmitRequest)
        DataSubmitRequest = std::make_shared<Order>();
}

void SubmitRequestManager::clearOfflineData()
{
    DataSubmitRequest = std::make_shared<Order>();
}

void SubmitRequestManager::saveSubmitRequest()
{
    // The store gets copies of the records, not the shared pointers, so later edits of a record
    // stay out of the saved value until the next save.
    QList<Order> orders;
    orders.reserve(SubmitRequestList.size());
    for (const OrderRef& order : SubmitRequestList)
        orders.append(*order);
    GlobalStorage::save(submitRequestId, QVariant::fromValue(orders));
    GlobalStorage::writeOut();
}

void SubmitRequestManager::loadSubmitRequest()
{
    QVariant stored = QVariant::fromValue(QList<Order>());
    // Cleared before the lookup, so that an empty store leaves an empty list rather than the
    // previous one.
    SubmitRequestList.clear();
    if (!GlobalStorage::loadObject(submitRequestId, stored).isValid())
        return;
    for (const Order& order : stored.value<QList<Order>>())
        SubmitRequestList.append(std::make_shared<Order>(order));
}

void SubmitRequestManager::deleteSubmitRequest()
{
    for (const OrderRef& ticked : SubmitRequestSelectList) {
        const QString id = ticked->Id;
        SubmitRequestList.removeIf([&id](const OrderRef& kept) {
            // QString's == treats null and empty as equal; the second test keeps an order with a
            // null Id apart from one with an empty Id.
            return kept->Id == id && kept->Id.isNull() == id.isNull();
        });
    }
    saveSubmitRequest();
    SubmitRequestSelectList = {};
}

void SubmitRequestManager::attachPhoto(std::function<void(bool)> done)
{
    const OrderRef order = DataSubmitRequest;
    if (!order || !tempFile || !tempFile->exists()) {
        // An order without a photo file counts as a success, and its FileName stays untouched.
        finish(done, true);
        return;
    }
    FileManager::loadFile(*tempFile, true, [order, done](const QByteArray& bytes) {
        wrokersJob::WorkerFunctions::byteToBase64(bytes, platform::events::Callback([order, done](QVariantList result) {
            if (!isBase64Text(result)) {
                // value(0) gives an invalid QVariant for an empty list, where result[0] would be
                // out of range.
                TamriskLogger::log(QStringLiteral("The order's photo could not be turned into text:"), result.value(0));
                finish(done, false);
                return;
            }
            order->FileName = result[0].toString();
            finish(done, true);
        }));
    });
}

void SubmitRequestManager::keepForLater(std::function<void(bool)> done)
{
    const OrderRef order = DataSubmitRequest;
    if (!order) {
        finish(done, false);
        return;
    }
    attachPhoto([order, done](bool attached) {
        if (attached)
            keep(order);
        finish(done, attached);
    });
}

void SubmitRequestManager::keep(const OrderRef& order)
{
    prepareToSend(*order);
    // The Id is renewed on each keep and must be set before the save below, which copies it.
    order->Id = newId();
    // An order opened from the list is that very record: it keeps its place.
    if (!SubmitRequestList.contains(order))
        SubmitRequestList.append(order);
    saveSubmitRequest();
    // With another order current by now, the wizard's state and tempFile are left alone.
    if (DataSubmitRequest != order)
        return;
    DataSubmitRequest = std::make_shared<Order>();
    if (tempFile) {
        FileManager::deleteFile(*tempFile);
        tempFile.reset();
    }
}

void SubmitRequestManager::forgetSent(const OrderRef& order)
{
    // Matched by record, not by Id. Ticks are not stored, so only a change of the kept list needs
    // a save.
    SubmitRequestSelectList.removeAll(order);
    if (SubmitRequestList.removeAll(order) > 0)
        saveSubmitRequest();
}

void SubmitRequestManager::dropUnsavedEdits()
{
    // Copied first, because loading replaces the records; a ticked order whose Id is not in the
    // saved list loses its tick.
    const QList<OrderRef> ticked = SubmitRequestSelectList;
    loadSubmitRequest();
    SubmitRequestSelectList.clear();
    for (const OrderRef& old : ticked) {
        const auto same = std::find_if(SubmitRequestList.cbegin(), SubmitRequestList.cend(),
                                       [&old](const OrderRef& kept) { return kept->Id == old->Id; });
        if (same != SubmitRequestList.cend())
            SubmitRequestSelectList.append(*same);
    }
}

void SubmitRequestManager::prepareToSend(Order& order)
{
    if (order.Title.isEmpty())
        order.Title = untitled;
    if (order.InsuranceType == 0)
        order.InsuranceType = 1;
}

QString SubmitRequestManager::newId()
{
    QRandomGenerator* random = QRandomGenerator::global();
    // With 42 and 7 drawn, the text before encoding is "42_", the epoch time, then "#7".
    const QString id = QString::number(random->bounded(10000)) + u'_' + QString::number(platform::runtime::epochTime())
                       + u'#' + QString::number(random->bounded(100000000));
    return com::Base64::Encode(id);
}

} // namespace post::core
