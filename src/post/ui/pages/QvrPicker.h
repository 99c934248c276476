#pragma once

#include "post/ui/pages/QvrTree.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace platform::display {
class Clip;
}
namespace popForm {
class PopMenuEvent;
}

namespace post::ui::pages {

// One picker button of the complaint form over one pick-list file. A tap
// opens the level it stands on in the general dialog: a button per entry, a
// separator and back. A group opens its entries at once; a leaf becomes the
// choice, shows its caption in the button's title "text_mc" and sends the
// picker back to the top of the file. Back, the back key or a tap beside
// the dialog keep the level and the choice as they were.
//
// Only a leaf is a choice: a group the user only passed through is no
// answer to the question. It lives as long as its button.
class QvrPicker : public QObject
{
    Q_OBJECT
public:
    static inline const QString pleaseChoose = QStringLiteral("لطفا انتخاب نمایید");
    static constexpr unsigned backLook = 1;
    static constexpr unsigned separatorLook = 6;

    QvrPicker(platform::display::Clip& button, const QString& prompt, const QString& file, unsigned entryLook,
              int noChoice);

    // The id of the leaf chosen last; noChoice before any.
    int chosenId() const { return chosen; }
    // Called with every entry picked, group or leaf.
    void onPicked(std::function<void(const QvrTree::Node&)> listener) { picked = std::move(listener); }
    // Dimmed and deaf to taps, or full and tappable.
    void setEnabled(bool on);
    void setTitle(const QString& title);

private:
    void open();
    void answer(popForm::PopMenuEvent* event);

    QPointer<platform::display::Clip> button;
    QPointer<appManager::displayContentElemets::TitleText> title;
    QString prompt;
    QvrTree tree;
    unsigned entryLook;
    const QvrTree::Node* level;
    int chosen;
    std::function<void(const QvrTree::Node&)> picked;
};

} // namespace post::ui::pages
