/*
 * Gives form fields their neutral defaults and the shared steps of setting up: finding the label
 * and the background, writing the label and choosing a frame. A field with no value of its own
 * answers an empty title and an empty variant. The helpers accept missing parts, so a layout may
 * leave out its label or background.
 */
#include "popForm/PopFieldInterface.h"

#include "Obj.h"
#include "TextPutter.h"
#include "platform/display/TextField.h"

namespace popForm {

using platform::display::Clip;
using platform::display::TextField;

void PopFieldInterface::update(const QVariant&) {}

QString PopFieldInterface::title() const
{
    return QString("");
}

QVariant PopFieldInterface::data()
{
    return {};
}

PopFieldInterface::Label PopFieldInterface::findLabel() const
{
    const QString name = QStringLiteral("tag_txt");
    platform::display::DisplayObject* found = Obj::getAllChilds(name, this, true).front();
    if (auto* field = qobject_cast<TextField*>(found))
        return {nullptr, field};
    auto* clip = qobject_cast<Clip*>(found);
    // With neither a field nor a clip of that name, both pointers of the answer are null.
    if (clip == nullptr)
        return {};
    return {clip, qobject_cast<TextField*>(Obj::getAllChilds(name, clip, true).front())};
}

Clip* PopFieldInterface::findBackground() const
{
    Clip* back = Obj::get<Clip>(QStringLiteral("back_mc"), this);
    if (back != nullptr)
        back->stop();
    return back;
}

void PopFieldInterface::putLabel(TextField* label, const QString& text, bool isArabic)
{
    // A null text is written as an empty one.
    if (label != nullptr)
        TextPutter::OnButton(*label, text.isNull() ? QString("") : text, isArabic, true, false);
}

void PopFieldInterface::showFrame(Clip* clip, unsigned frame)
{
    if (clip != nullptr)
        clip->gotoAndStop(int(frame));
}

} // namespace popForm
