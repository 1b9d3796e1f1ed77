// What the benchmarks measure with.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/files.h"

namespace mirvo {

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.at((values.size() - 1) * percent / 100);
}

// "VmRSS" or "VmHWM" of a process, which is "self" or a number.
inline double MebibytesOf(const std::string& process, const std::string& field) {
  const std::string status = ReadFile("/proc/" + process + "/status");
  return std::stod(status.substr(status.find(field) + field.size() + 1)) / 1024;
}

}  // namespace mirvo
