#pragma once

#include "platform/events/Callback.h"
#include "popForm/PopFieldInterface.h"

#include <QDateTime>

#include <memory>

class FarsiInputCorrection;

namespace popForm {

// A date in three boxes, year, month and day, in the Solar Hijri calendar
// (the Persian flag) or the Gregorian one, with optional step buttons. What
// it answers is a Gregorian date at local midnight, or null: the year's band
// decides the calendar it is read in, whatever the flag.
class PopFieldDate : public PopFieldInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE PopFieldDate();
    // A dialog's field: set up at once when it has a title.
    explicit PopFieldDate(const QString& tagName, const QDateTime& defaultDate = {}, bool isArabic = false,
                          unsigned languageFrame = 1, unsigned color = 1);

    PopFieldDate& setUp(const QString& tagName, const QDateTime& defaultDate = {}, bool isArabic = false,
                        unsigned languageFrame = 1, unsigned color = 1,
                        const QString& returnKey = QStringLiteral("default"),
                        const platform::events::Callback& onTypedFunction = nullptr);

    // The typed date, or null (see the class comment).
    QDateTime date() const;
    void setDate(const QDateTime& value) { update(value); }
    QVariant data() override;
    QString title() const override { return myTitle; }
    // A date fills the boxes; anything else shows the placeholders.
    void update(const QVariant& data) override;
    void changeColor(unsigned colorFrame);
    // The day box's done callback, until the next update.
    void onEnterPressed(const platform::events::Callback& func);
    // Opens the year box.
    void activateKeyBoard();

    // The years read as Solar Hijri and as Gregorian; a year below 100 is
    // taken as 1300 and more.
    static constexpr int firstShamsiYear = 1200;
    static constexpr int lastShamsiYear = 1500;
    static constexpr int firstMiladiYear = 1850;
    static constexpr int lastMiladiYear = 2100;
    // The date of typed numbers by the rules above; null when they are none.
    static QDateTime dateOf(double year, double month, double day);

    QString myTitle;
    QPointer<platform::display::TextField> tagTF;
    QPointer<platform::display::TextField> yearTF;
    QPointer<platform::display::TextField> monthTF;
    QPointer<platform::display::TextField> dayTF;

private:
    void wireSteps();
    void step(int days, int months, int years);
    void boxChanged(platform::events::Event* event);
    void makeOverlays(bool placeholders);

    bool isArabic = false;
    QString returnKey = QStringLiteral("default");
    platform::events::Callback onTypedFunction;
    QPointer<platform::display::Clip> background;
    std::shared_ptr<FarsiInputCorrection> yearOverlay;
    std::shared_ptr<FarsiInputCorrection> monthOverlay;
    std::shared_ptr<FarsiInputCorrection> dayOverlay;
};

} // namespace popForm
