#pragma once

#include "platform/data/Value.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform::system {

// A native extension of the device: functions called by name, and status
// events it raises on its own (an SMS arrived, a picture was taken).
class NativeExtension {
public:
    virtual ~NativeExtension() = default;
    virtual data::Value call(const QString& function, const data::Value::Array& arguments) = 0;

    std::function<void(const QString& code, const QString& level)> onStatus;
};

// The extensions present in this build, by class name. The desktop build has
// none, so every lookup answers absent; tests install recording fakes.
class NativeExtensions {
public:
    static std::shared_ptr<NativeExtension> find(const QString& className); // null when absent
    static void install(const QString& className, std::shared_ptr<NativeExtension> extension);
    static void uninstall(const QString& className);
};

} // namespace platform::system
