#pragma once

#include "popForm/PopField.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/SubmitRequestPage.h"

#include <QPointer>

namespace post::ui::pages {

// The order's contents page "submitrequest3": what the item holds, and the
// user's word that nothing of it is prohibited.
class SubmitRequest3 : public SubmitRequestPage
{
    Q_OBJECT
public:
    static inline const QString contentsCaption = QStringLiteral("اعلام محتوای مرسوله:");
    static inline const QString tooShort = QStringLiteral("لطفا برای محتوای مرسوله بیشتر از 2 کارکتر وارد نمایید");
    // As on the insurance page: ten lines left no room above the footer for the box, the list of
    // forbidden items and the next-step button.
    static constexpr unsigned contentsLines = 7;

    Q_INVOKABLE SubmitRequest3();

    popForm::PopField* description() const { return Description_mc; }
    ChekButton* prohibited() const { return Prohibited; }

private:
    void ticked();
    void checkContents();

    QPointer<popForm::PopField> Description_mc;
    QPointer<ChekButton> Prohibited;
};

} // namespace post::ui::pages
