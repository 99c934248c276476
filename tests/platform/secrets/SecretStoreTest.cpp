/*
 * Tests where secrets are kept, in a file or in the Secret Service on the session bus, and how
 * that place is chosen. The choice and the default folder are static state, so the fixture sets
 * both before each test and drops the choice after it.
 */
#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "support/QtPrinters.h"

#include <QDBusConnection>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::secrets::SecretStore;

namespace {

class SecretStoreTest : public ::testing::Test
{
protected:
    SecretStoreTest()
    {
        platform::storage::NamedStore::setDefaultFolder(folder_.path());
        // Fixes the choice, so that a test sees the file whether or not a service answers on the
        // bus.
        SecretStore::useFile();
    }
    ~SecretStoreTest() override { SecretStore::decideAgain(); }

    QTemporaryDir folder_;
};

TEST_F(SecretStoreTest, TheFileKeepsSecretsOwnerOnlyAndApartFromTheStores)
{
    EXPECT_EQ(SecretStore::read("token"), std::nullopt);
    ASSERT_TRUE(SecretStore::write("token", "abc"));
    EXPECT_EQ(SecretStore::read("token"), std::optional<QString>("abc"));

    QStringList files;
    for (QDirIterator it(folder_.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(folder_.path() + "/private/"));
    // The mask keeps the read and write bits of group and others, and none of them may be set.
    EXPECT_EQ(QFileInfo(files[0]).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    ASSERT_TRUE(SecretStore::remove("token"));
    EXPECT_EQ(SecretStore::read("token"), std::nullopt);
    EXPECT_TRUE(SecretStore::remove("never written"));
}

// The test program's session bus (support/SessionBus.h) offers no Secret
// Service unless the test registers the name itself.
TEST_F(SecretStoreTest, TheServiceIsChosenOnlyWhereOneAnswersOnTheSessionBus)
{
    // Undoes the fixture's fixed choice, so that place has to look at the bus.
    SecretStore::decideAgain();
    EXPECT_EQ(SecretStore::place(), SecretStore::Place::File);

    const QString owner = QStringLiteral("secret service");
    QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, owner);
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.secrets")))
        << "every test program runs on a session bus of its own";
    EXPECT_EQ(SecretStore::place(), SecretStore::Place::File) << "decided once for the run";
    SecretStore::decideAgain();
    EXPECT_EQ(SecretStore::place(), SecretStore::Place::SecretService);
    // The connection closes once service has gone out of scope too, which is before the fixture's
    // destructor drops the choice made here.
    QDBusConnection::disconnectFromBus(owner);
}

} // namespace
