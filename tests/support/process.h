// One of our programs, running as a child process.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mirvo {

class Process {
 public:
  // The command is looked for on the PATH. Its standard error goes to `errorFile`.
  Process(std::vector<std::string> command, const std::filesystem::path& errorFile = "/dev/null");
  Process(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id; }
  void Send(const std::string& text);
  // None at the end of its output.
  std::optional<std::string> ReadLine();
  std::string ReadAll();
  void Signal(int signal);
  // Ends its input and waits. The exit code, or minus the signal that ended it.
  int Finish();

 private:
  pid_t id = 0;
  int input = -1;
  std::FILE* output = nullptr;
};

}  // namespace mirvo
