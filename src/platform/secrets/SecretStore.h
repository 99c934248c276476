#pragma once

#include <QString>

#include <optional>

namespace platform::secrets {

// Secrets of the application (a session token), kept apart from its stores:
// in the desktop's secret store over the Secret Service when one answers on
// the session bus, otherwise (a headless machine, a failing service) in an
// owner-only file of their own in the private folder of the named stores.
// Calls block until the secret store has answered, at most a few seconds.
class SecretStore {
public:
    enum class Place { SecretService, File };

    static std::optional<QString> read(const QString& name); // nothing when absent
    static bool write(const QString& name, const QString& secret);
    static bool remove(const QString& name);

    // Decided at the first call of a run: whether the Secret Service answers.
    static Place place();
    // Keeps every secret in the file from now on (tests, and a service that failed).
    static void useFile();
    // Forgets the decision, so that the next call looks for the service again.
    static void decideAgain();
};

} // namespace platform::secrets
