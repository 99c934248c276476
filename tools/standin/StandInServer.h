#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

// The HTTP side of the stand-in, listening on 127.0.0.1 only. Control
// requests go to paths under "/__standin/" and are not recorded:
//   GET  /__standin/requests   the request log as JSON
//   GET  /__standin/demo       the demo customer: {mobile, code, signedIn}; 404 without one
//   GET  /__standin/static/F   fixture file F served plainly, as it is on disk
//   POST /__standin/reset      forget the log, every behaviour and what the
//                              demo customer did
//   POST /__standin/behaviour?path=P&status=S&delay=MS&mode=M&times=N
//        answer path P ("*" for all) that way; a body sent with this
//        request becomes the answer's body, with its content type
//   POST /__standin/stop       stop
class StandInServer {
public:
    // With a `demoCode` the stand-in keeps the demo customer (DemoCustomer)
    // whose sign-in code it is, and answers from the "demo" overlay first.
    StandInServer(const std::string& fixtureFolder, const std::string& demoCode);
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
