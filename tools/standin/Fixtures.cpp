/*
 * Turns a request path into a file's bytes and content type. find() normalises the path with key()
 * and tries the overlay before the main tree; for each try findKey() walks the listings down to
 * the folder, sorts that folder's files into candidates and reads the one the token and fields
 * pick. Listings come from a cache that requests share behind a mutex, while file contents and the
 * token list are read from disk on every use. A file that is missing or cannot be opened gives an
 * empty optional.
 */
#include "Fixtures.h"

#include "DateTokens.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string contentTypeOf(const std::string& extension)
{
    static const std::map<std::string, std::string> types = {
        {".json", "application/json; charset=utf-8"}, {".xml", "text/xml; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},        {".txt", "text/plain; charset=utf-8"},
        {".jpg", "image/jpeg"},                        {".png", "image/png"},
        {".pdf", "application/pdf"}};
    const auto it = types.find(lower(extension));
    return it == types.end() ? "application/octet-stream" : it->second;
}

// Holds because the text types in contentTypeOf, and none of the others, carry a charset.
bool isText(const std::string& contentType) { return contentType.find("charset") != std::string::npos; }

// The folder a key's leading segments name, in any letter case; empty when none.
fs::path folderOf(const Fixtures::Listings& listings, const fs::path& top, const std::string& key)
{
    fs::path at = top;
    std::istringstream segments(key);
    std::string segment;
    std::vector<std::string> names;
    while (std::getline(segments, segment, '/'))
        names.push_back(segment);
    // The last segment names the file: "api/mainapi/getcity" walks only "api" and "mainapi". An
    // empty key would leave nothing to pop, so find() turns it away first.
    names.pop_back();
    for (const std::string& name : names) {
        const auto entries = listings.of(at);
        const auto next = std::find_if(entries->begin(), entries->end(),
                                       [&](const Fixtures::Entry& e) { return e.isFolder && e.lowerName == name; });
        if (next == entries->end())
            return {};
        at = next->path;
    }
    return at;
}

// The files of one folder that can answer a name: the plain one, the
// refusal for a bad token, and the variants by field and value.
struct Candidates {
    fs::path plain;
    fs::path refusal;
    std::vector<std::pair<std::pair<std::string, std::string>, fs::path>> variants;

    Candidates(const Fixtures::Listings& listings, const fs::path& folder, const std::string& name)
    {
        for (const Fixtures::Entry& entry : *listings.of(folder)) {
            if (entry.isFolder)
                continue;
            if (entry.lowerName == name || entry.lowerStem == name)
                plain = entry.path;
            else if (entry.lowerStem == name + ".badtoken")
                refusal = entry.path;
            else if (entry.lowerStem.starts_with(name + "@")) {
                // The stem "getcity@lang=en" leaves "lang=en" here, stored as field "lang" and
                // value "en"; a choice without "=" is passed over.
                const std::string choice = entry.lowerStem.substr(name.size() + 1);
                const auto equals = choice.find('=');
                if (equals != std::string::npos)
                    variants.push_back({{choice.substr(0, equals), choice.substr(equals + 1)}, entry.path});
            }
        }
        // Directory order is unspecified, so sorting makes the choice repeatable: when a request
        // fits both "x@city=1" and "x@zone=2", the city file wins because its field name sorts
        // first.
        std::sort(variants.begin(), variants.end());
    }

    fs::path chosen(const Fixtures::Field& field) const
    {
        if (field)
            for (const auto& [choice, file] : variants) {
                const auto value = field(choice.first);
                if (value && lower(*value) == choice.second)
                    return file;
            }
        return plain;
    }
};

std::optional<Fixtures::Answer> read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream body;
    body << in.rdbuf();
    Fixtures::Answer answer{body.str(), contentTypeOf(file.extension().string())};
    // Only text is searched for date tokens; the bytes of images and PDFs must stay as they are.
    if (isText(answer.contentType))
        answer.body = DateTokens::fill(answer.body, std::chrono::system_clock::now());
    return answer;
}

std::string nameOf(const std::string& key) { return key.substr(key.rfind('/') + 1); }

} // namespace

std::string Fixtures::key(const std::string& requestPath)
{
    std::string out;
    std::istringstream segments(requestPath);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        if (segment.empty() || segment == ".")
            continue;
        if (segment == "..")
            return {};
        out += (out.empty() ? "" : "/") + lower(segment);
    }
    return out;
}

std::optional<Fixtures::Answer> Fixtures::find(const std::string& requestPath, const std::string& token,
                                               const Field& field) const
{
    const std::string wanted = key(requestPath);
    if (wanted.empty())
        return std::nullopt;
    // The overlay name is compared with lower-cased folder names, so it must itself be lower case.
    // A miss there falls through to the main tree.
    if (!overlay_.empty())
        if (auto answer = findKey(overlay_ + "/" + wanted, token, field))
            return answer;
    return findKey(wanted, token, field);
}

std::optional<Fixtures::Answer> Fixtures::findKey(const std::string& wanted, const std::string& token,
                                                  const Field& field) const
{
    const fs::path folder = folderOf(listings_, folder_, wanted);
    if (folder.empty())
        return std::nullopt;
    const Candidates candidates(listings_, folder, nameOf(wanted));
    // The refusal comes before any variant is considered. The token matters only when a refusal
    // file exists; without one the answer is served whatever the token.
    if (!candidates.refusal.empty() && !isValidToken(token))
        return read(candidates.refusal);
    const fs::path file = candidates.chosen(field);
    return file.empty() ? std::nullopt : read(file);
}

bool Fixtures::isValidToken(const std::string& token) const
{
    std::ifstream in(fs::path(folder_) / "tokens.txt");
    std::string line;
    // An empty token is refused even if the file has a blank line. Without a "tokens.txt" the
    // first getline fails and no token is valid.
    while (!token.empty() && std::getline(in, line))
        if (line == token)
            return true;
    return false;
}

std::shared_ptr<const std::vector<Fixtures::Entry>> Fixtures::Listings::of(const fs::path& folder) const
{
    std::error_code error;
    // Taken before the folder is listed: a file added during the listing then leaves a newer time
    // on the folder than the one stored, and the next call lists again.
    const auto changed = fs::last_write_time(folder, error);
    std::lock_guard lock(mutex_);
    Listing& listing = byFolder_[folder.string()];
    if (listing.entries && !error && listing.changed == changed)
        return listing.entries;
    auto entries = std::make_shared<std::vector<Entry>>();
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code kind;
        const fs::path& path = entry.path();
        entries->push_back({path, lower(path.filename().string()), lower(path.stem().string()),
                            entry.is_directory(kind)});
    }
    listing = {changed, entries};
    // Callers share ownership, so a listing still being walked survives its replacement in the
    // cache by another request.
    return entries;
}
