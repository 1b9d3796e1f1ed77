// A persistent key-value store of integers and texts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace mirvo {

// On its own this lives in memory; a host derives from it to make the values last.
class Store {
 public:
  // `std::monostate` stands for a value of a type that we never write.
  using Value = std::variant<std::monostate, std::int64_t, std::string>;
  using Values = std::map<std::string, Value>;

  virtual ~Store() = default;

  bool HasKey(const std::string& key) const { return values.contains(key); }
  // None for an absent key, and, with a warning, for a value that is no 32-bit integer.
  std::optional<int> FindInt(const std::string& key) const;
  int GetInt(const std::string& key, int fallback) const { return FindInt(key).value_or(fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const;
  const Values& All() const { return values; }

  void SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Set(const std::string& key, Value value);
  void DeleteKey(const std::string& key);

  // Makes everything written since the last call durable, all of it or none.
  virtual void Commit() {}

 protected:
  virtual void Changed(const std::string& /*key*/) {}

  Values values;
};

}  // namespace mirvo
