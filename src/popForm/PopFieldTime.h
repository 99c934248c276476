#pragma once

#include "popForm/PopFieldInterface.h"

#include <QDateTime>

namespace popForm {

// An hour and a minute in two boxes, "houre_txt" and "minutes_txt"; its value
// is today at that time. It sends no events of its own.
class PopFieldTime : public PopFieldInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE PopFieldTime();
    // A dialog's field: set up at once when it has a title.
    explicit PopFieldTime(const QString& tagName, const QDateTime& defaultTime = {}, bool isArabic = false,
                          unsigned languageFrame = 1, unsigned color = 1);

    void setUp(const QString& tagName, const QDateTime& defaultTime = {}, bool isArabic = false,
               unsigned languageFrame = 1, unsigned color = 1);

    // Today at the typed hour (0 to 24) and minute (0 to 60), 24 hours and 60
    // minutes carrying over; null for an empty box or anything else.
    QDateTime date() const;
    QVariant data() override;
    QString title() const override { return myTitle; }
    void changeColor(unsigned colorFrame);

    QString myTitle;
    QPointer<platform::display::TextField> tagTF;
    QPointer<platform::display::TextField> houreTF;
    QPointer<platform::display::TextField> minutesTF;

private:
    void keepBoxChange(platform::events::Event* event);

    QPointer<platform::display::Clip> background;
};

} // namespace popForm
