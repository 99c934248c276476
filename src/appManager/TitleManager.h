#pragma once

#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/Clip.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace appManager {

class AppEvent;

// The title bar: on a change of page it plays out to frame 1, puts the new
// page's title into its title element and plays in again. The change whose
// title is shown is shared by every title manager on the display.
class TitleManager : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE TitleManager();
    ~TitleManager() override;

    static inline std::vector<QPointer<TitleManager>> ME;
    static inline std::shared_ptr<AppEvent> currentEvent;
    static inline bool splitLargeTitles = false;

    // With forceToRefresh the title plays out and in even for the same page.
    void setUp(const AppEvent& newEvent, bool forceToRefresh = false);
    void setTitle(const QString& text);

    bool isArabic = true;
    std::shared_ptr<AppEvent> toEvent;

private:
    static AppEvent& sharedEvent();
    void onFrame();
    void takeTarget();
    void joined();
    void left();

    QPointer<displayContentElemets::TitleText> myTitle;
    // Where the clip holds no one-line title.
    QPointer<displayContentElemets::TextParag> myTitleParag;
};

} // namespace appManager
