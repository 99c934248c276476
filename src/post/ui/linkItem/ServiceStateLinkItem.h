#pragma once

#include "contents/displayPages/LinkItem.h"
#include "post/webservice/type/ServiceStateRespond.h"

namespace appManager::displayContentElemets {
class TitleText;
}

namespace post::ui::linkItem {

// One province of a list. A tap sends the row's page change, which the page
// holding the list takes for itself.
class ServiceStateLinkItem : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    Q_INVOKABLE ServiceStateLinkItem();

    void setUp(const contents::LinkData& linkData) override;

    webservice::type::ServiceStateRespondResultModel data;

private:
    appManager::displayContentElemets::TitleText* Title_mc;
};

} // namespace post::ui::linkItem
