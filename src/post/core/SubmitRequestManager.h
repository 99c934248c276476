#pragma once

#include "platform/files/File.h"
#include "post/core/Manager.h"
#include "post/webservice/type/SubmitRequestRespondModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace post::core {

// The base of the order wizard's pages and of the price result pages: the
// current order, its photo file, the orders kept for later and the kept
// orders the user ticked. Records are shared: a kept order opened in the
// wizard is the very record on the list.
class SubmitRequestManager : public Manager {
    Q_OBJECT
public:
    using Order = webservice::type::SubmitRequestRespondModel;
    using OrderRef = std::shared_ptr<Order>;

    static inline const QString submitRequestId = QStringLiteral("submitRequest2");
    // The title of an order that was given none.
    static inline const QString untitled = QStringLiteral("بدون عنوان...");

    // The order the wizard edits; none until a page is made.
    static inline OrderRef DataSubmitRequest;
    // The file that holds the current order's photo.
    static inline std::optional<platform::files::File> tempFile;
    // The orders kept for later, in the order they were kept.
    static inline QList<OrderRef> SubmitRequestList;
    // The kept orders ticked in the list of kept orders.
    static inline QList<OrderRef> SubmitRequestSelectList;

    // Makes an empty current order when there is none.
    SubmitRequestManager();

    // A new empty current order.
    static void clearOfflineData();
    // Saves the kept orders and writes the store out at once, so that a kept
    // order survives even a run that does not end cleanly.
    static void saveSubmitRequest();
    static void loadSubmitRequest();
    // Removes every kept order with the Id of a ticked one; the ticks are dropped.
    static void deleteSubmitRequest();

    // The current order's photo file, when there is one, becomes Base64 text
    // in its FileName; `done` gets false (and the order stays as it was) when
    // the photo could not be read or converted.
    static void attachPhoto(std::function<void(bool)> done);
    // Puts the current order on the list of kept orders with a new Id (an
    // order opened from the list keeps its place), saves the list and starts
    // a new empty order. `done` gets false when the photo failed: nothing
    // was kept and the order is still the current one.
    static void keepForLater(std::function<void(bool)> done = {});
    // An order that was sent leaves the kept orders (and the ticks) when it
    // was one of them; the list is saved then.
    static void forgetSent(const OrderRef& order);
    // The kept orders as last saved: edits of an opened one that were never
    // kept are dropped. The ticks stay on the same orders.
    static void dropUnsavedEdits();
    // What an order gets before it is sent or kept: a title when it has none,
    // and insurance type 1 when none was chosen.
    static void prepareToSend(Order& order);

private:
    static void keep(const OrderRef& order);
    static QString newId();
};

} // namespace post::core
