// The log: plain lines with `{0}` placeholders, written to standard error.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace mirvo::Log {

// Write uses the values as an index into its table, so a new level needs an entry there.
enum class Level { Info, Warning, Error };

// To be called before the first line, as spdlog's own default logger writes to standard output.
void UseStandardError();
void Write(Level level, std::string_view line);

// The text is formatted here, so Write gets a finished line and braces inside an argument are not
// taken for placeholders.
template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
  Write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args) {
  Write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
  Write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace mirvo::Log
