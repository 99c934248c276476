#pragma once

#include <optional>
#include <string>

// Answers served per path from the files under one folder. A request path
// matches a file by its path relative to the folder, in any letter case,
// with or without the file's extension, runs of slashes counting as one:
// "/api/mainapi/GetCity" is answered by "api/mainapi/getcity.json". The
// folder is read again at every request, so a file dropped in while the
// stand-in runs is served at once.
//
// An answer that needs a session has a companion for a request without a
// valid "Token" header, "<name>.badtoken.<ext>" beside "<name>.<ext>"; the
// valid tokens are the lines of "tokens.txt" at the top of the folder.
class Fixtures {
public:
    struct Answer {
        std::string body;
        std::string contentType;
    };

    explicit Fixtures(std::string folder) : folder_(std::move(folder)) {}
    // The answer for a request that carries this "Token" header value.
    std::optional<Answer> find(const std::string& requestPath, const std::string& token) const;

    // The lower-case lookup key of a request path; empty for a path that
    // tries to leave the folder.
    static std::string key(const std::string& requestPath);

private:
    std::optional<Answer> findKey(const std::string& wanted) const;
    bool isValidToken(const std::string& token) const;

    std::string folder_;
};
