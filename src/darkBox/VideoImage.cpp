/*
 * Plays each target in a newly made player, scaled to fit and centred. show replaces the former
 * player; hide closes playback and then lets the player go.
 */
#include "darkBox/VideoImage.h"

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"
#include "videoPlayer/myVideoPlayer.h"

#include <algorithm>

namespace darkBox {

PLATFORM_REGISTER_CLASS(darkBox::VideoImage)

VideoImage::VideoImage()
    : player_(Obj::findThisClass<videoPlayer::myVideoPlayer>(this))
{
}

void VideoImage::show(const QString& target)
{
    DefaultImage::show(target);
    // Only a player that is a child of this object is removed; the one found at construction may
    // sit elsewhere.
    if (player_ != nullptr && player_->parent() == this)
        removeChild(player_);
    auto player = platform::display::make<videoPlayer::myVideoPlayer>();
    player_ = player.get();
    addChild(player);
    const double w = player->width(), h = player->height();
    if (w > 0 && h > 0) {
        // The smaller ratio keeps the whole player visible: 400 x 200 in 800 x 600 gives scale 2
        // and y 100.
        const double scale = std::min(rect.width() / w, rect.height() / h);
        player->setScaleX(scale);
        player->setScaleY(scale);
        player->setX((rect.width() - w * scale) / 2);
        player->setY((rect.height() - h * scale) / 2);
    }
    videoPlayer::myVideoPlayer::playeMyVideo(target);
}

void VideoImage::hide()
{
    DefaultImage::hide();
    if (player_ == nullptr)
        return;
    videoPlayer::myVideoPlayer::close();
    if (player_->parent() == this)
        removeChild(player_);
    player_ = nullptr;
}

} // namespace darkBox
