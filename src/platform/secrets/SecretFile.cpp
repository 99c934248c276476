#include "platform/secrets/SecretFile.h"

#include "platform/storage/NamedStore.h"

namespace platform::secrets {

namespace {
// Opened at each call: secrets are read rarely, and the folder of the named
// stores may change (tests point it elsewhere).
storage::NamedStore openFile()
{
    return storage::NamedStore(storage::NamedStore::defaultFolder() + QStringLiteral("/private"),
                               QStringLiteral("secrets"));
}
} // namespace

std::optional<QString> SecretFile::read(const QString& name)
{
    const data::Value value = openFile().value(name);
    if (!value.isText())
        return std::nullopt;
    return value.toText();
}

bool SecretFile::write(const QString& name, const QString& secret)
{
    storage::NamedStore file = openFile();
    file.setValue(name, secret);
    return file.flush();
}

bool SecretFile::remove(const QString& name)
{
    storage::NamedStore file = openFile();
    if (!file.contains(name))
        return true;
    file.remove(name);
    return file.flush();
}

} // namespace platform::secrets
