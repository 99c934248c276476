#include "popForm/PopMenu.h"

#include <algorithm>
#include <vector>

namespace popForm {

namespace {

// Every instance built and still alive, in the order built.
std::vector<QPointer<PopMenu>>& instances()
{
    static std::vector<QPointer<PopMenu>> built;
    return built;
}

void forgetDeadInstances()
{
    auto& built = instances();
    built.erase(std::remove_if(built.begin(), built.end(), [](const QPointer<PopMenu>& p) { return p.isNull(); }),
                built.end());
}

} // namespace

PopMenu::PopMenu()
{
    forgetDeadInstances();
    instances().push_back(this);
}

PopMenu::~PopMenu()
{
    auto& built = instances();
    built.erase(std::remove(built.begin(), built.end(), this), built.end());
}

bool PopMenu::isAvailable()
{
    forgetDeadInstances();
    return !instances().empty();
}

bool PopMenu::isOpen()
{
    const auto& built = instances();
    return std::any_of(built.begin(), built.end(), [](const QPointer<PopMenu>& p) { return p && p->show; });
}

void PopMenu::close()
{
    show = false;
}

void PopMenu::closeAll()
{
    forgetDeadInstances();
    // A copy: a close may build or drop dialogs.
    const std::vector<QPointer<PopMenu>> built = instances();
    for (const QPointer<PopMenu>& dialog : built)
        if (dialog && dialog->show)
            dialog->close();
}

PopMenu* PopMenu::lastBuilt()
{
    forgetDeadInstances();
    return instances().empty() ? nullptr : instances().back().data();
}

} // namespace popForm
