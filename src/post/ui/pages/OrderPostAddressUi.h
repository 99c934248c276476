#pragma once

#include "contents/PageData.h"
#include "platform/runtime/LaterOwned.h"
#include "post/ui/pages/OfficeListPage.h"
#include "post/webservice/service/OrderPostAddress.h"

namespace appManager {
class AppEventContent;
}

namespace post::ui::pages {

// The branches that take counter appointments, for a signed-in user; the
// position goes rounded after the first request. A row's tap is taken here:
// it opens the page's first link (the booking day) with the branch, or
// without one the device's map application at the branch.
class OrderPostAddressUi : public OfficeListPage {
    Q_OBJECT
public:
    // Spelled as the operator's own text has it.
    static inline const QString noFixText = QStringLiteral("موقعیت یاب دستگاه فعال نمی با شد");

    Q_INVOKABLE OrderPostAddressUi() = default;

    void setUp(const contents::PageData& pageData) override;

    contents::PageData myPage;

protected:
    webservice::service::BaseCaller& makeCaller() override;
    void send(const Query& query) override;
    Reply reply() const override;
    QString noFixMessage() const override { return noFixText; }
    double laterLatitude() const override;
    double laterLongitude() const override;

private:
    void letBranchOpen(appManager::AppEventContent* event);

    platform::runtime::LaterOwned<webservice::service::OrderPostAddress> caller_;
};

} // namespace post::ui::pages
