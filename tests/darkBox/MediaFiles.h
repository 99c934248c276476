#pragma once

#include "platform/files/Folders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

// Tiny media files of the test's own in a folder the download cache serves
// from (its offline folder in the storage), one folder per test.
class MediaFiles
{
public:
    MediaFiles()
    {
        const QString base = platform::files::Folders::storage() + "/offlines";
        QDir().mkpath(base);
        dir_ = std::make_unique<QTemporaryDir>(base + "/darkBoxTest-XXXXXX");
    }
    QString path(const QString& name) const { return dir_->path() + "/" + name; }
    QString url(const QString& name) const { return QUrl::fromLocalFile(path(name)).toString(); }
    // A PNG of that size; its left half red, its right half blue.
    QString picture(const QString& name, int w, int h) const
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        EXPECT_TRUE(image.save(path(name), "PNG"));
        return path(name);
    }
    QString bytes(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path(name);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};
