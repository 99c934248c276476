// The calculator's small dialogues: the packing question and the list of
// packing sizes after a parcel kind, the insured value after an insurance
// tab that needs one.

#include "post/ui/pages/GetCalcPriceUi.h"

#include "Obj.h"
#include "PopMenu1.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "platform/data/EcmaNumber.h"
#include "platform/display/TextField.h"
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
#include "restPymService/RestPymEvent.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

#include <cmath>

namespace post::ui::pages {

using platform::data::EcmaNumber;
using platform::events::Callback;
using platform::events::Event;
using popForm::PopButtonData;
using popForm::PopMenuEvent;

namespace {

// The ids carried by the prompt's two buttons; onregisteFieldAdded takes any id but submitButton
// as a step back.
constexpr int submitButton = 0;
constexpr int backButton = 1;
constexpr unsigned sizeButtonFrame = 2;
constexpr int groupSize = 3;

QString text(const QString& key)
{
    return contents::Contents::lang().t().text(key);
}

// The tabs whose value the back button of the prompt keeps.
bool holdsValue(const QString& tab)
{
    return tab == QLatin1String("R2") || tab == QLatin1String("R3") || tab == QLatin1String("R5");
}

} // namespace

// A size belongs to the kind it was picked for, which lafafKind_ remembers: with Lafaf 7 picked
// under kind 1, a change to kind 2 sets Lafaf to 0 and blanks its cached title, while choosing
// kind 1 again keeps both. The cache gets the tab's name, not the number taken from it.
void GetCalcPriceUi::kindSelected(const QString& name)
{
    ParcelType = numberAfter(name, QStringLiteral("B"));
    cache(QStringLiteral("ParcelType"), name);
    // A size of the other kind would be priced for this one.
    if (Lafaf != 0 && lafafKind_ != ParcelType) {
        Lafaf = 0;
        cache(QStringLiteral("Lafaf"), 0);
        cache(QStringLiteral("Volume"), QString(""));
    }
    // For a letter this also clears box 3 and works out the values that depend on the boxes anew;
    // for another kind it returns at once.
    setC_3McByParcelTypeStatus();
    if (!isFirstOPened)
        Hints::ask(QString(""), askPacking, Callback::bind(this, &GetCalcPriceUi::OnDone), nullptr,
                   Callback::bind(this, &GetCalcPriceUi::onCancel));
    // Cleared after the test, so the first selection passes without the packing question and each
    // later one asks it.
    isFirstOPened = false;
}

// Moves unit_mc to the frame one past the kind's number, as frame 1 is the one onCancel shows:
// kind 2 goes to frame 3. Setting chooserActive_ is what lets selectBoxSize react.
void GetCalcPriceUi::OnDone()
{
    unit_mc->gotoAndStop(ParcelType + 1);
    chooserActive_ = true;
}

// Drops a size picked earlier, too, and turns the chooser off, so selectBoxSize does nothing until
// OnDone runs again.
void GetCalcPriceUi::onCancel()
{
    clearSize();
    unit_mc->gotoAndStop(1);
    chooserActive_ = false;
}

// No size: and no title of one, so that a form built again shows none.
void GetCalcPriceUi::clearSize()
{
    Lafaf = 0;
    cache(QStringLiteral("Lafaf"), 0);
    cache(QStringLiteral("Volume"), QString(""));
}

void GetCalcPriceUi::selectBoxSize()
{
    if (!chooserActive_ || serviceGetLafaf == nullptr)
        return;
    // Set before load, because result and noNet drop whatever arrives while this is false, even an
    // answer given during the call itself.
    listWanted_ = true;
    Hints::pleaseWait();
    serviceGetLafaf->load();
}

// listWanted_ stays true when the list opens and falls only on a pick, on leaving the selector or
// on a lost connection, so a further answer in the meantime opens the list anew.
void GetCalcPriceUi::result(restPymService::RestPymEvent*)
{
    if (!listWanted_)
        return;
    Hints::hide();
    const webservice::type::GetLafafRespond& reply = serviceGetLafaf->data();
    // A stored refusal may still be followed by the server's list.
    if (reply.ErrorId != 0) {
        Hints::show(reply.ErrorTitle.toString());
        return;
    }
    std::vector<popForm::PopButtonEntry> rows;
    // Generic, so that it takes both Pocket and Box. An id that is not finite becomes 0, since C++
    // leaves its conversion to int undefined.
    const auto add = [&rows](const auto& sizes) {
        for (const auto& size : sizes)
            rows.emplace_back(std::make_shared<PopButtonData>(size.Title, sizeButtonFrame,
                                                              std::isfinite(size.Id) ? int(size.Id) : 0));
    };
    // With no Result both branches are passed over and the selector opens without rows.
    if (reply.Result && ParcelType == letter)
        add(reply.Result->Pocket);
    else if (reply.Result)
        add(reply.Result->Box);
    popForm::Hints::selector(QString(""), ParcelType == letter ? chooseLetterSize : chooseParcelSize, rows,
                             Callback::bind(this, &GetCalcPriceUi::onBoxSizeIsSlectList), {}, 1, sizeButtonFrame,
                             [this] { listWanted_ = false; });
}

// Unlike a refusal in result, this ends the wish for the list: an answer that comes later is
// dropped until selectBoxSize asks again.
void GetCalcPriceUi::noNet()
{
    if (!listWanted_)
        return;
    listWanted_ = false;
    Hints::hide();
    Hints::noInternet();
}

void GetCalcPriceUi::onBoxSizeIsSlectList(Event* event)
{
    const auto* answer = dynamic_cast<const PopMenuEvent*>(event);
    if (answer == nullptr)
        return;
    listWanted_ = false;
    // The jump comes before the lookup, so that sizeValue_mc is taken from unit_mc as it stands on
    // the new frame.
    unit_mc->gotoAndStop(ParcelType == letter ? 4 : 5);
    platform::screens::part<popForm::PopField>(*unit_mc, "sizeValue_mc")
        .setUp(QString(""), answer->buttonTitle, QStringLiteral("default"), false, false);
    Lafaf = answer->buttonID.toInt();
    // Kept beside the size so that kindSelected can tell whether the size still fits the kind.
    lafafKind_ = ParcelType;
    cache(QStringLiteral("Volume"), answer->buttonTitle);
    cache(QStringLiteral("Lafaf"), Lafaf);
}

void GetCalcPriceUi::insuranceSelected(const QString& name)
{
    // oldTab must take the tab being left before currentTab is overwritten, as backLevel returns
    // to it.
    oldTab = currentTab;
    currentTab = name;
    InsuranceType = numberAfter(name, QStringLiteral("R"));
    cache(QStringLiteral("InsuranceType"), name.isNull() ? QString("") : name);
    // Type 1 needs no amount and drops the one held. It leaves isFirstLoadPage alone, but since
    // status is now false, a later R2 still opens the prompt.
    if (InsuranceType == 1) {
        resetAmount();
        return;
    }
    if (InsuranceType < 2)
        return;
    // Only the selection that restores the cached tab finds a value held on a new page.
    if (!(isFirstLoadPage && status))
        getAmount();
    isFirstLoadPage = false;
}

void GetCalcPriceUi::getAmount()
{
    // The prompt can be reached from a tab, from the timer or from the closed message; dropping a
    // pending timer first keeps it from opening a second prompt.
    cancelRePrompt();
    auto field = std::make_shared<popForm::PopMenuFields>();
    // The label doubles as the key under which onregisteFieldAdded reads the typed text, so both
    // must use the same text.
    field->addField(text(QStringLiteral("amountTitle")), QString(""), QStringLiteral("number"), false, true, false);
    std::vector<popForm::PopButtonEntry> buttons{
        std::make_shared<PopButtonData>(text(QStringLiteral("id_submit")), 1, submitButton, true, true),
        std::make_shared<PopButtonData>(text(QStringLiteral("back")), 1, backButton, true, true)};
    PopMenu1::popUp(text(QStringLiteral("amountTitleEnter")), std::nullopt,
                    std::make_shared<popForm::PopMenuContent>(QString(""), field, buttons), 0,
                    Callback::bind(this, &GetCalcPriceUi::onregisteFieldAdded));
}

void GetCalcPriceUi::onregisteFieldAdded(Event* event)
{
    const auto* answer = dynamic_cast<const PopMenuEvent*>(event);
    if (answer == nullptr)
        return;
    if (answer->buttonID.toInt() != submitButton) {
        backLevel();
        return;
    }
    amount = answer->field.value(text(QStringLiteral("amountTitle"))).toString();
    const double value = amount.trimmed().isEmpty() ? std::nan("") : EcmaNumber::fromText(amount.trimmed());
    // An empty field was turned into NaN, and every such comparison with NaN is false, so the
    // negated test refuses it together with values that are too small; value < leastInsuredValue
    // would let NaN through. Exactly leastInsuredValue is accepted.
    if (!(value >= leastInsuredValue)) {
        Hints::show(refusedAmount, true, -1, Callback::bind(this, &GetCalcPriceUi::onCancdled));
        // The prompt returns by closing the message or by this timer, whichever comes first;
        // timeId lets onCancdled and getAmount stop the timer.
        timeId = Obj::setTimeoutOnDisplayObject(this, Callback::bind(this, &GetCalcPriceUi::getAmount), rePromptMs);
        return;
    }
    InsurSayAmount = value;
    // Must precede showAmount, which takes the visibility of amountBox_mc from status.
    status = true;
    showAmount();
    cache(QStringLiteral("amount"), amount);
    cache(QStringLiteral("status"), true);
}

void GetCalcPriceUi::onCancdled()
{
    cancelRePrompt();
    getAmount();
}

// A timeId of 0 means that no timer is pending, so a repeated call does nothing.
void GetCalcPriceUi::cancelRePrompt()
{
    if (timeId == 0)
        return;
    platform::runtime::clearTimeout(timeId);
    timeId = 0;
}

// Going from R2 to R3 and then back out of the prompt leaves R3 selected with the amount text
// already held. Coming from R1, holdsValue is false and a SELECT event for R1 is sent.
void GetCalcPriceUi::backLevel()
{
    if (holdsValue(oldTab) && !amount.isEmpty())
        return;
    tabMenu::TabMenuEvent previous(tabMenu::TabMenuEvent::SELECT, TabItemInsuranceType::GROUPNAME, oldTab);
    tabMenu::TabMenuManager::event().dispatchEvent(previous);
}

void GetCalcPriceUi::resetAmount()
{
    status = false;
    cache(QStringLiteral("status"), false);
    amountBox_mc->setVisible(false);
    amount = QString("");
    InsurSayAmount = 0;
}

// status has to be restored before this runs, since it is only read here. With no amount cached,
// InsurSayAmount keeps its value.
void GetCalcPriceUi::restoreAmount()
{
    amount = cached(QStringLiteral("amount")).toString();
    if (!amount.isEmpty()) {
        InsurSayAmount = EcmaNumber::fromText(amount.trimmed());
        showAmount();
    }
    amountBox_mc->setVisible(status);
}

void GetCalcPriceUi::showAmount()
{
    Amount_mc->setUp2(amount.trimmed(), false, false, 0, true, groupSize);
    amountBox_mc->setVisible(status);
}

} // namespace post::ui::pages
