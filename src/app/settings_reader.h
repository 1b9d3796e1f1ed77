// Reads checked values out of JSON that is keyed by component and field.
#pragma once

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "_Qz_/Extensions/enum_helper.h"
#include "platform/geometry.h"

namespace mirvo {

// Every failure throws, naming the component and the field.
class SettingsReader {
 public:
  explicit SettingsReader(const std::string& json);

  // Turns to a component, whose fields are read next.
  SettingsReader& Of(const char* componentName);

  // Leaves `value` as it is if the field is not given. The limits are of numbers, in lists too.
  template <class T, class... Limits>
  SettingsReader& Read(const char* field, T& value, Limits... limits) {
    if (!fields.contains(field)) return *this;
    try {
      Convert(fields[field], value, limits...);
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(fmt::format("{}.{}: {}", component, field, error.what()));
    }
    fields.erase(field);
    return *this;
  }

  // Whatever has not been read by now is unknown.
  void Finish();

 private:
  using Json = nlohmann::json;

  static void Convert(const Json& json, bool& value);
  static void Convert(const Json& json, std::string& value);
  static void Convert(const Json& json, int& value, int min, int max);
  static void Convert(const Json& json, float& value, double min, double max);
  static void Convert(const Json& json, Vec2& value, double min, double max);
  static void Convert(const Json& json, std::vector<int>& value, int min, int max, int count);

  template <class Enum>
  requires std::is_enum_v<Enum>
  static void Convert(const Json& json, Enum& value) {
    std::string name;
    Convert(json, name);
    value = EnumHelper::ToEnum<Enum>(name);
  }

  void FinishComponent() const;

  Json document;
  std::string component;
  Json fields = Json::object();
};

}  // namespace mirvo
