#pragma once

#include "popForm/PopMenu.h"

#include <QPointer>

// The application's own dialog, beside the general one: the postal pages'
// stock dialogs open it.
class PopMenu2 : public popForm::PopMenu
{
    Q_OBJECT
public:
    Q_INVOKABLE PopMenu2();
    ~PopMenu2() override;

    static inline QPointer<PopMenu2> instance;

    // No timer callback, no close callback.
    static void popUp(const QString& title = QString(""), std::optional<popForm::PopMenuTypes> type = std::nullopt,
                      std::shared_ptr<popForm::PopMenuContent> content = nullptr, int closeOnTime = 0,
                      const platform::events::Callback& onButtonSelects = {});
    // Closes the instance (the static front's close(), which C++ cannot
    // name like the instance's); nothing before the instance is built.
    static void closeInstance();
    static bool isOpen();
    static popForm::PopMenuDispatcher* dispatcher();
};
