#pragma once

#include "appManager/AppWithContent.h"

#include <QString>
#include <QVariantList>

#include <functional>

// The entry class of the postal application: the outermost clip of the
// layout. Building it builds the application root with this application's
// start-up flags, then sets up the services and the anchored parts.
class Post : public appManager::AppWithContent
{
    Q_OBJECT
public:
    Q_INVOKABLE Post();

    // How far the side menu slides the application open.
    static constexpr double sideMenuWidth = 650;
    // The shaper's characters that never count as left-to-right text.
    static inline const QString shaperExceptions = QStringLiteral(u"-[]\u00BB\u00AB)(\".");

    // The device-integrity verdict: true for a device the application may
    // run on. The desktop build always passes; tests replace it to see the
    // refusal.
    static inline std::function<bool()> deviceIsSound = [] { return true; };
    static inline const QString unsoundDeviceMessage =
        QStringLiteral("این دستگاه امن نیست و برنامه روی آن اجرا نمی شود");

    // Told of every set-up call just before it runs, in order: its name
    // ("Service::call", or the option set) and the values it is given. Unset
    // in the application; tests watch the order and the arguments with it.
    using SetUpWatcher = std::function<void(const QString& call, const QVariantList& arguments)>;
    static inline SetUpWatcher setUpWatcher;

private:
    // The framework options the base start-up already depends on; true, so
    // that it can stand in the base's first argument and run before it.
    static bool setFrameworkOptions();
    void setUpServices();
    // Behind the shell's own handling of every page change.
    void pageChangesToo(appManager::AppEvent* event);
    static void checkDeviceIntegrity();
};
