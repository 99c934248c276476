#pragma once

#include "platform/runtime/LaterOwned.h"
#include "post/ui/pages/SubmitRequestPage.h"

#include <QPointer>

#include <array>

namespace popForm {
class PopMenuEvent;
}

namespace post::webservice::service {
class CheckSpecialService;
}

namespace post::ui::pages {

// The order's service page "submitrequest6": express, registered, special
// with a delivery time the server must allow, or the city courier.
class SubmitRequest6 : public SubmitRequestPage
{
    Q_OBJECT
public:
    struct DeliveryTime {
        int code;
        QString caption;
    };
    static inline const std::array<DeliveryTime, 3> deliveryTimes = {{
        {1, QStringLiteral("توزیع امروز حداکثر تا ساعت ۲۲")},
        {2, QStringLiteral("توزیع روز بعد حداکثر تا ساعت ۱۰")},
        {3, QStringLiteral("توزیع روز بعد حداکثر تا ساعت ۱۲")},
    }};
    static inline const QString timesTitle = QStringLiteral("زمان توزیع را انتخاب نمایید");
    // Language texts of the messages that name a service.
    static inline const QString timesNoticeKey = QStringLiteral("specialServiceNotice");
    static inline const QString refusedKey = QStringLiteral("specialServiceRefused");
    static inline const QString cityOnlyKey = QStringLiteral("cityCourierOnly");

    static constexpr int special = 3;
    static constexpr int cityCourier = 5;
    static constexpr double dimmed = 0.3;

    // The caption of the chosen delivery time, for the review; kept for the run.
    static inline QString Zaman;

    Q_INVOKABLE SubmitRequest6();
    ~SubmitRequest6() override;

protected:
    void tabSelected(tabMenu::TabMenuEvent* event) override;

private:
    void disable(const QString& tab, const QString& cover, const QString& messageKey);
    bool evaluate();
    void chooseTime();
    void timeChosen(popForm::PopMenuEvent* event);
    void check(const DeliveryTime& time);
    void checked();
    void checkFailed();

    platform::runtime::LaterOwned<post::webservice::service::CheckSpecialService> call;
};

} // namespace post::ui::pages
