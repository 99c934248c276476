#pragma once

#include "platform/display/Clip.h"
#include "platform/runtime/LaterOwned.h"
#include "platform/events/Callback.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/webservice/service/ServiceState.h"

namespace appManager::displayContentElemets {
class TitleText;
}
namespace popForm {
class PopMenuEvent;
}
namespace post::ui::pages {
class PreLoader;
}

namespace post::ui::linkItem {

// A province picker that a screen places in its layout: a tap on its label
// fetches the provinces and opens them as a pick list; the choice stays in
// stateId and stateName, shows on the label and is told to the host.
class GetStateName : public platform::display::Clip {
    Q_OBJECT
public:
    static inline const QString label = QStringLiteral("نام استان");
    static inline const QString listText = QStringLiteral("استان ها");
    static inline const QString noStates = QStringLiteral("در حال حاظر امکان نمایش استان ها وجود ندارد");

    // Fetches the list at once.
    Q_INVOKABLE GetStateName();

    // onChange runs, without arguments, after each choice.
    void setup(const platform::events::Callback& onChange);

    int stateId = 0;
    QString stateName = QStringLiteral("");

private:
    void loadStateList();
    void serviceStateResult();
    void serviceStateConnctionError();
    void onSelectStateFunction(popForm::PopMenuEvent* event);
    void unload();

    appManager::displayContentElemets::TitleText* stateName_mc;
    pages::PreLoader* preLoader;
    platform::events::Callback onChange_;
    platform::runtime::LaterOwned<webservice::service::ServiceState> caller;
};

} // namespace post::ui::linkItem
