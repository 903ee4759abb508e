#pragma once

#include <algorithm>

namespace gorvan {

// The rows or the columns of a scrolling grid: which of them are on the screen, and which has the cursor.
// All count from 0. With none at all, first and current are 0 and end is 0.
class GridAxis {
 public:
  GridAxis(int count, int pageSize) : count_(count), pageSize_(pageSize) {}

  int first() const { return first_; }
  int end() const { return std::min(first_ + pageSize_, count_); }
  int current() const { return first_ + offset_; }
  int offset() const { return offset_; }  // the cursor's place on the screen

  // Moves the cursor, scrolling no further than it takes to show it.
  void MoveTo(int index) {
    index = std::clamp(index, 0, std::max(count_ - 1, 0));
    first_ = std::clamp(first_, index - pageSize_ + 1, index);
    offset_ = index - first_;
  }
  void Step(int by) { MoveTo(current() + by); }
  void ToFirst() { MoveTo(0); }
  void ToLast() { MoveTo(count_ - 1); }

  // Scrolls by whole pages, as far as there is more to show; the cursor keeps its place on the screen.
  void Page(int by) { first_ = std::clamp(first_ + by * pageSize_, 0, LastFirst()); }

  // Moves the cursor and scrolls it as near to the first place as a full page allows.
  void ShowFirst(int index) {
    first_ = std::clamp(index, 0, LastFirst());
    MoveTo(index);
  }

  // After rows or columns have come or gone.
  void Resize(int count) {
    const int index = current();
    count_ = count;
    first_ = std::min(first_, LastFirst());
    MoveTo(index);
  }

 private:
  int LastFirst() const { return std::max(count_ - pageSize_, 0); }

  int count_;
  int pageSize_;
  int first_ = 0;
  int offset_ = 0;
};

}  // namespace gorvan
