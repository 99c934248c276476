#pragma once

#include "platform/display/Clip.h"
#include "post/webservice/service/UserReserveList/UserReserveListRespond.h"

#include <QPointer>

#include <optional>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace popForm {
class PopMenuEvent;
}

namespace post::ui::pages::signTurn {

// The signed-in user's latest counter appointment, on any screen that
// places it: its date and time, and on a tap the time, date, branch and
// address with a way to the branch on the device's map application. Hidden
// while signed out or without an appointment.
class ReservedTurnButton : public platform::display::Clip {
    Q_OBJECT
public:
    static inline const QString dialogTitle = QStringLiteral("نوبت رزرو شده");
    static inline const QString mapButton = QStringLiteral("مشاهده روی نقشه");
    static constexpr int mapButtonId = 1;

    Q_INVOKABLE ReservedTurnButton();
    ~ReservedTurnButton() override;

    // The dialog's six lines for the appointment.
    static QString dialogText(const webservice::service::UserReserveList::UserReserveListRespondResultModel& turn);

private:
    void joined();
    void left();
    void update();
    void tapped();
    void answered(popForm::PopMenuEvent* event);

    QPointer<appManager::displayContentElemets::TitleText> time_mc;
    std::optional<webservice::service::UserReserveList::UserReserveListRespondResultModel> amIReserve;
};

} // namespace post::ui::pages::signTurn
