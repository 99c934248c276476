/*
 * Shields callers from exceptions thrown by native extensions and reads sets of named constants
 * through the same shield. A failed call yields an empty Value, so callers have to test the
 * answer's type.
 */
#include "nativeClasses/ExtensionCalls.h"

#include "TamriskLogger.h"

#include <exception>

namespace nativeClasses {

using platform::data::Value;

Value callSafely(platform::system::NativeExtension& extension, const QString& function, const Value::Array& arguments)
{
    try {
        return extension.call(function, arguments);
    } catch (const std::exception& error) {
        TamriskLogger::log("Native extension failed at " + function + " :", error.what());
    } catch (...) {
        TamriskLogger::log("Native extension failed at " + function);
    }
    return Value();
}

std::optional<QHash<QString, QString>> constantsOf(platform::system::NativeExtension& extensionClass,
                                                   const QStringList& names)
{
    const Value offered = callSafely(extensionClass, QStringLiteral("constants"));
    QHash<QString, QString> constants;
    for (const QString& name : names) {
        const Value value = offered[name];
        // One missing or empty constant rejects the whole set, so a caller that gets a table can
        // rely on each requested name having a non-empty text.
        if (!value.isText() || value.toText().isEmpty()) {
            TamriskLogger::log("The native extension does not name its constant " + name);
            return std::nullopt;
        }
        constants.insert(name, value.toText());
    }
    return constants;
}

} // namespace nativeClasses
