#pragma once

#include "platform/data/Value.h"

#include <functional>

namespace videoShow {

// Receives a stream's callbacks. Each logs its name and the information it
// got, then passes the information on to the field of the same name with a
// capital first letter, when that is set.
class VideoClient
{
public:
    using Handler = std::function<void(const platform::data::Value& info)>;

    Handler OnCuePoint;
    Handler OnImageData;
    Handler OnMetaData;
    Handler OnPlayStatus;
    Handler OnSeekPoint;
    Handler OnTextData;
    Handler OnXMPData;

    void onCuePoint(const platform::data::Value& info = {}) { pass("onCuePoint", info, OnCuePoint); }
    void onImageData(const platform::data::Value& info = {}) { pass("onImageData", info, OnImageData); }
    void onMetaData(const platform::data::Value& info = {}) { pass("onMetaData", info, OnMetaData); }
    void onPlayStatus(const platform::data::Value& info = {}) { pass("onPlayStatus", info, OnPlayStatus); }
    void onSeekPoint(const platform::data::Value& info = {}) { pass("onSeekPoint", info, OnSeekPoint); }
    void onTextData(const platform::data::Value& info = {}) { pass("onTextData", info, OnTextData); }
    void onXMPData(const platform::data::Value& info = {}) { pass("onXMPData", info, OnXMPData); }

private:
    static void pass(const char* name, const platform::data::Value& info, const Handler& handler);
};

} // namespace videoShow
