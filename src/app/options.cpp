/*
 * Turns the command line into `Options` and runs the program with them. The raw texts are parsed
 * first, and the data folder and seed are worked out from them inside the same `try` as the
 * program itself, so a failure at any of these stages is reported in one way.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "host/local/local_device.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace mirvo {
namespace {

// A relative `XDG_DATA_HOME` is ignored, as the XDG rules ask, and `HOME` is tried next.
std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "mirvo";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local/share/mirvo";
  throw std::runtime_error("HOME is not set: name a folder for saved data with --data-dir");
}

// Read as signed and then cast, so -1 becomes 18446744073709551615.
std::uint64_t ParseSeed(const std::string& text) {
  if (const auto seed = ParseInteger<std::int64_t>(text)) return static_cast<std::uint64_t>(*seed);
  throw std::runtime_error("--seed: '" + text + "' is not a whole number of 64 bits");
}

}  // namespace

int RunProgram(const char* name, const char* description, int argc, char** argv,
               const std::function<void(const Options&)>& program) {
  Options options;
  std::string dataDir;
  std::optional<std::string> settingsFile, seed;
  CLI::App parser(description, name);
  parser.add_option("--data-dir", dataDir, "Where saved data lives")->type_name("DIR");
  parser
      .add_option("--device", options.device, "The screen and model to play on; phone by default")
      ->check(CLI::IsMember(DeviceProfile::Known()));
  parser.add_option("--settings", settingsFile, "JSON laid over the built-in settings")
      ->type_name("FILE");
  parser.add_option("--seed", seed, "Fixes the random source")->type_name("N");

  try {
    parser.parse(argc, argv);
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    options.settingsFile = settingsFile;
    // Without `--seed`, each run draws a seed of its own.
    options.seed = seed ? ParseSeed(*seed) : std::random_device{}();
    Log::UseStandardError();
    program(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. It derives from `std::exception`, so it must
    // be caught first, or help would count as a failure.
    return parser.exit(help);
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << std::endl;
    return EXIT_FAILURE;
  }
}

}  // namespace mirvo
