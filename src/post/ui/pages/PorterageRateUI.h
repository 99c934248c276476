#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/webservice/service/PorterageRate.h"

#include <QPointer>

namespace post::core {
class EventManager;
}

namespace post::ui::pages {

class PreLoader;
class Rate;

// The carrier's rating for one accepted offer: none to five stars, sent as
// they stand. A refused rating keeps the page and its stars for another try.
class PorterageRateUI : public core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    static inline const QString pageId = QStringLiteral("PorterageRate");

    Q_INVOKABLE PorterageRateUI();

    // The page record's content is the offer's id.
    void setUp(const contents::PageData& pageData) override;

    int score() const { return score_; }

private:
    void takeScore();
    void send();
    void result();
    void showError(core::EventManager* event);
    void unload();

    QPointer<PreLoader> loader;
    QPointer<Rate> rate_mc;
    QPointer<platform::display::Clip> submitRateBtn_mc;
    platform::runtime::LaterOwned<webservice::service::PorterageRate> caller;
    QString offerId;
    int score_ = 0;
};

} // namespace post::ui::pages
