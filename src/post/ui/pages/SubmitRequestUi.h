#pragma once

#include "appManager/DisplayPageInterface.h"
#include "contents/LinkData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/PreLoader.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace post::ui::pages {

// The last page of the order wizard: the order as caption and value rows, a
// notice late in the day, and three ways out. Submitting and keeping for
// later both price the order first (OrderSending does both, and goes on when
// the page is gone); cancelling drops the order. Each way out starts the next
// order empty.
class SubmitRequestUi : public post::core::SubmitRequestManager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    static inline const QString pageId = QStringLiteral("submitrequestPageّFinal");
    // The caption of the declared value, whose row reads as an amount.
    static inline const QString amountCaption = QStringLiteral("مبلغ مرسوله:");
    // The row that shows the photo is named by this value.
    static inline const QString photoRow = QStringLiteral("ImageFile");

    Q_INVOKABLE SubmitRequestUi();
    ~SubmitRequestUi() override;

    void setUp(const contents::PageData& pageData) override;

    // The review's rows of the order, in the caption table's order.
    static QList<contents::LinkData> rows(const Order& order);
    // A new empty order, and nothing of the last one remembered by the
    // wizard's pages; the special service's time stays.
    static void reset();

    // Both buttons at once: a run may start only when none is under way.
    void enableButtons(bool on);
    void showBusy(bool on);
    // Leaves by the page's own road, so the shell hears it.
    void goTo(const QString& pageId, int level);

    // What the tests look at.
    contents::displayPages::DynamicLinks* list() const { return list_mc; }
    platform::display::Clip* submitButton() const { return submitRequestBtn_mc; }
    platform::display::Clip* laterButton() const { return submitLater_mc; }
    platform::display::Clip* cancelButton() const { return cancel_mc; }
    platform::display::DisplayObject* alarm() const { return alarm_mc; }
    PreLoader* preLoader() const { return preLoader_; }

private:
    void submit();
    void later();
    void cancel();
    void showError(platform::events::Event* event);
    void unload();

    QPointer<contents::displayPages::DynamicLinks> list_mc;
    QPointer<platform::display::Clip> submitRequestBtn_mc;
    QPointer<platform::display::Clip> submitLater_mc;
    QPointer<platform::display::Clip> cancel_mc;
    QPointer<platform::display::DisplayObject> note_mc;
    QPointer<platform::display::DisplayObject> scrollEffect_mc;
    QPointer<platform::display::DisplayObject> alarm_mc;
    QPointer<PreLoader> preLoader_;
    bool listening = false;
};

} // namespace post::ui::pages
