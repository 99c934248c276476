#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/webservice/service/WorkBankBaseOffice.h"

namespace contents::displayPages {
class DynamicLinks;
}

namespace post::ui::pages {

class PreLoader;

// The jobs bank's base offices, the same list from every level of the tree.
class WorkBankBaseOfficeUi : public post::core::Manager, public appManager::DisplayPageInterface {
    Q_OBJECT
public:
    // Sends the request at once.
    Q_INVOKABLE WorkBankBaseOfficeUi();

    void setUp(const contents::PageData& pageData) override;

private:
    void result();
    void unload();

    PreLoader* preLoader;
    contents::displayPages::DynamicLinks* list;
    platform::runtime::LaterOwned<webservice::service::WorkBankBaseOffice> caller;
};

} // namespace post::ui::pages
