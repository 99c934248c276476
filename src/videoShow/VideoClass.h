#pragma once

#include "platform/display/Container.h"
#include "platform/display/VideoSurface.h"
#include "platform/graphics/Bitmap.h"
#include "platform/media/VideoStream.h"
#include "videoShow/VideoClient.h"
#include "videoShow/WebViewPlacement.h"

#include <QString>

#include <cmath>
#include <memory>
#include <optional>

namespace videoShow {

// A video inside a W x H area with play, pause and seek, over a progressive
// stream the platform decodes itself (the native player where the device
// has one; a web view for MP4 on iOS, where play, pause and seek change
// nothing). Reports with VideoEvents; leaving the display unloads it.
class VideoClass : public platform::display::Container
{
    Q_OBJECT
public:
    explicit VideoClass(double Width = 0, double Height = 0);
    ~VideoClass() override;

    void loadThiwVideo(const QString& videoURL, bool autoPlay = true, double Width = NAN, double Height = NAN,
                       const std::optional<QString>& videoExtention = std::nullopt, bool useOnHMLTag = true);

    void play();
    void pause();
    double seek() const;
    void setSeek(double fraction);
    bool isLoaded() const { return videoDuration > 0; }
    bool statusPlay() const { return played; }
    double loadedStreamPercent() const;
    platform::graphics::Bitmap createBitmap();
    void unLoad();
    void dispose();

    // Online: the address begins with http:// or https://, in any case.
    static bool isOnline(const QString& address);

    double W = 0;
    double H = 0;
    // The picture, 320 x 240 when made: its proportions stay 4:3.
    platform::display::Ref<platform::display::VideoSurface> videoObject;
    double videoDuration = 0;
    bool played = false;
    VideoClient client;
    // True while the web view shows the video (MP4 on iOS).
    bool videoIsOnTheStage = false;
    const std::shared_ptr<platform::web::WebView>& webView() const { return webView_; }

private:
    void metaData(const platform::data::Value& info);
    void playComplete();
    void streamFailed();
    void drawArea();
    void showInWebView(const QString& videoURL);

    std::unique_ptr<platform::media::VideoStream> stream_;
    platform::display::Ref<platform::display::DisplayObject> nativePlayer_;
    std::shared_ptr<platform::web::WebView> webView_;
    WebViewPlacement placement_{*this, false};
};

} // namespace videoShow
