#include "platform/secrets/SecretStore.h"
#include "platform/storage/NamedStore.h"
#include "support/QtPrinters.h"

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
    EXPECT_EQ(QFileInfo(files[0]).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    ASSERT_TRUE(SecretStore::remove("token"));
    EXPECT_EQ(SecretStore::read("token"), std::nullopt);
    EXPECT_TRUE(SecretStore::remove("never written"));
}

TEST_F(SecretStoreTest, WithoutASessionBusTheFileIsChosen)
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "a session bus is present";
    SecretStore::decideAgain();
    EXPECT_EQ(SecretStore::place(), SecretStore::Place::File);
}

} // namespace
