/*
 * Remembers the format a text field had when first met, keyed by the field's address. addThis
 * records it and listens for REMOVED_FROM_STAGE; that event leads to forget, which drops the
 * record and the listener, so a field that comes back is recorded anew.
 */
#include "contents/multiLanguage/TextManager.h"

#include "TamriskLogger.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace contents::multiLanguage {

using platform::display::TextField;
using platform::events::Event;

TextManager::TextManager()
    : leftStage_([this](Event* event) { forget(qobject_cast<TextField*>(event->currentTarget())); })
{
}

TextManager::~TextManager()
{
    // The listener refers to this object, so it must not stay on fields that live on.
    for (const Entry& entry : std::as_const(records_))
        if (entry.field)
            entry.field->removeEventListener(Event::REMOVED_FROM_STAGE, leftStage_);
}

const TextManager::Record& TextManager::addThis(TextField& field)
{
    auto found = records_.find(&field);
    // A field deleted since, whose address a new one took, is no longer recorded.
    if (found != records_.end() && found->field == &field)
        return found->record;
    found = records_.insert(&field, Entry{&field, Record(field.engine().defaultFormat())});
    field.addEventListener(Event::REMOVED_FROM_STAGE, leftStage_);
    // The reference lies in the hash: use it before the next insert or removal.
    return found->record;
}

void TextManager::forget(const TextField* field)
{
    const auto found = records_.find(field);
    if (found == records_.end())
        return;
    if (found->field)
        found->field->removeEventListener(Event::REMOVED_FROM_STAGE, leftStage_);
    records_.erase(found);
    TamriskLogger::log("Some fonts removed form stage now");
}

} // namespace contents::multiLanguage
