// The field's own buttons and taps: +, -, clear, submit, the radio step and
// the tap that opens the keyboard.
#include "popForm/PopField.h"

#include "FarsiInputCorrection.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "platform/data/EcmaNumber.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

#include <cmath>

namespace popForm {

using platform::data::EcmaNumber;
using platform::events::Event;
using platform::events::MouseEvent;

void PopField::wireButtons()
{
    Obj::setButton(increase, [this](Event* tap) { onStep(tap, 1); });
    Obj::setButton(decrease, [this](Event* tap) { onStep(tap, -1); });
    Obj::setButton(clear, [this](Event* tap) { onClear(tap); });
    Obj::setButton(submit, [this](Event* tap) { onSubmit(tap); });
}

// Steps the number in the box by one. Text that does not read as a number is left as it stands, so
// a tap on + or - does not replace it.
void PopField::onStep(Event* tap, int by)
{
    // The tap ends here, so that a listener on a parent does not take it as a tap of its own.
    tap->stopPropagation();
    const double number = EcmaNumber::fromText(txt->text());
    if (std::isnan(number))
        return;
    // A NaN min means no lower limit, and only the step down is checked. With min 3, a 4 goes to 3
    // and a 3 stays.
    if (by < 0 && !std::isnan(min) && !(number > min))
        return;
    writeAndRender(EcmaNumber::toText(number + by));
}

void PopField::onClear(Event* tap)
{
    tap->stopPropagation();
    writeAndRender(QString(""));
}

void PopField::onSubmit(Event* tap)
{
    tap->stopPropagation();
    // Without a done function the tap is swallowed and nothing else happens.
    if (doneFunction && overlay != nullptr)
        overlay->callDone();
}

// The text shows in clear while the eye is held, wherever the finger is let go.
void PopField::onShowPassPressed()
{
    if (overlay == nullptr || stage() == nullptr)
        return;
    overlay->showPass();
    // The stage is kept because the release must take the listener off the same stage, even if the
    // field has left it by then.
    pressStage = stage();
    pressStage->addEventListener(MouseEvent::MOUSE_UP, platform::events::Callback::bind(this, &PopField::onShowPassReleased));
}

void PopField::onShowPassReleased()
{
    if (pressStage != nullptr)
        pressStage->removeEventListener(MouseEvent::MOUSE_UP,
                                        platform::events::Callback::bind(this, &PopField::onShowPassReleased));
    if (overlay != nullptr)
        overlay->hidePass();
}

// Puts the next option in the box and sends CHANGE, also when the current text is not among the
// options. The result tells whether it was; false can thus come with a changed text.
bool PopField::switchRadioButton()
{
    if (radioOptions.isEmpty()) {
        TamriskLogger::log(QStringLiteral("No radio button values receved"));
        return false;
    }
    const qsizetype current = radioOptions.indexOf(txt->text());
    if (current < 0)
        TamriskLogger::log(QStringLiteral("Cannot find current value between enterd radio buttons : ") + txt->text() +
                           QStringLiteral(" vs ") + radioOptions.join(u','));
    // The step wraps round: of three options, index 2 gives (2 + 1) % 3 = 0. An unknown text
    // starts at the first option.
    writeAndRender(radioOptions.at(current < 0 ? 0 : (current + 1) % radioOptions.size()));
    dispatchEvent(Event(CHANGE));
    return current >= 0;
}

void PopField::activateKeyBoard()
{
    // A radio field changes by taps alone, so it gets no keyboard.
    if (enabled_ && editable && !radioMode && overlay != nullptr)
        overlay->activateKeyboard();
}

void PopField::onTap(Event* event)
{
    if (!enabled_ || !wasSetUp)
        return;
    if (radioMode) {
        switchRadioButton();
        return;
    }
    const auto* tap = dynamic_cast<const MouseEvent*>(event);
    // A tap on the text itself is not handled here; only one beside it opens the keyboard from
    // this method.
    if (tap == nullptr || txt->hitTestPoint(tap->stagePoint()))
        return;
    // A visible eye handles its own press, which must not open the keyboard too.
    if (showPass != nullptr && showPass->visible() && showPass->hitTestPoint(tap->stagePoint()))
        return;
    activateKeyBoard();
}

} // namespace popForm
