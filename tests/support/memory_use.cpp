/*
 * Reads the process's memory figures from Linux's /proc files.
 */
#include "support/memory_use.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace lumora::test {

double residentMegabytes() {
  malloc_trim(0);
  return residentMegabytesAsHeld();
}

double residentMegabytesAsHeld() {
  double total = 0;
  double resident = 0;
  // The second field counts resident pages: 25600 pages of 4096 bytes come out as 100.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * getpagesize() / (1 << 20);
}

double resetPeakMegabytes() {
  const double now = residentMegabytes();
  // Writing 5 sets VmHWM back to the current resident size, which the trim above has just lowered.
  std::ofstream("/proc/self/clear_refs") << "5";
  return now;
}

double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // In kB.
  }
  return 0;
}

}  // namespace lumora::test
