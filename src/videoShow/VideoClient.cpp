/*
 * Logs each callback's information as JSON before passing it on, so callbacks without a handler
 * leave a trace too.
 */
#include "videoShow/VideoClient.h"

#include "TamriskLogger.h"
#include "platform/data/Json.h"

namespace videoShow {

void VideoClient::pass(const char* name, const platform::data::Value& info, const Handler& handler)
{
    TamriskLogger::log(name, platform::data::Json::write(info));
    if (handler)
        handler(info);
}

} // namespace videoShow
