#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"

#include <QPointer>
#include <QString>

namespace contents::displayPages {
class DynamicLinks;
}
namespace post::webservice::service {
class UserRequest;
}

namespace post::ui::pages {

class PreLoader;

// The signed-in user's orders, one card each, read from the server every time
// the page opens and again whenever a sign-in completes while it shows.
class UserRequestUi : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    static inline const QString noOrders = QStringLiteral("شما سفارشی ثبت نکرده اید.");
    static inline const QString bookingPageId = QStringLiteral("orderPostAddress");
    // The error the server sends when it has nothing to say to the user.
    static constexpr int silentErrorId = -2;

    Q_INVOKABLE UserRequestUi();
    ~UserRequestUi() override;

    void setUp(const contents::PageData& pageData) override;

    contents::displayPages::DynamicLinks* list() const { return list_; }
    PreLoader* preLoader() const { return preLoader_; }
    platform::display::Clip* bookingButton() const { return orderPostAddress_mc; }

protected:
    void active();
    void result();
    void error(platform::events::Event* event);
    void unload();
    void orderPostAddress_fun();

private:
    void dropCaller();

    QPointer<platform::display::Clip> orderPostAddress_mc;
    QPointer<PreLoader> preLoader_;
    QPointer<contents::displayPages::DynamicLinks> list_;
    platform::runtime::LaterOwned<post::webservice::service::UserRequest> caller;
    bool listening = false;
};

} // namespace post::ui::pages
