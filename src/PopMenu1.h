#pragma once

#include "popForm/PopMenu.h"

#include <QPointer>

// The general dialog of the layout: the framework's stock dialogs and the
// pages open it. Tall content grows upward, title first, until the title
// reaches the top of the visible band; its scroll window then reaches down to
// the band's bottom.
class PopMenu1 : public popForm::PopMenu
{
    Q_OBJECT
public:
    Q_INVOKABLE PopMenu1();
    ~PopMenu1() override;

    static inline QPointer<PopMenu1> instance;
    // Where the content display and the title wrapper stand by design, and
    // the content display's height before any content.
    static inline double contenty0 = 0;
    static inline double contenth0 = 0;
    static inline double titley0 = 0;
    // The tall-content rule's stage height; 0 switches the rule off.
    static inline double maxPageHeight = 0;
    static inline double staticStageHeight = 1024;

    static void popUp(const QString& title = QString(""), std::optional<popForm::PopMenuTypes> type = std::nullopt,
                      std::shared_ptr<popForm::PopMenuContent> content = nullptr, int closeOnTime = 0,
                      const platform::events::Callback& onButtonSelects = {},
                      const platform::events::Callback& onClosedByTimer = {},
                      const platform::events::Callback& onClose = {});
    static void makeHeightDynamic(double newStageHieght = 1024, double applicationStageSize = 1024);
    // Closes the instance (the static front's close(), which C++ cannot
    // name like the instance's); nothing before the instance is built.
    static void closeInstance();
    static bool isOpen();
    static popForm::PopMenuDispatcher* dispatcher();
    // 0 before the instance is built.
    static double width();
    static double height();
    static bool isExists();

private:
    void growForTallContent();
    // The title's backing, its icon and the cancel button go with the title,
    // the panel with the body, so that tall content still stands on its card
    // under a whole title band.
    void carryTheCard(double titleMove, double bodyMove);
    void coverTheWindow(const QPointF& windowBottom);

    QPointer<platform::display::DisplayObject> titleBack_;
    double titleBackY0_ = 0;
    double panelY0_ = 0;
    double cancelY0_ = 0;
    double iconY0_ = 0;
};
