#pragma once

#include "LogCapture.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <QImage>
#include <QTemporaryDir>

#include <functional>

// A library of the test's own, active while the test runs, with its screen
// files in a folder of their own and an 8 x 8 red picture.png there.
class LibraryFixture : public ManualRuntimeTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.filePath("picture.png")));
        previous = platform::screens::Library::setActive(&library);
    }
    void TearDown() override { platform::screens::Library::setActive(previous); }

    bool load(const QByteArray& document, const QString& name = "cards.xml")
    {
        return library.add(document, folder.filePath(name));
    }
    // The message a layout fault throws; "" when nothing is thrown.
    static QString faultOf(const std::function<void()>& make)
    {
        try {
            make();
        } catch (const QString& fault) {
            return fault;
        }
        return {};
    }
    // What loading a faulty document logs; the load must fail.
    std::string refusal(const QByteArray& document, const QString& name = "broken.xml")
    {
        const LogCapture log;
        EXPECT_FALSE(load(document, name)) << document.toStdString();
        return log.captured().join(u'\n').toStdString();
    }

    QTemporaryDir folder;
    platform::screens::Library library;
    platform::screens::Library* previous = nullptr;
};
