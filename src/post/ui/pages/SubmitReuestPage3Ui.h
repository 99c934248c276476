#pragma once

#include "appManager/displayContentElemets/LightImage.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "post/ui/pages/SubmitRequestPage.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

namespace popForm {
class PopMenuEvent;
}

namespace post::ui::pages {

// The truck order's truck-type page "submitrequestPage3": a picture that
// opens the list of truck types of the page list's "trukList", the chosen
// type's name under it, and a hint while no truck was ever chosen.
class SubmitReuestPage3Ui : public SubmitRequestPage
{
    Q_OBJECT
public:
    static inline const QString listPage = QStringLiteral("trukList");
    // The looks of the list's buttons and of its other buttons and items.
    static constexpr unsigned truckButtonLook = 4;
    static constexpr unsigned defaultButtonLook = 5;
    static constexpr unsigned itemLook = 2;
    // The list's dialog layout: picture buttons with no gaps between them.
    static constexpr double listGap = -1;
    static constexpr double listControlGap = 0;

    // The picture of the truck chosen last, for the rest of the run; "" before.
    static inline QString truckPicture = QString("");

    Q_INVOKABLE SubmitReuestPage3Ui();
    ~SubmitReuestPage3Ui() override;

    appManager::displayContentElemets::TitleText* caption() const { return t1_mc; }
    appManager::displayContentElemets::LightImage* picture() const { return truck_mc; }
    platform::display::DisplayObject* hint() const { return selectItemTxt_mc; }

    // Opens the list of truck types.
    void openList();

private:
    void linkPicked(popForm::PopMenuEvent* event);
    void showPicture();
    // The list's own dialog gaps while it shows; the earlier ones once it closes.
    static void holdListGaps();
    static void releaseListGaps();

    QPointer<appManager::displayContentElemets::TitleText> t1_mc;
    QPointer<appManager::displayContentElemets::LightImage> truck_mc;
    QPointer<platform::display::DisplayObject> selectItemTxt_mc;

    // The dialog gaps the list replaced, while it shows.
    static inline std::optional<std::pair<double, double>> heldGaps;
};

} // namespace post::ui::pages
