#pragma once

#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/displayPages/LinkItem.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class LightImage;
}

namespace post::ui::linkItem {

// One caption and value of the order review: the declared value as an
// amount in rials, a yes/no value as a tick, and the photo on frame 2. A tap
// on a row does nothing.
class SubmitUserDataLinkItem : public contents::displayPages::LinkItem
{
    Q_OBJECT
public:
    static constexpr double leastBackground = 58;
    static constexpr double backgroundMargin = 5;
    static constexpr double rowGap = 20;
    static constexpr int photoFrame = 2;
    static inline const QString rial = QStringLiteral("ریال");

    Q_INVOKABLE SubmitUserDataLinkItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;
    double height() const override;

    // What the tests look at.
    platform::display::Clip* tick() const { return tick_mc; }
    platform::display::DisplayObject* background() const { return bg_mc; }
    appManager::displayContentElemets::TitleText* rialText() const { return Rial_mc; }
    appManager::displayContentElemets::TitleText* caption() const { return title_mc; }
    appManager::displayContentElemets::TextParag* value() const { return value_mc; }
    appManager::displayContentElemets::LightImage* photo() const;

private:
    void showPhoto();

    QPointer<platform::display::Clip> tick_mc;
    QPointer<platform::display::DisplayObject> bg_mc;
    QPointer<appManager::displayContentElemets::TitleText> Rial_mc;
    QPointer<appManager::displayContentElemets::TitleText> title_mc;
    QPointer<appManager::displayContentElemets::TextParag> value_mc;
};

} // namespace post::ui::linkItem
