/*
 * Feeds tests from scripts, captures and throwaway folders instead of the real surroundings. Log
 * capture swaps the sinks of the process-wide default logger and clears them on destruction, so
 * two captures cannot overlap. Scripted draws are used up from the front before the seeded
 * generator takes over.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace mirvo {
namespace {

// Holds a reference to the capture's vector and takes no lock, so logging has to come from one
// thread.
class LineSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit LineSink(std::vector<std::string>& lines) : lines(lines) {}

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    lines.emplace_back(message.payload.data(), message.payload.size());
  }
  void flush_() override {}

  std::vector<std::string>& lines;
};

}  // namespace

LogCapture::LogCapture() {
  spdlog::default_logger()->sinks() = {std::make_shared<LineSink>(lines)};
}

LogCapture::~LogCapture() { spdlog::default_logger()->sinks().clear(); }

int LogCapture::Count(std::string_view part) const {
  return std::ranges::count_if(lines,
                               [part](const auto& line) { return line.find(part) != line.npos; });
}

int ScriptedRandom::Between(int min, int max) {
  if (script.empty()) return rest->Between(min, max);
  const Draw draw = script.front();
  script.pop_front();
  // A wrong range is recorded as a failure, but the scripted value is still returned.
  EXPECT_EQ(std::pair(min, max), std::pair(draw.min, draw.max));
  return draw.value;
}

TempDir::TempDir() {
  // mkdtemp replaces the six X in place, so the path is taken from the string afterwards.
  std::string name = std::filesystem::temp_directory_path() / "mirvo-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path = name;
}

TempDir::~TempDir() { std::filesystem::remove_all(path); }

int CountFrom(const char* variable, int byDefault) {
  const char* value = std::getenv(variable);
  return value ? std::stoi(value) : byDefault;
}

}  // namespace mirvo
