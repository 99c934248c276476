/*
 * Static calls are passed on to the one dialog built with the layout, which its constructor
 * records in instance. Until that has happened, popUp only logs the title, closeInstance does
 * nothing, isOpen answers false and dispatcher gives null.
 */
#include "PopMenu2.h"

#include "TamriskLogger.h"
#include "platform/runtime/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(PopMenu2)

PopMenu2::PopMenu2()
{
    // A dialog built later takes over from an earlier one. The pointer clears itself when the
    // dialog is destroyed, so the static calls then behave as before it was built.
    instance = this;
}

PopMenu2::~PopMenu2() = default;

void PopMenu2::popUp(const QString& title, std::optional<popForm::PopMenuTypes> type,
                     std::shared_ptr<popForm::PopMenuContent> content, int closeOnTime,
                     const platform::events::Callback& onButtonSelects)
{
    // Without the layout's dialog (a program without screens) nothing is shown.
    if (!instance) {
        TamriskLogger::log("PopMenu2 is not in the layout: no dialog for", title);
        return;
    }
    instance->popUp2(title, type, std::move(content), closeOnTime, onButtonSelects);
}

void PopMenu2::closeInstance()
{
    if (instance)
        static_cast<popForm::PopMenu*>(instance.data())->close();
}

bool PopMenu2::isOpen()
{
    return instance && instance->show;
}

popForm::PopMenuDispatcher* PopMenu2::dispatcher()
{
    return instance ? &instance->popDispatcher : nullptr;
}
