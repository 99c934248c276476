#pragma once

#include "platform/runtime/LaterOwned.h"
#include "post/ui/pages/OfficeListPage.h"
#include "post/webservice/service/PostAddress.h"

namespace post::ui::pages {

// The post offices for anyone, signed in or not; a row opens the office's
// details.
class PostLocationPage : public OfficeListPage {
    Q_OBJECT
public:
    static inline const QString noFixText = QStringLiteral("موقعیت یاب دستگاه فعال نمی باشد");

    Q_INVOKABLE PostLocationPage() = default;

protected:
    webservice::service::BaseCaller& makeCaller() override;
    void send(const Query& query) override;
    Reply reply() const override;
    QString noFixMessage() const override { return noFixText; }

private:
    platform::runtime::LaterOwned<webservice::service::PostAddress> caller_;
};

} // namespace post::ui::pages
