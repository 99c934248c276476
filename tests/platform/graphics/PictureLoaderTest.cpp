#include "platform/graphics/PictureLoader.h"

#include "platform/graphics/ImageCodec.h"
#include "support/EventPump.h"
#include "support/StandIn.h"

#include <gtest/gtest.h>

using platform::graphics::PictureLoader;

namespace {

struct Answer {
    std::optional<QImage> picture;
    std::optional<QString> error;
    bool arrived() const { return picture || error; }
};

// The callbacks write into this call's local answer and stay on the loader afterwards, so start
// each further load through this helper, which replaces them first.
Answer load(PictureLoader& loader, const QString& location)
{
    Answer answer;
    loader.onLoaded = [&](const QImage& image) { answer.picture = image; };
    loader.onFailed = [&](const QString& error) { answer.error = error; };
    loader.load(location);
    EXPECT_TRUE(pumpUntil([&] { return answer.arrived(); })) << location.toStdString();
    return answer;
}

TEST(PictureLoaderTest, LoadsFromTheServerAndTellsWhyNot)
{
    StandIn server;
    ASSERT_TRUE(server.start());
    QImage green(3, 2, QImage::Format_ARGB32);
    green.fill(Qt::green);
    StandIn::Behaviour picture;
    picture.status = 200;
    picture.body = platform::graphics::encodePng(green);
    picture.contentType = "image/png";
    server.setBehaviour("/p.png", picture);
    StandIn::Behaviour missing;
    missing.status = 404;
    missing.body = QByteArray("not here");
    server.setBehaviour("/gone.png", missing);

    PictureLoader loader;
    const Answer loaded = load(loader, server.url("/p.png").toString());
    ASSERT_TRUE(loaded.picture);
    EXPECT_EQ(loaded.picture->size(), QSize(3, 2));
    EXPECT_EQ(loaded.picture->pixel(0, 0), QColor(Qt::green).rgb());

    const Answer refused = load(loader, server.url("/gone.png").toString());
    ASSERT_TRUE(refused.error);
    EXPECT_TRUE(refused.error->contains("404"));
}

} // namespace
