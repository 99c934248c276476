#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Answers served per path from the files under one folder. A request path
// matches a file by its path relative to the folder, in any letter case,
// with or without the file's extension, runs of slashes counting as one:
// "/api/mainapi/GetCity" is answered by "api/mainapi/getcity.json". The
// folder is read again at every request, so a file dropped in while the
// stand-in runs is served at once: a folder's listing is kept only until
// the folder changes.
//
// An answer that needs a session has a companion for a request without a
// valid "Token" header, "<name>.badtoken.<ext>" beside "<name>.<ext>"; the
// valid tokens are the lines of "tokens.txt" at the top of the folder.
//
// An answer can have variants chosen by a field of the request (its query
// or its body): "<name>@<field>=<value>.<ext>" answers a request whose field
// has that value, in any letter case; the plain file answers every other.
//
// Text answers have their date tokens filled (DateTokens) as they are read.
//
// An overlay folder inside the folder ("demo" for the demo customer) can
// hold answers that come before the others: "demo/api/x.json" answers
// "/api/x" while the overlay is on.
class Fixtures {
public:
    struct Answer {
        std::string body;
        std::string contentType;
    };
    // A field of the request by its lower-case name; nothing when absent.
    using Field = std::function<std::optional<std::string>(const std::string& name)>;

    explicit Fixtures(std::string folder, std::string overlay = {})
        : folder_(std::move(folder)), overlay_(std::move(overlay))
    {
    }
    // The answer for a request that carries this "Token" header value.
    std::optional<Answer> find(const std::string& requestPath, const std::string& token, const Field& field = {}) const;

    // The lower-case lookup key of a request path; empty for a path that
    // tries to leave the folder.
    static std::string key(const std::string& requestPath);

    struct Entry {
        std::filesystem::path path;
        std::string lowerName, lowerStem;
        bool isFolder;
    };
    // What each folder holds, read again whenever the folder has changed
    // (a file added, removed or renamed), so that a request costs one look
    // at each folder on its way instead of a listing.
    class Listings {
    public:
        std::shared_ptr<const std::vector<Entry>> of(const std::filesystem::path& folder) const;

    private:
        struct Listing {
            std::filesystem::file_time_type changed;
            std::shared_ptr<const std::vector<Entry>> entries;
        };
        mutable std::mutex mutex_;
        mutable std::map<std::string, Listing> byFolder_;
    };

private:
    std::optional<Answer> findKey(const std::string& wanted, const std::string& token, const Field& field) const;
    bool isValidToken(const std::string& token) const;

    std::string folder_;
    std::string overlay_; // empty for none
    Listings listings_;
};
