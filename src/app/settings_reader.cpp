/*
 * Reads settings out of a JSON object and refuses whatever it does not recognise. Of moves one
 * component out of the document into `fields`, the Convert overloads check and store single
 * values, and leftovers show what was unknown. Each component can be taken only once, and Finish
 * must end the work.
 */
#include "app/settings_reader.h"

namespace mirvo {
namespace {

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::invalid_argument("must be " + what);
}

// Both limits are included. The type is tested first, because get<double> throws on a value that
// is not a number.
bool IsWithin(const nlohmann::json& json, double min, double max) {
  return json.is_number() && json.get<double>() >= min && json.get<double>() <= max;
}

}  // namespace

SettingsReader::SettingsReader(const std::string& json) : document(Json::parse(json)) {
  if (!document.is_object()) throw std::runtime_error("it must hold a JSON object");
}

// The previous component is checked before its fields are replaced. A component missing from the
// document becomes an empty object, which passes that check.
SettingsReader& SettingsReader::Of(const char* componentName) {
  FinishComponent();
  component = componentName;
  fields = document.contains(component) ? std::move(document[component]) : Json::object();
  document.erase(component);
  if (!fields.is_object()) throw std::runtime_error(component + " must be a JSON object");
  return *this;
}

void SettingsReader::Finish() {
  FinishComponent();
  if (!document.empty()) throw std::runtime_error("unknown component " + document.begin().key());
}

void SettingsReader::FinishComponent() const {
  if (fields.empty()) return;
  throw std::runtime_error("unknown field " + component + "." + fields.begin().key());
}

void SettingsReader::Convert(const Json& json, bool& value) {
  Require(json.is_boolean(), "true or false");
  value = json;
}

void SettingsReader::Convert(const Json& json, std::string& value) {
  Require(json.is_string(), "a text");
  value = json;
}

// The range is compared as double before the conversion to int, so 3000000000 is refused instead
// of overflowing. A value written as 3.0 is refused too, since it is not stored as an integer.
void SettingsReader::Convert(const Json& json, int& value, int min, int max) {
  Require(json.is_number_integer() && IsWithin(json, min, max),
          fmt::format("a whole number from {} to {}", min, max));
  value = json;
}

void SettingsReader::Convert(const Json& json, float& value, double min, double max) {
  Require(IsWithin(json, min, max), fmt::format("a number from {} to {}", min, max));
  value = json;
}

void SettingsReader::Convert(const Json& json, Vec2& value, double min, double max) {
  Require(json.is_array() && json.size() == 2, "a list of 2 numbers");
  Convert(json[0], value.x, min, max);
  Convert(json[1], value.y, min, max);
}

// The length must match exactly. The list is resized before its entries are checked, so a bad
// entry leaves those before it already stored.
void SettingsReader::Convert(const Json& json, std::vector<int>& value, int min, int max,
                             int count) {
  Require(json.is_array() && std::ssize(json) == count, fmt::format("a list of {} numbers", count));
  value.resize(count);
  for (int i = 0; i < count; ++i) Convert(json[i], value[i], min, max);
}

}  // namespace mirvo
