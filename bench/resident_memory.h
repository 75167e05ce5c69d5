#pragma once

#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace brinkfall {

/// What the process holds in memory now, in MB.
inline double residentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most it has held since it started, in MB.
inline double peakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

} // namespace brinkfall
