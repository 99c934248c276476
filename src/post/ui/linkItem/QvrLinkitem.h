#pragma once

#include "contents/displayPages/LinkItem.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TitleText;
}

namespace post::ui::linkItem {

// One complaint of the complaint list: its tracking code, its date and the
// first line of its text. A tap opens the complaint's details.
class QvrLinkitem : public contents::displayPages::LinkItem
{
    Q_OBJECT
public:
    static inline const QString detailsPage = QStringLiteral("showQVR");

    Q_INVOKABLE QvrLinkitem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;

private:
    QPointer<appManager::displayContentElemets::TitleText> code_mc;
    QPointer<appManager::displayContentElemets::TitleText> date_mc;
    QPointer<appManager::displayContentElemets::TitleText> text_mc;
};

} // namespace post::ui::linkItem
