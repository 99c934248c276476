#pragma once

#include "appManager/DisplayPageInterface.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/ui/pages/PreLoader.h"

#include <QPointer>
#include <QString>

namespace restPymService {
class RestPymEvent;
}

namespace post::webservice::service {
class SubmitRequestList;
}

namespace post::ui::pages {

// The orders kept for later: tick some, then send them in one batch or
// delete them; a row's edit button opens its order in the wizard.
class SubmitRequestListUi : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    static inline const QString pageId = QStringLiteral("submitRequestListUi");
    static inline const QString deleteQuestion = QStringLiteral("آیا از حذف سفارش های انتخاب شده اطمینان دارید؟");

    Q_INVOKABLE SubmitRequestListUi();
    ~SubmitRequestListUi() override;

    void setUp(const contents::PageData& pageData) override;

    // The send and delete buttons follow the ticks: on with at least one.
    static void onClickSelectItems();

    // What the tests look at.
    contents::displayPages::DynamicLinks* list() const { return list_; }
    platform::display::Clip* sendButton() const { return slectItemList_mc; }
    platform::display::Clip* deleteButton() const { return deleteItemList_mc; }
    PreLoader* preLoader() const { return preLoader_; }

private:
    static void enableButtons(bool on);
    void send();
    void askToDelete();
    void deleteTicked();
    void answered();
    void lost(restPymService::RestPymEvent* event);
    void unreadable(restPymService::RestPymEvent* event);
    void answeredWithoutBatch();
    void refresh();
    void dropCall();
    void showError(platform::events::Event* event);
    void unload();

    // The buttons of the page made last, for the rows.
    static inline QPointer<platform::display::Clip> sendButton_;
    static inline QPointer<platform::display::Clip> deleteButton_;

    QPointer<contents::displayPages::DynamicLinks> list_;
    QPointer<PreLoader> preLoader_;
    QPointer<platform::display::Clip> slectItemList_mc;
    QPointer<platform::display::Clip> deleteItemList_mc;
    platform::runtime::LaterOwned<post::webservice::service::SubmitRequestList> call;
    bool listening = false;
};

} // namespace post::ui::pages
