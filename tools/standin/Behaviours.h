#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

// How the stand-in answers a path instead of serving it plainly: another
// status, a delay, a body of its own, a broken body or no answer at all.
struct Behaviour {
    enum class Mode {
        Normal,    // the answer as it is
        Garbled,   // only the first half of the body, sent as if whole
        Truncated, // the full length announced, half the body sent, then the connection closed
        Drop,      // the connection closed without any answer
        Hang       // no answer, the connection kept open until the client leaves
    };
    int status = 0; // 0 keeps the fixture's status
    int delayMs = 0;
    Mode mode = Mode::Normal;
    std::optional<std::string> body;
    std::string contentType;
    int times = -1; // how many requests it applies to; -1 for all

    static std::optional<Mode> modeNamed(const std::string& name);
};

// The behaviours by path key ("*" for every path), shared by the server's threads.
class Behaviours {
public:
    void set(const std::string& pathKey, const Behaviour& behaviour);
    // The behaviour for the next request to the path, counting it against
    // its number of times.
    std::optional<Behaviour> take(const std::string& pathKey);
    void clear();

private:
    std::mutex mutex_;
    std::map<std::string, Behaviour> byPath_;
};
