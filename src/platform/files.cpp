/*
 * Reads and writes whole files through C stdio, with a handle that closes itself on each way out,
 * and turns failures into exceptions.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace mirvo {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Reads errno, so it has to follow the failing call before another library call can change it.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) Fail("cannot read", path);
  std::string bytes;
  char block[4096];
  while (const auto count = std::fread(block, 1, sizeof block, file.get())) {
    bytes.append(block, count);
  }
  if (std::ferror(file.get())) Fail("cannot read", path);
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  const File file(std::fopen(path.c_str(), "wb"));
  // The flush is checked because the closing deleter drops the result of fclose, and buffered
  // bytes may first fail to reach the disk here.
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0) {
    Fail("cannot write", path);
  }
}

}  // namespace mirvo
