#pragma once

#include "LogCapture.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "platform/files/Folders.h"
#include "platform/storage/NamedStore.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace contents::test {

// Whether a captured line holds the text.
inline bool logged(const LogCapture& log, const QString& part)
{
    return !log.captured().filter(part).isEmpty();
}

// Data files of a test's own, in a fresh folder inside the application folder
// (the registry reads paths relative to it), and a store folder of its own,
// so that tests run side by side.
class DataFilesTest : public ::testing::Test
{
protected:
    DataFilesTest()
        : files_(platform::files::Folders::application() + QStringLiteral("/contents-test-XXXXXX"))
    {
        platform::storage::NamedStore::setDefaultFolder(stores_.path());
    }
    ~DataFilesTest() override
    {
        Contents::dataFile = QStringLiteral("Data/data.xml");
        Contents::langFile = QStringLiteral("Data/language.xml");
        Config::clearOverrides();
    }

    // Writes the file and returns its path relative to the application folder.
    QString write(const QString& name, const QByteArray& text)
    {
        QFile file(files_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QDir(platform::files::Folders::application()).relativeFilePath(file.fileName());
    }
    QString missing() const
    {
        return QDir(platform::files::Folders::application()).relativeFilePath(files_.filePath("none.xml"));
    }

private:
    QTemporaryDir files_;
    QTemporaryDir stores_;
};

} // namespace contents::test
