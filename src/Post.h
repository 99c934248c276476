#pragma once

#include "appManager/AppWithContent.h"

// The entry class of the postal application: the outermost clip of the
// layout. Building it builds the application root with this application's
// start-up flags, then sets up the services and the anchored parts.
class Post : public appManager::AppWithContent
{
    Q_OBJECT
public:
    Q_INVOKABLE Post();

    // The shaper's characters that never count as left-to-right text.
    // How far the side menu slides the application open.
    static constexpr double sideMenuWidth = 650;
    static inline const QString shaperExceptions = QStringLiteral(u"-[]\u00BB\u00AB)(\".");

private:
    // The framework options the base start-up already depends on; true, so
    // that it can stand in the base's first argument and run before it.
    static bool setFrameworkOptions();
    void setUpServices();
};
