/*
 * Sends finished log lines to standard error through spdlog's default logger.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace mirvo::Log {

void UseStandardError() {
  // The "st" logger takes no lock, so it must not be used from several threads at once.
  auto logger = spdlog::stderr_logger_st("mirvo");
  logger->set_pattern("%T.%e [%l] %v");
  spdlog::set_default_logger(std::move(logger));
}

void Write(Level level, std::string_view line) {
  // In the order of Level, whose value is the index.
  constexpr spdlog::level::level_enum kLevels[]{spdlog::level::info, spdlog::level::warn,
                                                spdlog::level::err};
  spdlog::log(kLevels[static_cast<int>(level)], line);
}

}  // namespace mirvo::Log
