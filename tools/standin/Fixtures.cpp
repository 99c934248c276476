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

bool isText(const std::string& contentType) { return contentType.find("charset") != std::string::npos; }

// The folder a key's leading segments name, in any letter case; empty when none.
fs::path folderOf(const fs::path& top, const std::string& key)
{
    fs::path at = top;
    std::istringstream segments(key);
    std::string segment;
    std::vector<std::string> names;
    while (std::getline(segments, segment, '/'))
        names.push_back(segment);
    names.pop_back();
    std::error_code error;
    for (const std::string& name : names) {
        fs::path next;
        for (const auto& entry : fs::directory_iterator(at, error))
            if (entry.is_directory(error) && lower(entry.path().filename().string()) == name) {
                next = entry.path();
                break;
            }
        if (next.empty())
            return {};
        at = next;
    }
    return at;
}

// The files of one folder that can answer a name: the plain one, the
// refusal for a bad token, and the variants by field and value.
struct Candidates {
    fs::path plain;
    fs::path refusal;
    std::vector<std::pair<std::pair<std::string, std::string>, fs::path>> variants;

    Candidates(const fs::path& folder, const std::string& name)
    {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (!entry.is_regular_file(error))
                continue;
            const fs::path& file = entry.path();
            const std::string withExtension = lower(file.filename().string());
            const std::string stem = lower(file.stem().string());
            if (withExtension == name || stem == name)
                plain = file;
            else if (stem == name + ".badtoken")
                refusal = file;
            else if (stem.starts_with(name + "@")) {
                const std::string choice = stem.substr(name.size() + 1);
                const auto equals = choice.find('=');
                if (equals != std::string::npos)
                    variants.push_back({{choice.substr(0, equals), choice.substr(equals + 1)}, file});
            }
        }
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
    if (!overlay_.empty())
        if (auto answer = findKey(overlay_ + "/" + wanted, token, field))
            return answer;
    return findKey(wanted, token, field);
}

std::optional<Fixtures::Answer> Fixtures::findKey(const std::string& wanted, const std::string& token,
                                                  const Field& field) const
{
    const fs::path folder = folderOf(folder_, wanted);
    if (folder.empty())
        return std::nullopt;
    const Candidates candidates(folder, nameOf(wanted));
    if (!candidates.refusal.empty() && !isValidToken(token))
        return read(candidates.refusal);
    const fs::path file = candidates.chosen(field);
    return file.empty() ? std::nullopt : read(file);
}

bool Fixtures::isValidToken(const std::string& token) const
{
    std::ifstream in(fs::path(folder_) / "tokens.txt");
    std::string line;
    while (!token.empty() && std::getline(in, line))
        if (line == token)
            return true;
    return false;
}
