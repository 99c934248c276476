#pragma once

#include "platform/system/NativeExtensions.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace nativeClasses {

// A call into a native extension that cannot take the application down: a
// failure inside the extension is logged with the function's name (never its
// arguments, which may be messages or numbers) and answers null.
platform::data::Value callSafely(platform::system::NativeExtension& extension, const QString& function,
                                 const platform::data::Value::Array& arguments = {});

// The named constants an extension class offers through constants(), such as
// the status codes of its events: none unless every name is there as a text.
std::optional<QHash<QString, QString>> constantsOf(platform::system::NativeExtension& extensionClass,
                                                   const QStringList& names);

} // namespace nativeClasses
