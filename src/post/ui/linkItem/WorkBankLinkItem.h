#pragma once

#include "contents/displayPages/LinkItem.h"
#include "post/webservice/type/WorkBankRespond.h"

namespace appManager::displayContentElemets {
class TitleText;
}

namespace post::ui::linkItem {

// One activity of the jobs bank. A row of the last level (4) shows its own
// look with the button to the units per province; any other row opens the
// level below. A tap elsewhere on the row does nothing.
class WorkBankLinkItem : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    static constexpr int lastLevel = 4;
    static inline const QString levelPage = QStringLiteral("workBankPage");
    static inline const QString unitsPage = QStringLiteral("getIsicRecord");

    Q_INVOKABLE WorkBankLinkItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;

    void linkClickFun();
    void getIsicRecordFun();

    // The title as the row shows it: the first "(" becomes ")", then the
    // first ")" becomes "(", so a closing parenthesis written first reads as
    // an opening one.
    static QString caption(const QString& title);

private:
    // Registers a copy of the entry for this activity and opens it.
    void openCopyOf(const QString& entryId);

    webservice::type::WorkBankRespondResultModel data;
    appManager::displayContentElemets::TitleText* workName_mc;
    platform::display::Clip* linkClick_mc;
};

} // namespace post::ui::linkItem
