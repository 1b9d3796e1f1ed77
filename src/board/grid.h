// Something for every cell of the board.
#pragma once

#include <stdexcept>
#include <vector>

#include "core/cell.h"

namespace mirvo {

template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int columns, int rows) : columns(columns), rows(rows), items(columns * rows) {}

  bool Contains(Cell cell) const {
    return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows;
  }
  T& operator[](Cell cell) { return items[Index(cell)]; }
  const T& operator[](Cell cell) const { return items[Index(cell)]; }

  // Row by row from the bottom, each from the left.
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::size_t Index(Cell cell) const {
    if (!Contains(cell)) throw std::out_of_range("the cell is not on the board");
    return cell.y * columns + cell.x;
  }

  int columns = 0;
  int rows = 0;
  std::vector<T> items;
};

}  // namespace mirvo
