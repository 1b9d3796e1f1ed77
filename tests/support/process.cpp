/*
 * Runs a child program with its standard input and output on two pipes and its errors in a file.
 * The constructor spawns it, then text goes in and lines come out through blocking calls. Finish
 * closes the input and reaps the child; if it was not called, the destructor kills the child
 * first.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace mirvo {

Process::Process(std::vector<std::string> command, const std::filesystem::path& errorFile) {
  int toChild[2], fromChild[2];
  // Close-on-exec keeps the pipe ends out of the child, except for the copies made by dup2, which
  // lose the flag.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const int failure = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);

  // Unless the parent drops its copy of the child's output end, reading would never meet the end
  // of the output.
  close(toChild[0]);
  close(fromChild[1]);
  if (failure) throw std::runtime_error("cannot run " + command[0]);
  input = toChild[1];
  output = fdopen(fromChild[0], "r");
}

Process::~Process() {
  if (id) {
    Signal(SIGKILL);
    Finish();
  }
  std::fclose(output);
}

void Process::Send(const std::string& text) {
  if (write(input, text.data(), text.size()) != std::ssize(text)) {
    throw std::runtime_error("cannot write to the process");
  }
}

std::optional<std::string> Process::ReadLine() {
  std::string line;
  for (int letter; (letter = std::fgetc(output)) != '\n'; line += static_cast<char>(letter)) {
    // An unfinished last line is dropped.
    if (letter == EOF) return std::nullopt;
  }
  return line;
}

std::string Process::ReadAll() {
  std::string bytes;
  for (int byte; (byte = std::fgetc(output)) != EOF;) bytes += static_cast<char>(byte);
  return bytes;
}

void Process::Signal(int signal) { kill(id, signal); }

int Process::Finish() {
  close(input);
  int status = 0;
  // The zeroed id tells the destructor that nothing is left to kill.
  waitpid(std::exchange(id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace mirvo
