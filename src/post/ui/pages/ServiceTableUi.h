#pragma once

#include "appManager/DisplayPageInterface.h"
#include "post/core/Manager.h"

#include <QPointer>
#include <QString>

#include <utility>

namespace contents::displayPages {
class DynamicLinks;
}
namespace popForm {
class PopMenuEvent;
}

namespace post::ui::pages {

// The service desk: a scrolled panel of the operator's services. Four buttons
// have their own handling: the postal-code web map in a web view over the
// page, a chooser of the user's postal orders, a chooser of services and
// rules, and the general survey; below them a list of the desk's other
// services opens each one's page. While the map is open the page holds every
// page change and the first one (the back key included) only closes the map.
class ServiceTableUi : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    // The links of the page-list entry that the list shows, in the entry's order.
    static const QStringList listedServices;
    static constexpr double panelWidth = 768;
    static constexpr double panelHeight = 915.8;

    Q_INVOKABLE ServiceTableUi();
    ~ServiceTableUi() override;

    // Fills the list with the listed services of the entry.
    void setUp(const contents::PageData& pageData) override;

    // True while the page's web view is open.
    bool isWebViewShowing = false;

    // The compensation-payment guide's picture: domain and the path joined as they are.
    static QString compensationGuide();

private:
    void getPostalCodeClick();
    void myPostalCode_fun();
    void servicesAndRules_fun();
    void SurvayPage_fun();
    // A pick list of two choices after the back button, the answer to the handler.
    void choose(const QString& text, const std::pair<QString, int>& first, const std::pair<QString, int>& second,
                void (ServiceTableUi::*answer)(popForm::PopMenuEvent*));
    void onButtonSelect(popForm::PopMenuEvent* event);
    void onButtonSeleced(popForm::PopMenuEvent* event);
    void onPremissonGranted();
    void onPremissonDenied();
    void openMap(const QString& address);
    void getPermition();
    void unload();
    void changePage(const QString& pageId);

    QPointer<platform::display::DisplayObject> webViewBox_mc;
    QPointer<platform::display::Clip> serviceBtn_mc;
    QPointer<contents::displayPages::DynamicLinks> list;
    bool left_ = false;
};

} // namespace post::ui::pages
