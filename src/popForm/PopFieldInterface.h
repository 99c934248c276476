#pragma once

#include "platform/display/Clip.h"

#include <QPointer>
#include <QString>
#include <QVariant>

namespace platform::display {
class TextField;
}

namespace popForm {

// The base of every form field: a dialog reads each field's title and value
// through it and refills it with update, whatever kind of field it is.
class PopFieldInterface : public platform::display::Clip
{
    Q_OBJECT
public:
    // The type of the events every field sends on itself (plain, not bubbling).
    static inline const QString CHANGE = QStringLiteral("change");

    virtual void update(const QVariant& data);
    virtual QString title() const;
    // A bad value answers as null; a field never throws over what was typed.
    virtual QVariant data();

protected:
    PopFieldInterface() = default;

    // The label clip "tag_txt" (first of that name, breadth first) and the
    // text field of the same name inside it. A label drawn as a bare field
    // is its own clip-less label.
    struct Label {
        QPointer<platform::display::Clip> clip;
        QPointer<platform::display::TextField> field;
    };
    Label findLabel() const;
    // The background "back_mc", a direct child, stopped.
    platform::display::Clip* findBackground() const;
    // The label of the date, time and check-box fields: one line, shaped for
    // Persian, replaced by a snapshot, not cached.
    static void putLabel(platform::display::TextField* label, const QString& text, bool isArabic);
    // Moves a clip to a frame when there is one.
    static void showFrame(platform::display::Clip* clip, unsigned frame);
};

} // namespace popForm
