#pragma once

#include "platform/events/Callback.h"
#include "platform/text/TextFormat.h"

#include <QHash>
#include <QPointer>

namespace platform::display {
class TextField;
}

namespace contents::multiLanguage {

// The format each text field had when the language conversion first met it,
// so that switching back to a language restores it. A field is forgotten
// when it leaves the display.
class TextManager
{
public:
    class Record
    {
    public:
        explicit Record(const platform::text::TextFormat& firstSeen) : firstSeen_(firstSeen) {}
        // A copy of the first-seen format, made anew at every call.
        platform::text::TextFormat format() const { return firstSeen_; }

    private:
        platform::text::TextFormat firstSeen_;
    };

    TextManager();
    ~TextManager();
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    // The field's record; a field met for the first time has its current
    // default format recorded.
    const Record& addThis(platform::display::TextField& field);
    qsizetype size() const { return records_.size(); }

private:
    struct Entry
    {
        QPointer<platform::display::TextField> field;
        Record record;
    };
    void forget(const platform::display::TextField* field);

    QHash<const platform::display::TextField*, Entry> records_;
    platform::events::Callback leftStage_;
};

} // namespace contents::multiLanguage
