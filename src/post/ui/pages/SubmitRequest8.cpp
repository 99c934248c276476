/*
 * Takes the insurance kind, the description of the contents and, for a declared-value kind, the
 * amount. A tab choice arrives in tabSelected, which either refuses it and steps back or stores it
 * and opens the amount prompt; answered then accepts the amount, asks again or steps back. The
 * order holds the results, while the statics amount, status and currentTab bring the page back as
 * it was left. The next-step button runs a last test of the contents in checkContents.
 */
#include "post/ui/pages/SubmitRequest8.h"

#include "PopMenu1.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopField.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"
#include "popForm/PopMenuFields.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/TabItemInsuranceType.h"
#include "tabMenu/TabMenuEvent.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::screens::part;
using popForm::PopField;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequest8)

namespace {

constexpr int digitGroup = 3;

// The kinds that need an amount, matching the tabs "R2", "R3" and "R5" that stepBack names; the
// two lists must change together.
bool isDeclaredValue(int type)
{
    return type == 2 || type == 3 || type == 5;
}

} // namespace

SubmitRequest8::SubmitRequest8()
    : SubmitRequestPage(QStringLiteral("submitrequestPageّFinal")),
      amountBox_mc(&part<DisplayObject>(*this, "amountBox_mc")),
      Amount_mc(&part<TitleText>(part<Container>(*this, "amountBox_mc"), "Amount_mc")),
      DescriptionBox_mc(&part<DisplayObject>(*this, "DescriptionBox_mc")),
      Description_mc(&part<PopField>(part<Container>(*this, "DescriptionBox_mc"), "Description_mc"))
{
    Description_mc->setUp(QStringLiteral("اعلام محتوای مرسوله:"), order().Description, QStringLiteral("default"), false,
                          true, true, contentsLines);
    // Each change goes into the order before the gate is tested, since Description is one of the
    // fields the gate requires.
    onChange(*Description_mc, [this] {
        order().Description = Description_mc->text();
        checkGate();
    });
    DescriptionBox_mc->setVisible(false);
    amountBox_mc->setVisible(status);
    if (!amount.isEmpty())
        showAmount(amount);
    setUpGate({QStringLiteral("InsuranceType"), QStringLiteral("Description")},
              Callback::bind(this, &SubmitRequest8::checkContents));
    // Listening starts before the selections below, so that restoring runs through tabSelected and
    // sets the order and the boxes again. The restore sender keeps the amount prompt from opening.
    listenToTabs(TabItemInsuranceType::GROUPNAME);
    checkGate();
    if (!currentTab.isEmpty())
        select(TabItemInsuranceType::GROUPNAME, currentTab, restore);
    if (order().InsuranceType != 0) {
        select(TabItemInsuranceType::GROUPNAME, QStringLiteral("R") + QString::number(order().InsuranceType), restore);
        if (order().InsurSayAmount > 0) {
            // Format 'f' with no decimals keeps large amounts readable: 10000000 gives "10000000",
            // where the default format would give "1e+07".
            amount = QString::number(order().InsurSayAmount, 'f', 0);
            showAmount(amount);
            status = true;
            amountBox_mc->setVisible(true);
        }
    }
}

SubmitRequest8::~SubmitRequest8()
{
    // A pending timer would otherwise call askAgain on a page that is gone.
    platform::runtime::clearTimeout(reopenTimer);
}

void SubmitRequest8::tabSelected(tabMenu::TabMenuEvent* event)
{
    if (event->group() != TabItemInsuranceType::GROUPNAME)
        return;
    const QString name = event->name();
    // Both names are moved on before the contents test, because stepBack needs the earlier tab in
    // tabBefore even when the new one is refused.
    tabBefore = currentTab;
    currentTab = name;
    // "R5" may be chosen with contents that are too short; checkContents still tests them at the
    // next step. While stepping back, the reselected tab can fail this same test, and steppingBack
    // then stops the two from calling each other without end.
    if (!contentsAccepted(Description_mc->text(), tooShort) && name != QStringLiteral("R5")) {
        if (!steppingBack)
            stepBack();
        return;
    }
    order().InsuranceType = valueOf(name);
    if (isDeclaredValue(order().InsuranceType)) {
        // A restored page already has its amount, so only a choice made by the user opens the
        // prompt.
        if (event->senderEvent() != restore)
            askAmount();
        DescriptionBox_mc->setVisible(true);
    } else if (order().InsuranceType == 1) {
        clearAmount();
    }
    checkGate();
}

void SubmitRequest8::showAmount(const QString& value)
{
    Amount_mc->setUp2(value, false, false, 0, true, digitGroup);
}

// Also sets the order's amount to 0, so that the constructor's test for more than 0 does not bring
// the box back on the next visit.
void SubmitRequest8::clearAmount()
{
    DescriptionBox_mc->setVisible(false);
    status = false;
    amountBox_mc->setVisible(false);
    amount = QStringLiteral("");
    order().InsurSayAmount = 0;
}

void SubmitRequest8::askAmount()
{
    // The hint's callback and the timer both lead here after a wrong amount. Clearing the timer
    // first keeps it from opening a second prompt over this one.
    platform::runtime::clearTimeout(reopenTimer);
    reopenTimer = 0;
    auto field = std::make_shared<popForm::PopMenuFields>();
    field->addField(text(QStringLiteral("amountTitle")), QString(""), QStringLiteral("number"), false, true, false);
    const std::vector<popForm::PopButtonEntry> buttons = {
        std::make_shared<popForm::PopButtonData>(text(QStringLiteral("id_submit")), 1, submitId, true, true),
        std::make_shared<popForm::PopButtonData>(text(QStringLiteral("back")), 1, backId, true, true),
    };
    PopMenu1::popUp(text(QStringLiteral("amountTitleEnter")), std::nullopt,
                    std::make_shared<popForm::PopMenuContent>(QString(""), field, buttons), 0,
                    Callback::bind(this, &SubmitRequest8::answered));
}

void SubmitRequest8::answered(popForm::PopMenuEvent* event)
{
    if (event == nullptr)
        return;
    // The back key answers with the back button's caption and no fields.
    if (event->buttonTitle == text(QStringLiteral("back")) || event->buttonID.toInt() != submitId) {
        // The caption has to be tested as well as the id: submitId is 0, and an unset buttonID
        // also converts to 0, so the id alone would take such an answer for a submit.
        stepBack();
        return;
    }
    amount = event->field.value(text(QStringLiteral("amountTitle"))).toString();
    const double value = readNumber(amount);
    // The least amount itself passes: 6500 is accepted and 6499 refused. The negated comparison
    // also refuses a value that is not a number.
    if (amount.trimmed().isEmpty() || !(value >= minimumAmount)) {
        Hints::show(wrongAmount, true, askAgainMs, Callback::bind(this, &SubmitRequest8::askAgain));
        reopenTimer = platform::runtime::setTimeout(Callback::bind(this, &SubmitRequest8::askAgain), askAgainMs);
        return;
    }
    showAmount(amount);
    order().InsurSayAmount = value;
    status = true;
    amountBox_mc->setVisible(true);
}

void SubmitRequest8::askAgain()
{
    askAmount();
}

// Goes back to the tab held before the last choice. A declared-value tab is not reselected: this
// selection does not carry the restore sender, so tabSelected would ask for the amount once more.
void SubmitRequest8::stepBack()
{
    if (tabBefore == QStringLiteral("R2") || tabBefore == QStringLiteral("R3") || tabBefore == QStringLiteral("R5"))
        return;
    steppingBack = true;
    select(TabItemInsuranceType::GROUPNAME, tabBefore);
    steppingBack = false;
}

// Runs on the next-step button. The gate asks for the required fields, and this adds the test of
// the text itself before moving on.
void SubmitRequest8::checkContents()
{
    if (contentsAccepted(Description_mc->text(), tooShort))
        goNext();
}

} // namespace post::ui::pages
