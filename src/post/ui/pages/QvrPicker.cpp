/*
 * Walks the user down a pick-list tree, one dialog per level, until a leaf is chosen. The member
 * level holds the current position: open lists its children, and answer moves it and either opens
 * the next dialog or records the choice and returns to the root.
 */
#include "post/ui/pages/QvrPicker.h"

#include "Obj.h"
#include "PopMenu1.h"
#include "TamriskLogger.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/display/Clip.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"
#include "post/ui/pages/Hints.h"

#include <memory>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::events::Callback;
using popForm::PopButtonData;
using popForm::PopButtonEntry;

namespace {
// The dimmed look of a part that takes no taps.
constexpr double dimmed = 0.3;
} // namespace

// level points into tree, so tree must stay declared before it in the class.
QvrPicker::QvrPicker(platform::display::Clip& button_, const QString& prompt_, const QString& file,
                     unsigned entryLook_, int noChoice)
    : QObject(&button_), button(&button_), title(&platform::screens::part<TitleText>(button_, "text_mc")),
      prompt(prompt_), tree(file), entryLook(entryLook_), level(&tree.root()), chosen(noChoice)
{
    Obj::setButton(button, Callback::bind(this, &QvrPicker::open));
}

void QvrPicker::setEnabled(bool on)
{
    button->setTouchEnabled(on);
    button->setAlpha(on ? 1 : dimmed);
}

void QvrPicker::setTitle(const QString& text)
{
    title->setUp(text);
}

void QvrPicker::open()
{
    std::vector<PopButtonEntry> buttons;
    // Each button carries a pointer to its own node, which stays valid only while tree is left
    // unchanged.
    for (const QvrTree::Node& entry : level->children)
        buttons.emplace_back(std::make_shared<PopButtonData>(entry.name, entryLook, QVariant(entry.id), true, false,
                                                             true, QString(""), QVariant::fromValue(&entry)));
    buttons.emplace_back(std::make_shared<PopButtonData>(QString(""), separatorLook, QVariant(), false));
    buttons.emplace_back(std::make_shared<PopButtonData>(popForm::Hints::text(Hints::id_back), backLook));
    PopMenu1::popUp(QString(""), std::nullopt, std::make_shared<popForm::PopMenuContent>(prompt, nullptr, buttons), 0,
                    Callback::bind(this, &QvrPicker::answer));
}

void QvrPicker::answer(popForm::PopMenuEvent* event)
{
    // The separator and back buttons carry no node, so they yield null here and leave level and
    // choice alone.
    const auto* entry = event->buttonData.value<const QvrTree::Node*>();
    if (entry == nullptr)
        return;
    // Moved before open runs again, since open reads it. If the user leaves the group's dialog,
    // the next tap resumes at that group.
    level = entry;
    if (picked)
        picked(*entry);
    if (entry->isGroup()) {
        open();
        return;
    }
    bool isNumber = false;
    const int id = entry->id.toInt(&isNumber);
    // An id such as "12" becomes the choice 12; one that is no int is logged and the earlier
    // choice stays, though the title still changes.
    if (isNumber)
        chosen = id;
    else
        TamriskLogger::log("The complaint list entry " + entry->name + " has no usable id: " + entry->id);
    setTitle(entry->name);
    level = &tree.root();
}

} // namespace post::ui::pages
