#pragma once

#include "platform/display/Clip.h"
#include "platform/runtime/LaterOwned.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace post::webservice::service::ReservePost {
class ReservePost;
}

namespace post::ui::pages::signTurn {

// One appointment slot of an hour row: its start time on a background whose
// frame is the slot's state, 1 free, 2 taken or past, 3 the user's own. A
// tap on a free slot asks and books it; the others say why they cannot be.
class SignTimeMinutes : public platform::display::Clip {
    Q_OBJECT
public:
    static constexpr int freeFrame = 1;
    static constexpr int takenFrame = 2;
    static constexpr int ownFrame = 3;
    static inline const QString ownText = QStringLiteral("شما قبلا این ساعت را رزرو کرده اید.");
    static inline const QString takenText = QStringLiteral("این ساعت قابل رزرو نمی باشد.");

    Q_INVOKABLE SignTimeMinutes();
    ~SignTimeMinutes() override;

    void setUp(const QDateTime& buttonDate, double Width);

    // The question asked before booking the slot that starts at the date.
    static QString confirmation(const QDateTime& date);

    QDateTime myDate;
    // Set when this button's own booking went through, for the button's life.
    bool imSureThatIWasReserved = false;

private:
    void chekStatus();
    void tapped();
    void sureReserve();
    void reserved();
    void notReserved();
    void listen(bool listening);
    void leave();
    platform::display::Clip& back() const { return *back_mc; }

    QPointer<platform::display::Clip> back_mc;
    QPointer<appManager::displayContentElemets::TitleText> title_mc;
    platform::runtime::LaterOwned<webservice::service::ReservePost::ReservePost> booking;
};

} // namespace post::ui::pages::signTurn
