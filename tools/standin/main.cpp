// post-standin: the loopback stand-in of the operator's servers for the
// desktop build and the tests. See docs/standin.md.
//
//   post-standin --fixtures DIR [--port N] [--idle-timeout SECONDS] [--demo-code CODE]
//
// It prints "PORT <n>" on its first line once it listens; with a demo code it
// keeps the demo customer for the run (docs/standin.md). It stops by itself
// when no request came for the idle time (300 s unless given) or when the
// process that started it is gone.
#include "StandInServer.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct Options {
    std::string fixtures = ".";
    int port = 0;
    int idleSeconds = 300;
    std::string demoCode; // empty for no demo customer
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--fixtures")
            options.fixtures = value;
        else if (name == "--port")
            options.port = std::atoi(value);
        else if (name == "--idle-timeout")
            options.idleSeconds = std::atoi(value);
        else if (name == "--demo-code")
            options.demoCode = value;
        else
            return false;
    }
    return argc % 2 == 1;
}

// Stops the server once it has been idle too long or its parent has gone.
void watch(StandInServer& server, int idleSeconds, pid_t parent, const std::atomic<bool>& done)
{
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto idle = std::chrono::steady_clock::now() - server.lastActivity();
        if (getppid() != parent || idle > std::chrono::seconds(idleSeconds)) {
            server.stop();
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: post-standin --fixtures DIR [--port N] [--idle-timeout SECONDS] [--demo-code CODE]\n");
        return 2;
    }
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGPIPE, SIG_IGN);

    StandInServer server(options.fixtures, options.demoCode);
    const int port = server.bind(options.port);
    if (port < 0) {
        std::fprintf(stderr, "post-standin: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    std::printf("PORT %d\n", port);
    std::fflush(stdout);
    std::atomic<bool> done{false};
    std::thread watcher(watch, std::ref(server), options.idleSeconds, parent, std::cref(done));
    server.run();
    done = true;
    watcher.join();
    return 0;
}
