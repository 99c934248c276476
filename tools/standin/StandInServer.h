#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

// The HTTP side of the stand-in, listening on 127.0.0.1 only. Control
// requests go to paths under "/__standin/" and are not recorded:
//   GET  /__standin/requests   the request log as JSON
//   POST /__standin/reset      forget the log and every behaviour
//   POST /__standin/behaviour?path=P&status=S&delay=MS&mode=M&times=N
//        answer path P ("*" for all) that way; a body sent with this
//        request becomes the answer's body, with its content type
//   POST /__standin/stop       stop
class StandInServer {
public:
    explicit StandInServer(const std::string& fixtureFolder);
    ~StandInServer();

    int bind(int port); // the port bound, or -1
    void run();         // serves until stop()
    void stop();

    // The time of the last request, for stopping when idle.
    std::chrono::steady_clock::time_point lastActivity() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
