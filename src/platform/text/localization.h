// The string tables of every locale, and the one that is selected.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mirvo {

struct LocalizedString {
  std::string table;
  std::string entry;

  bool IsSet() const { return !table.empty() && !entry.empty(); }
  auto operator<=>(const LocalizedString&) const = default;
};

struct Locale {
  // Throws if the text is not a locale's JSON.
  static Locale Parse(const std::string& json);

  std::string code;
  std::string groupSeparator;
  std::map<LocalizedString, std::string> entries;
};

class Localization {
 public:
  // The first locale is selected at start-up, and stands in for missing translations.
  explicit Localization(std::vector<Locale> locales) : locales(std::move(locales)) {}

  const std::vector<Locale>& AvailableLocales() const { return locales; }
  int SelectedIndex() const { return selected; }
  void Select(int index);

  bool Has(const LocalizedString& key) const { return locales.front().entries.contains(key); }
  // The arguments fill the text's `{0}`, `{1}`...
  std::string Get(const LocalizedString& key, const std::vector<std::string>& arguments) const;
  // With the table's name and the entry's name as the arguments.
  std::string Get(const LocalizedString& key) const { return Get(key, {key.table, key.entry}); }
  // "N0": group separators, no decimals.
  std::string N0(std::int64_t value) const;

 private:
  const std::string& Pattern(const LocalizedString& key) const;

  std::vector<Locale> locales;
  int selected = 0;
  mutable std::set<std::pair<int, LocalizedString>> reportedMissing;
};

}  // namespace mirvo
