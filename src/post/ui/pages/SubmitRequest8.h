#pragma once

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/runtime/Clock.h"
#include "popForm/PopField.h"
#include "post/ui/pages/SubmitRequestPage.h"

#include <QPointer>

namespace popForm {
class PopMenuEvent;
}

namespace post::ui::pages {

// The order's insurance page "submitrequest8": whether the item holds
// valuables and of which kind; a declared-value kind asks for the value in
// Rials and shows the contents again.
class SubmitRequest8 : public SubmitRequestPage
{
    Q_OBJECT
public:
    static inline const QString tooShort = QStringLiteral("لطفا برای محتوای مرسوله بیشتر از 2 کاراکتر وارد نمایید");
    static inline const QString wrongAmount = QStringLiteral(
        "مبلغ مرسوله را به صورت صحیح وارد نمایید حداقل مبلغ بیمه برای مرسولات 6500 ریال می باشد  ");
    // The sender of a selection that only restores the page.
    static inline const QString restore = QStringLiteral("constractor");
    static constexpr double minimumAmount = 6500;
    static constexpr qint64 askAgainMs = 3000;
    static constexpr unsigned contentsLines = 7;
    static constexpr int submitId = 0;
    static constexpr int backId = 1;

    // What the page comes back with; the review's reset clears them.
    static inline QString amount = QStringLiteral("");
    static inline bool status = false;
    static inline QString currentTab = QStringLiteral("");

    Q_INVOKABLE SubmitRequest8();
    ~SubmitRequest8() override;

    appManager::displayContentElemets::TitleText* amountText() const { return Amount_mc; }
    platform::display::DisplayObject* amountBox() const { return amountBox_mc; }
    platform::display::DisplayObject* descriptionBox() const { return DescriptionBox_mc; }
    popForm::PopField* description() const { return Description_mc; }

protected:
    void tabSelected(tabMenu::TabMenuEvent* event) override;

private:
    void showAmount(const QString& value);
    void clearAmount();
    void askAmount();
    void answered(popForm::PopMenuEvent* event);
    void askAgain();
    void stepBack();
    void checkContents();

    QPointer<platform::display::DisplayObject> amountBox_mc;
    QPointer<appManager::displayContentElemets::TitleText> Amount_mc;
    QPointer<platform::display::DisplayObject> DescriptionBox_mc;
    QPointer<popForm::PopField> Description_mc;
    QString tabBefore = QStringLiteral("");
    platform::runtime::Clock::TimerId reopenTimer = 0;
    // A refused selection sent back must not send itself back again.
    bool steppingBack = false;
};

} // namespace post::ui::pages
