#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Every request the stand-in received, as it came: method, path, query,
// headers in the order sent, body.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query; // raw, without the "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

class RequestLog {
public:
    void add(RecordedRequest request);
    void clear();
    // A JSON array of objects {method, path, query, headers: [[name, value]],
    // body}; every byte of a text stands as the character of that code
    // (Latin-1), so binary bodies come through unchanged.
    std::string toJson();

    // The request line and header lines of a raw request head.
    static RecordedRequest parseHead(const std::string& head);

private:
    std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
};
