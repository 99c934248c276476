#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"
#include "post/core/SubmitRequestManager.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace post::ui::pages {

// The next-step button of a wizard page, the gate of its page: greyed and
// deaf to touches while a required field of the order is unset, and leading
// to the page its instance name names. Each page builds one and sets it up
// in its constructor; the static operations act on the button built last.
class SubmitReauestBttonLevels : public platform::display::Clip
{
    Q_OBJECT
public:
    static constexpr int closedFrame = 1;
    static constexpr int openFrame = 2;

    using Record = post::core::SubmitRequestManager::OrderRef;

    Q_INVOKABLE SubmitReauestBttonLevels();
    ~SubmitReauestBttonLevels() override;

    // The record and its required fields, in the order they are tested; a
    // check function decides on a tap instead of going on at once.
    static void setup(const Record& ObjectValue_p, const QStringList& ValueName_p, bool outoNext_p = false,
                      const platform::events::Callback& chekNextFun = {});
    // Opens the gate when every required field is set, else closes it; true when open.
    static bool cheker();
    // Closes the gate until the next cheker().
    static void disableCheck();
    // The button all static operations act on: the one built last, while it lives.
    static SubmitReauestBttonLevels* current() { return ME; }

    // A page change to the page, appended to the history, sent from the button.
    void gotoLevel(const QString& id_p);
    bool isOpen() const { return currentFrame() == openFrame; }

    // Null, absent, the empty text, the number 0 and false; "0" and spaces are values.
    static bool isUnset(const QVariant& value);

private:
    static inline QPointer<SubmitReauestBttonLevels> ME;

    void tapped();
    bool check();
    void close();

    QPointer<platform::display::Clip> title_mc;
    Record _objectValue;
    QStringList _valueName;
    bool _outoNext = false;
    platform::events::Callback _chekNextFun;
};

} // namespace post::ui::pages
