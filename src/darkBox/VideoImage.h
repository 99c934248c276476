#pragma once

#include "darkBox/DefaultImage.h"
#include "videoPlayer/myVideoPlayer.h"

#include <QPointer>


namespace darkBox {

// A packaged video in a fresh skinned player fitted into the area.
class VideoImage : public DefaultImage
{
    Q_OBJECT
public:
    Q_INVOKABLE VideoImage();

    void show(const QString& target = QString("")) override;
    void hide() override;

    videoPlayer::myVideoPlayer* player() const { return player_; }

private:
    QPointer<videoPlayer::myVideoPlayer> player_;
};

} // namespace darkBox
