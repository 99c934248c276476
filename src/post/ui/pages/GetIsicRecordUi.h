#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/webservice/service/GetIsicRecord.h"
#include "post/webservice/service/ServiceState.h"

namespace contents::displayPages {
class DynamicLinks;
}

namespace post::ui::pages {

class PreLoader;

// The provinces for one activity of the jobs bank (the page's content is its
// ISIC code); a tap on a province shows how many units of the activity it has.
class GetIsicRecordUi : public post::core::Manager, public appManager::DisplayPageInterface {
    Q_OBJECT
public:
    static inline const QString noStates = QStringLiteral("در حال حاظر امکان نمایش استان ها وجود ندارد");
    static inline const QString unitsBefore = QStringLiteral("آمار تعداد واحد های موجود ");
    static inline const QString unitsAfter = QStringLiteral(" :");
    // The server's refusal whose title the page shows.
    static constexpr int refusedErrorId = -2;

    // Fetches the provinces at once.
    Q_INVOKABLE GetIsicRecordUi();

    void setUp(const contents::PageData& pageData) override;

    QString isic;

private:
    void loadStates();
    void onChangePage(platform::events::Event* event);
    void serviceStateResult();
    void serviceStateConnctionError();
    void result();
    void unload();

    PreLoader* preLoader;
    contents::displayPages::DynamicLinks* list;
    platform::runtime::LaterOwned<webservice::service::GetIsicRecord> caller;
    platform::runtime::LaterOwned<webservice::service::ServiceState> stateCaller;
};

} // namespace post::ui::pages
