// The values of an enumeration by name.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

namespace mirvo {

// Specialise this with the names of an enumeration that counts from 0.
template <class T>
constexpr std::array<const char*, 0> kEnumNames{};

namespace EnumHelper {

// Throws `std::out_of_range` for a value that has no name.
template <class T>
std::string_view Name(T value) {
  return kEnumNames<T>.at(static_cast<std::size_t>(value));
}

// Ignores case. Throws `std::invalid_argument` for a text that names no value.
template <class T>
T ToEnum(std::string_view value) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (std::size_t i = 0; i < kEnumNames<T>.size(); ++i) {
    const std::string_view name = kEnumNames<T>[i];
    if (std::ranges::equal(name, value, {}, lower, lower)) return static_cast<T>(i);
  }
  throw std::invalid_argument("'" + std::string(value) + "' is not one of the allowed names");
}

template <class T>
T ToEnum(int value) {
  return ToEnum<T>(Name(static_cast<T>(value)));
}

}  // namespace EnumHelper
}  // namespace mirvo
