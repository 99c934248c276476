#pragma once

#include <QString>

#include <optional>

namespace platform::secrets {

// The fallback of the secret store: one owner-only file ("secrets" in the
// folder "private" beside the named stores), written in one replacing step.
class SecretFile {
public:
    static std::optional<QString> read(const QString& name);
    static bool write(const QString& name, const QString& secret);
    static bool remove(const QString& name);
};

} // namespace platform::secrets
