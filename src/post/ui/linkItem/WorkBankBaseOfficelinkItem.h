#pragma once

#include "contents/displayPages/LinkItem.h"
#include "post/webservice/type/WorkBankBaseOfficeRespond.h"

namespace appManager::displayContentElemets {
class TextParag;
class TitleText;
}

namespace post::ui::linkItem {

// One base office of the jobs bank: its name, the person to ask for, the
// telephone with its area prefix, the extension, the postal code and the
// address. A number that is 0 (or not given) shows as "-".
class WorkBankBaseOfficelinkItem : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    static inline const QString none = QStringLiteral("-");

    Q_INVOKABLE WorkBankBaseOfficelinkItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;

private:
    void showPhone(const webservice::type::WorkBankBaseOfficeRespondResult& office);

    appManager::displayContentElemets::TitleText* OfficeName_mc;
    appManager::displayContentElemets::TitleText* Name_mc;
    appManager::displayContentElemets::TitleText* Phone_mc;
    appManager::displayContentElemets::TitleText* MobileNumber_mc;
    appManager::displayContentElemets::TitleText* Postalcode_mc;
    appManager::displayContentElemets::TextParag* Address_mc;
};

} // namespace post::ui::linkItem
