// A rule that changes with the level.
#pragma once

#include <cstddef>

namespace mirvo {

template <class T = int>
struct FromLevel {
  int level;
  T value;
};

// The value of the last row that the level has reached, or of the first row.
template <class T, std::size_t N>
constexpr T AtLevel(const FromLevel<T> (&table)[N], int level) {
  T value = table[0].value;
  for (const auto& row : table) {
    if (level >= row.level) value = row.value;
  }
  return value;
}

}  // namespace mirvo
