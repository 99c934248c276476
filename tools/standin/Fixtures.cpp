#include "Fixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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

std::optional<Fixtures::Answer> Fixtures::find(const std::string& requestPath, const std::string& token) const
{
    const std::string wanted = key(requestPath);
    if (!wanted.empty() && !isValidToken(token))
        if (auto refused = findKey(wanted + ".badtoken"))
            return refused;
    return findKey(wanted);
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

std::optional<Fixtures::Answer> Fixtures::findKey(const std::string& wanted) const
{
    std::error_code error;
    if (wanted.empty() || !fs::is_directory(folder_, error))
        return std::nullopt;
    for (const auto& entry : fs::recursive_directory_iterator(folder_, error)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), folder_);
        const std::string withExtension = lower(relative.generic_string());
        const std::string withoutExtension = lower((relative.parent_path() / relative.stem()).generic_string());
        if (wanted != withExtension && wanted != withoutExtension)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream body;
        body << in.rdbuf();
        return Answer{body.str(), contentTypeOf(relative.extension().string())};
    }
    return std::nullopt;
}
