/*
 * Runs a look-up form from its design table: the constructor wires fields and send buttons, setUp
 * sizes the list and gives each sender a fresh caller, and a tap passes the fields' texts to that
 * sender's caller. The answer comes back through the same sender index and fills the shared list
 * or shows a message. Callers live from setUp, or a later send, until the form leaves the stage or
 * is destroyed.
 */
#include "post/ui/pages/LookupForm.h"

#include "Obj.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/SendButton.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::events::Callback;
using platform::events::Event;
using popForm::PopField;
using restPymService::RestPymEvent;

LookupForm::LookupForm(Design design_)
    : design(std::move(design_)),
      list(&partOfClass<DynamicLinks>(*this)),
      loader(&partOfClass<PreLoader>(*this))
{
    loader->setVisible(false);
    for (const Field& field : design.fields) {
        auto& input = platform::screens::part<PopField>(*this, field.part);
        input.setUp(field.tag, QString(""), field.keyboard, false, true, true, 1, 1, 1, field.maxChars);
        input.addEventListener(PopField::RENDER, Callback::bind(this, &LookupForm::onRender));
        fields.emplace_back(&input);
    }
    senders.reserve(design.requests.size());
    // The callbacks capture the index, not the Sender, so they look the entry up in senders each
    // time they run. The order of senders must therefore stay that of design.requests.
    for (std::size_t i = 0; i < design.requests.size(); ++i) {
        Sender& sender = senders.emplace_back();
        sender.request = design.requests[i];
        sender.button = &platform::screens::part<platform::display::InteractiveObject>(*this, sender.request.button);
        sender.onResult = Callback([this, i] { result(i); });
        Obj::setButton(sender.button, Callback([this, i] { send(i); }));
    }
    // Brings the buttons in line with the fields at once, before a first RENDER event arrives.
    onRender();
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LookupForm::unload));
}

LookupForm::~LookupForm()
{
    unload();
}

void LookupForm::setUp(const contents::PageData&)
{
    // The growth is added to the list's present size, so it may run once only: with 40 extra units
    // of stage width a list of 600 becomes 640, and a second pass would make it 680.
    if (!listSized) {
        listSized = true;
        if (design.listArea == ListArea::ReachesThePageBottom) {
            Footer::endAtTheTop(*list, contents::Contents::config().pageRect().height() - list->y());
        } else {
            const QRectF delta = stageManager::StageManager::stageDelta();
            list->setWidth(list->width() + delta.width());
            Footer::endAtTheTop(*list, list->height() + delta.height());
        }
    }
    for (Sender& sender : senders)
        renew(sender);
}

bool LookupForm::allFilled() const
{
    for (const auto& field : fields)
        if (field->text().isEmpty())
            return false;
    return true;
}

void LookupForm::onRender()
{
    const bool allowed = allFilled();
    for (Sender& sender : senders)
        allowSend(*sender.button, allowed);
}

// Dropping first means a repeated setUp leaves one caller per sender, with one set of listeners.
void LookupForm::renew(Sender& sender)
{
    drop(sender);
    sender.caller = sender.request.make();
    BaseCaller& caller = *sender.caller;
    addServecCalled(&caller);
    caller.addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &LookupForm::connectionError));
    caller.addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &LookupForm::serverError));
    caller.addEventListener(RestPymEvent::SERVER_RESULT, sender.onResult);
}

void LookupForm::drop(Sender& sender)
{
    if (!sender.caller)
        return;
    BaseCaller& caller = *sender.caller;
    cancelServic(&caller);
    caller.removeEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &LookupForm::connectionError));
    caller.removeEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &LookupForm::serverError));
    // The lambda callback is kept in the sender so that the one removed here is the one renew
    // added.
    caller.removeEventListener(RestPymEvent::SERVER_RESULT, sender.onResult);
    sender.caller.reset();
}

void LookupForm::send(std::size_t index)
{
    Sender& sender = senders[index];
    // Checked again at the tap, whatever state the button shows.
    if (!allFilled())
        return;
    // Made anew when the form comes back after leaving the display.
    if (!sender.caller)
        renew(sender);
    QStringList texts;
    for (const auto& field : fields)
        texts << field->text();
    loader->setVisible(true);
    sender.request.load(*sender.caller, texts);
}

void LookupForm::result(std::size_t index)
{
    loader->setVisible(false);
    // The caller is present here, because drop takes this listener off before it resets the
    // caller.
    const Answer answer = senders[index].request.read(*senders[index].caller);
    if (answer.isError) {
        Hints::show(answer.message);
        return;
    }
    // An answer without events empties the list: rows of an earlier search
    // would pass for this one's.
    list->setUp(answer.rows);
}

void LookupForm::unload()
{
    // Runs on leaving the stage and again from the destructor; drop skips senders whose caller is
    // already gone.
    for (Sender& sender : senders)
        drop(sender);
}

} // namespace post::ui::pages
