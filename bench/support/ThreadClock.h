#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// Processor time of the calling thread in milliseconds: the application
// thread's own cost, whatever else the (shared) machine is running.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The middle of the values (the upper one of the two middles of an even count).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
