/*
 * Loads string tables from JSON and turns keys and numbers into text for the selected locale. Get
 * asks Pattern for the text, which falls back from the selected locale to the first and then to
 * the entry's own name, and fills in the arguments. Missing and malformed texts are logged rather
 * than thrown, so a bad translation still shows something.
 */
#include "platform/text/localization.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace mirvo {

Locale Locale::Parse(const std::string& json) {
  const auto document = nlohmann::json::parse(json);
  Locale locale{document.at("code"), document.at("groupSeparator"), {}};
  for (const auto& [table, entries] : document.at("tables").items()) {
    for (const auto& [entry, text] : entries.items()) locale.entries[{table, entry}] = text;
  }
  return locale;
}

void Localization::Select(int index) {
  if (index < 0 || index >= std::ssize(locales)) throw std::out_of_range("no such locale");
  selected = index;
}

const std::string& Localization::Pattern(const LocalizedString& key) const {
  // With the first locale selected, both rounds search the same table; the set of reported pairs
  // keeps the second from repeating the warning.
  for (const int index : {selected, 0}) {
    const Locale& locale = locales[index];
    if (const auto found = locale.entries.find(key); found != locale.entries.end()) {
      return found->second;
    }
    if (reportedMissing.emplace(index, key).second) {
      Log::Warning("No '{0}' text for '{1}' in '{2}'.", locale.code, key.entry, key.table);
    }
  }
  // This refers into the caller's key, so the result must not outlive it.
  return key.entry;
}

std::string Localization::Get(const LocalizedString& key,
                              const std::vector<std::string>& arguments) const {
  const std::string& pattern = Pattern(key);
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const auto& argument : arguments) store.push_back(argument);
  try {
    return fmt::vformat(pattern, store);
  } catch (const fmt::format_error& error) {
    Log::Warning("The text '{0}' in '{1}' is malformed: {2}.", key.entry, key.table, error.what());
    return pattern;
  }
}

std::string Localization::N0(std::int64_t value) const {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Working from the right keeps the places still to come valid after an insertion: -1234567 gets
  // separators at 5 and then 2. The strict comparison keeps one from landing between the sign and
  // the first digit of -123.
  for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3) {
    text.insert(place, locales[selected].groupSeparator);
  }
  return text;
}

}  // namespace mirvo
