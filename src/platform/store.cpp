/*
 * Reads and changes typed values in a map in memory. A value of the wrong type is logged and then
 * treated like an absent key, while a write or deletion that alters nothing never reaches Changed,
 * the hook for derived stores.
 */
#include "platform/store.h"

#include <utility>

#include "platform/log.h"

namespace mirvo {

std::optional<int> Store::FindInt(const std::string& key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  const auto* number = std::get_if<std::int64_t>(&found->second);
  if (number && std::in_range<int>(*number)) return static_cast<int>(*number);
  Log::Warning("Saved value '{0}' is not a 32-bit integer; using its default.", key);
  return std::nullopt;
}

std::string Store::GetString(const std::string& key, const std::string& fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  Log::Warning("Saved value '{0}' is not a text; using its default.", key);
  return fallback;
}

void Store::Set(const std::string& key, Value value) {
  // A new key starts as monostate, so isNew is needed to report it even when the value written is
  // monostate too.
  const auto [entry, isNew] = values.try_emplace(key);
  if (!isNew && entry->second == value) return;
  // Stored before the hook runs, so that an override of Changed finds the new value in the map.
  entry->second = std::move(value);
  Changed(key);
}

void Store::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) Changed(key);
}

}  // namespace mirvo
