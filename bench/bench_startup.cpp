// Start-up of the desktop build, headless: from process start to the first
// drawing of the home screen (the intro played out and the main animation on
// its home frame), against a bare Qt program that opens an offscreen window
// and draws one frame, measured in the same run. Both write their frame as a
// PNG file, the only way the headless application hands a frame out. The
// counters give the median of each time in milliseconds and the ratio of the
// medians (the goal: under 3); a median is what one start takes on a shared
// machine, whatever a neighbour's burst did to a few runs.

#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Frames from start to the home frame: the intro's 30, then the main
// animation's 10 up to its home label, and one to spare.
constexpr const char* framesToHome = "41";

const char* const bareFrameSwitch = "--bare-frame";

std::filesystem::path binFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Runs the program to its end with its output discarded; the seconds it took.
double runProcess(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

int bareFrame(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    window.resize(768, 1024);
    window.show();
    const QImage frame = window.grab().toImage();
    return argc > 2 && frame.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}

void BM_StartupToHomeFrame(benchmark::State& state)
{
    const std::filesystem::path bin = binFolder();
    const std::string screenshot = (std::filesystem::temp_directory_path()
                                    / ("bench_startup_" + std::to_string(getpid()) + ".png"))
                                       .string();
    const std::vector<std::string> post = {(bin / "post-app").string(), "--headless", "--frames", framesToHome,
                                           "--screenshot", screenshot};
    const std::vector<std::string> bare = {(bin / "bench_startup").string(), bareFrameSwitch, screenshot};
    std::vector<double> postTimes;
    std::vector<double> bareTimes;
    for (auto _ : state) {
        const double postTime = runProcess(post);
        const double bareTime = runProcess(bare);
        if (postTime < 0 || bareTime < 0) {
            state.SkipWithError("a program did not run to its end");
            break;
        }
        postTimes.push_back(postTime);
        bareTimes.push_back(bareTime);
        state.SetIterationTime(postTime);
    }
    std::filesystem::remove(screenshot);
    if (!postTimes.empty()) {
        const double post = bench::median(postTimes);
        const double bare = bench::median(bareTimes);
        state.counters["post_ms"] = post * 1000;
        state.counters["bare_qt_ms"] = bare * 1000;
        state.counters["ratio"] = post / bare;
    }
}
BENCHMARK(BM_StartupToHomeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], bareFrameSwitch) == 0)
        return bareFrame(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
