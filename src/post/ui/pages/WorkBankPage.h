#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/webservice/service/WorkBank.h"

namespace contents::displayPages {
class DynamicLinks;
}
namespace popForm {
class PopField;
}

namespace post::ui::pages {

class PreLoader;

// One level of the jobs bank's activity tree (the page's content is the
// parent activity's code; none for the top), or the activities whose title
// matches a search. Deeper levels are pages of their own, opened by the rows.
class WorkBankPage : public post::core::Manager, public appManager::DisplayPageInterface {
    Q_OBJECT
public:
    static inline const QString searchTag = QStringLiteral("جستجو:");
    // The code that asks the server for a search by title.
    static inline const QString searchCode = QStringLiteral("0");

    Q_INVOKABLE WorkBankPage();

    void setUp(const contents::PageData& pageData) override;
    void searchforWork();
    void workBankBaseOfficeFun();

    // The base offices are offered only from the last level of the tree.
    bool baseOfficeEnabled() const;

private:
    void result();
    void setBaseOfficeEnabled(bool enabled);
    void unload();

    PreLoader* preLoader;
    contents::displayPages::DynamicLinks* list;
    popForm::PopField* searchField;
    platform::display::Clip* searchBtn_mc;
    platform::display::Clip* workBankBaseOffice_mc;
    platform::runtime::LaterOwned<webservice::service::WorkBank> caller;
};

} // namespace post::ui::pages
