#pragma once

#include "post/ui/pages/SubmitRequestPage.h"

namespace post::ui::pages {

// The order's first page "submitrequest1": an envelope or a parcel, and
// whether it is to be packed.
class SubmitRequest1 : public SubmitRequestPage
{
    Q_OBJECT
public:
    static inline const QString packingQuestion = QStringLiteral("نیاز به بسته بندی دارد یا خیر؟");
    static inline const QString boxPriceNote =
        QStringLiteral("(مشتری گرامی قیمت کارتن ممکن است هنگام ارائه به باجه پستی تغییر کند)");

    Q_INVOKABLE SubmitRequest1();

protected:
    void tabSelected(tabMenu::TabMenuEvent* event) override;

private:
    void askForPacking();

    // The stored type is being shown again: no question.
    bool restoring = false;
};

} // namespace post::ui::pages
