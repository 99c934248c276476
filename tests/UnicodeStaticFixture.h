#pragma once

#include "UnicodeStatic.h"
#include "platform/storage/NamedStore.h"
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// The shaping front as the application sets it up, with the cache's store
// "newId" in a folder of the test's own. Base is the test fixture to build
// on (a plain test, or one with the manual clock).
template <typename Base = ::testing::Test>
class UnicodeStaticFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        // The folder first: whatever the previous cache still had to write
        // goes there, not to the user's folder.
        platform::storage::NamedStore::setDefaultFolder(folder.path());
        UnicodeStatic::setID(QStringLiteral("newId"));
    }
    void TearDown() override
    {
        UnicodeStatic::clearMyTemp();
        UnicodeStatic::deactiveConvertor = false;
        UnicodeStatic::detectArabicScript = false;
        Base::TearDown();
    }

    // What the store holds once read from its file, as after a restart.
    static platform::data::Value::Object storedMap()
    {
        platform::storage::NamedStore file(platform::storage::NamedStore::defaultFolder(), QStringLiteral("newId"));
        return file.value(QStringLiteral("unicodetemp")).toObject();
    }

    // A field of the layouts: an embedded Persian font, 20 px.
    static void setUpField(platform::text::TextEngine& field, double width, double height = 100)
    {
        platform::text::TextFormat format;
        format.character.font = QStringLiteral("B Yekan");
        format.character.size = 20;
        format.paragraph.align = platform::text::Align::Right;
        field.setDefaultFormat(format);
        field.setEmbedFonts(true);
        field.setSize(width, height);
    }

    QTemporaryDir folder;
};
