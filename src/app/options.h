// The command line, which the game and the driver share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace mirvo {

struct Options {
  std::filesystem::path dataDir;
  std::string device = "phone";
  std::optional<std::filesystem::path> settingsFile;
  std::uint64_t seed = 0;
};

// A program's whole `main`: parses the options and runs `program` with them. Any failure becomes
// one line on standard error and an exit code other than 0.
int RunProgram(const char* name, const char* description, int argc, char** argv,
               const std::function<void(const Options&)>& program);

}  // namespace mirvo
