/*
 * Keeps requests in memory in the order they are added and writes them out as hand-built JSON.
 * parseHead() fills a record except for its body, which the caller sets before add(). One mutex
 * covers adding, clearing and writing, so the JSON shows the log at a single moment.
 */
#include "RequestLog.h"

#include <cstdio>
#include <sstream>

namespace {

void appendText(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    out += '"';
}

std::string trimmed(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t");
    const auto end = s.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : s.substr(begin, end - begin + 1);
}

} // namespace

void RequestLog::add(RecordedRequest request)
{
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

void RequestLog::clear()
{
    std::lock_guard lock(mutex_);
    requests_.clear();
}

std::string RequestLog::toJson()
{
    std::lock_guard lock(mutex_);
    std::string out = "[";
    for (const RecordedRequest& r : requests_) {
        // Only the opening bracket is there before the first object, so a length above 1 means a
        // comma is due.
        if (out.size() > 1)
            out += ',';
        out += "{\"method\":";
        appendText(out, r.method);
        out += ",\"path\":";
        appendText(out, r.path);
        out += ",\"query\":";
        appendText(out, r.query);
        out += ",\"headers\":[";
        for (std::size_t i = 0; i < r.headers.size(); ++i) {
            out += i ? ",[" : "[";
            appendText(out, r.headers[i].first);
            out += ',';
            appendText(out, r.headers[i].second);
            out += ']';
        }
        out += "],\"body\":";
        appendText(out, r.body);
        out += '}';
    }
    return out + "]";
}

RecordedRequest RequestLog::parseHead(const std::string& head)
{
    RecordedRequest r;
    std::istringstream lines(head);
    std::string line;
    std::getline(lines, line);
    std::istringstream requestLine(line);
    std::string target;
    // "GET /a?b=1 HTTP/1.1" gives method "GET", path "/a" and query "b=1"; the version is left
    // unread. Nothing is percent-decoded.
    requestLine >> r.method >> target;
    const auto question = target.find('?');
    r.path = target.substr(0, question);
    if (question != std::string::npos)
        r.query = target.substr(question + 1);
    while (std::getline(lines, line)) {
        // The first colon splits name from value, so "Host: local:80" keeps its port in the value.
        const auto colon = line.find(':');
        if (trimmed(line).empty() || colon == std::string::npos)
            continue;
        r.headers.emplace_back(line.substr(0, colon), trimmed(line.substr(colon + 1)));
    }
    return r;
}
