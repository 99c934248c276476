#pragma once

#include "animation/Anim_Frame_Controller.h"
#include "popForm/PopFieldInterface.h"

#include <memory>

namespace popForm {

// A check box: a tap anywhere on the field flips it. "check_mc" of several
// frames runs from frame 1 (not ticked) to its last (ticked); of one frame
// it is shown exactly while ticked.
class PopFieldBoolean : public PopFieldInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE PopFieldBoolean();
    // A dialog's field: set up at once when it has a title.
    explicit PopFieldBoolean(const QString& tagName, bool defaultState = false, bool isArabic = true,
                             unsigned languageFrame = 1, unsigned color = 1);

    void setUp(const QString& tagName, bool defaultState = false, bool isArabic = true, unsigned languageFrame = 1,
               unsigned color = 1);

    QVariant data() override { return ticked; }
    void setData(bool state);
    // Null, false, 0 and "" are not ticked; anything else is.
    void update(const QVariant& data) override;
    QString title() const override { return myTitle; }
    void changeColor(unsigned colorFrame);

private:
    void onTap();
    void showState();

    QString myTitle;
    bool isArabic = true;
    bool ticked = false;
    QPointer<platform::display::Clip> background;
    QPointer<platform::display::Clip> check;
    std::unique_ptr<animation::Anim_Frame_Controller> checkAnimation;
};

} // namespace popForm
