#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/webservice/service/RequstPostman.h"
#include "post/webservice/type/UserRequestRespondResultModel.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class LightImage;
class TitleText;
}
namespace post::core {
class EventManager;
}

namespace post::ui::pages {

class PreLoader;

// The postman assigned to an order: photo, id, mobile number (a tap calls
// it), name, type and the date of the assignment. A stored answer shows at
// once and a different fresh one replaces it.
class RequstPostmanUi : public core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using Order = webservice::type::UserRequestRespondResultModel;
    using Postman = webservice::type::RequstPostmanRespondResultModel;

    Q_INVOKABLE RequstPostmanUi();

    void setUp(const contents::PageData& pageData) override;

    // The dialler's address of a number: "tel:" and the number's "+" and
    // digits; empty when it holds none.
    static QString telephoneOf(const QString& number);

protected:
    void result();
    void error(core::EventManager* event);
    void callNomber();
    void unload();

private:
    void show(const Postman& postman);

    QPointer<appManager::displayContentElemets::LightImage> photo;
    QPointer<PreLoader> loader;
    QPointer<appManager::displayContentElemets::TitleText> Id_mc;
    QPointer<appManager::displayContentElemets::TitleText> MobileNumber_mc;
    QPointer<appManager::displayContentElemets::TitleText> Name_mc;
    QPointer<appManager::displayContentElemets::TitleText> PostmanType_mc;
    QPointer<appManager::displayContentElemets::TitleText> Date_mc;
    platform::runtime::LaterOwned<webservice::service::RequstPostman> caller;
    Order order;
    Postman postman;
};

} // namespace post::ui::pages
