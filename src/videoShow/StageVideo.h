#pragma once

#include "platform/display/Container.h"
#include "platform/web/WebView.h"
#include "videoShow/StageVideoPage.h"
#include "videoShow/WebViewPlacement.h"

#include <QString>

#include <cmath>
#include <memory>
#include <optional>

namespace videoShow {

// A video in a native web view laid over this item: an online address plays
// in a small HTML5 page of its own. A local file is not shown on the desktop
// and on Android: the item becomes a button that opens the file in the
// system's own player (only an existing video file). On iOS the web view
// shows the file itself. Leaving the display unloads the item.
class StageVideo : public platform::display::Container
{
    Q_OBJECT
public:
    static inline const QString STAGE_VIDEO_URL = StageVideoPage::STAGE_VIDEO_URL;

    explicit StageVideo(double Width = 0, double Height = 0);
    ~StageVideo() override;

    // autoPlay and videoExtention change nothing: the page's player shows
    // its own controls and waits for the user.
    void loadThiwVideo(const QString& videoURL, bool autoPlay = true, double Width = NAN, double Height = NAN,
                       const std::optional<QString>& videoExtention = std::nullopt);
    void unLoad();

    const std::shared_ptr<platform::web::WebView>& webView() const { return webView_; }
    // The local file a press opens; empty unless the item is such a button.
    const QString& localFile() const { return localFile_; }

    double W = 0;
    double H = 0;
    QString correctedURL;

private:
    void openLocalFile();
    void showWhenOnStage();

    std::shared_ptr<platform::web::WebView> webView_;
    WebViewPlacement placement_;
    QString localFile_;
    bool waitsForStage_ = false;
};

} // namespace videoShow
