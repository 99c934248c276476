#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/webservice/service/PorterageOrder.h"

#include <QPointer>

namespace contents::displayPages {
class DynamicLinks;
}

namespace post::ui::pages {

class PreLoader;

// The carriers' offers for one order (content: the order's id), all of them
// or only the accepted one (imageTarget: its id). The stored list shows at
// once and a different fresh one replaces it.
class PorterageOrderUi : public core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    static inline const QString pageId = QStringLiteral("porterageOrderUi");

    Q_INVOKABLE PorterageOrderUi();

    void setUp(const contents::PageData& pageData) override;

    // The accepted offer's id as the page reads it: a whole 32-bit number,
    // 0 (every offer) when the text holds none.
    static int filterOf(const QString& imageTarget);

private:
    void result();
    void unload();

    QPointer<PreLoader> loader;
    QPointer<contents::displayPages::DynamicLinks> list;
    platform::runtime::LaterOwned<webservice::service::PorterageOrder> caller;
    int filterId = 0;
};

} // namespace post::ui::pages
