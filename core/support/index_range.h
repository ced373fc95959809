#pragma once

namespace sheetmc {

/// The indices first, first + 1, ..., past - 1, for use in a range-based loop.
struct index_range {
  int first = 0;
  int past = 0;

  struct iterator {
    int index;
    int operator*() const { return index; }
    void operator++() { ++index; }
    bool operator==(const iterator&) const = default;
  };

  iterator begin() const { return {first}; }
  iterator end() const { return {past}; }
  int size() const { return past - first; }
  bool contains(int index) const { return first <= index && index < past; }
};

}  // namespace sheetmc
