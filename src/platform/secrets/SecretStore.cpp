#include "platform/secrets/SecretStore.h"

#include "platform/secrets/SecretFile.h"
#include "platform/secrets/SecretService.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSecrets, "platform.secrets")

namespace platform::secrets {

namespace {

std::optional<SecretStore::Place>& decided()
{
    static std::optional<SecretStore::Place> place;
    return place;
}

// A service that fails once is not asked again during the run: the secrets
// go to the file instead of being lost.
bool serviceFailed(SecretService::Outcome outcome)
{
    if (outcome != SecretService::Outcome::Failed)
        return false;
    qCWarning(lcSecrets) << "the Secret Service failed; secrets go to the owner-only file for this run";
    SecretStore::useFile();
    return true;
}

} // namespace

SecretStore::Place SecretStore::place()
{
    if (!decided())
        decided() = SecretService::answers() ? Place::SecretService : Place::File;
    return *decided();
}

void SecretStore::useFile() { decided() = Place::File; }

void SecretStore::decideAgain() { decided().reset(); }

std::optional<QString> SecretStore::read(const QString& name)
{
    if (place() == Place::SecretService) {
        QString secret;
        const SecretService::Outcome outcome = SecretService::read(name, &secret);
        if (outcome == SecretService::Outcome::Done)
            return secret;
        serviceFailed(outcome);
    }
    // Also after a miss in the service: a run without it may have left the secret here.
    return SecretFile::read(name);
}

bool SecretStore::write(const QString& name, const QString& secret)
{
    if (place() == Place::SecretService && !serviceFailed(SecretService::write(name, secret)))
        return SecretFile::remove(name);
    return SecretFile::write(name, secret);
}

bool SecretStore::remove(const QString& name)
{
    // Both places: the file may hold it from a run without the service.
    if (place() == Place::SecretService)
        serviceFailed(SecretService::remove(name));
    return SecretFile::remove(name);
}

} // namespace platform::secrets
