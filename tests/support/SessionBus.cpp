#include "SessionBus.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The bus's address as the daemon prints it, one line; empty when it never came.
std::string readAddress(int fd)
{
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

} // namespace

SessionBus::SessionBus()
{
    const std::string config = "--config-file=" POST_TEST_DATA "/session-bus.conf";
    const pid_t parent = ::getpid();
    int out[2];
    if (::pipe2(out, O_CLOEXEC) == 0) {
        daemon_ = ::fork();
        if (daemon_ == 0) {
            // The bus ends with the program, also when the program is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(1);
            ::dup2(out[1], STDOUT_FILENO);
            // Its notices (a root run cannot raise its file limit) would stand in every test's log.
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            ::execlp("dbus-daemon", "dbus-daemon", "--nofork", "--print-address", config.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        const std::string address = daemon_ > 0 ? readAddress(out[0]) : std::string();
        ::close(out[0]);
        if (!address.empty()) {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
            return;
        }
    }
    std::fprintf(stderr, "no session bus for the tests: dbus-daemon did not start (%s)\n", config.c_str());
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

SessionBus::~SessionBus()
{
    if (daemon_ <= 0)
        return;
    ::kill(daemon_, SIGTERM);
    ::waitpid(daemon_, nullptr, 0);
}
