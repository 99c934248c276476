#pragma once

#include <QString>

namespace googleAPI {

// The key of the places web API, handed over at start-up from the settings.
class GoogleServices
{
public:
    GoogleServices() = delete;

    static void setAPIKey(const QString& APIKey) { apiKey_ = APIKey; }
    // Null until set.
    static const QString& getAPIKey() { return apiKey_; }

private:
    static inline QString apiKey_;
};

} // namespace googleAPI
